#!/usr/bin/env bash
# Runs the call view benchmark on a private Xvfb display with the basic render loop.
exec "$(dirname "$0")/../support/run-view.sh" call-view bench_call_view "$@"
