#!/usr/bin/env bash
# Runs the conversation view benchmark on a private Xvfb display with the
# basic render loop and the software renderer, so that every frame is drawn
# on the thread that measures it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
if [ -z "${SKIP_BUILD:-}" ]; then
  "$root/scripts/build.sh" --target bench_chatview
fi
export QSG_RENDER_LOOP=basic
export QT_QUICK_BACKEND=software
exec "$root/tests/ui/xvfb-session.sh" "$build/bench/chatview/bench_chatview" "$@"
