#!/usr/bin/env bash
# Runs the conversation view benchmark on a private Xvfb display with the
# basic render loop and the software renderer.
export QT_QUICK_BACKEND=software
exec "$(dirname "$0")/../support/run-view.sh" chatview bench_chatview "$@"
