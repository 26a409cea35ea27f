#!/usr/bin/env bash
# Runs the call view benchmark on a private Xvfb display with the basic
# render loop, so that every frame is drawn on the thread that measures it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
if [ -z "${SKIP_BUILD:-}" ]; then
  "$root/scripts/build.sh" --target bench_call_view
fi
export QSG_RENDER_LOOP=basic
exec "$root/tests/ui/xvfb-session.sh" "$build/bench/call-view/bench_call_view" "$@"
