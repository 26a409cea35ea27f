#!/usr/bin/env bash
# Runs the roster pane benchmark on a private Xvfb display with the basic render loop.
exec "$(dirname "$0")/../support/run-view.sh" roster-view bench_roster_view "$@"
