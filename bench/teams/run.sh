#!/usr/bin/env bash
# Runs the team view benchmark on a private Xvfb display with the basic render loop.
exec "$(dirname "$0")/../support/run-view.sh" teams bench_teams "$@"
