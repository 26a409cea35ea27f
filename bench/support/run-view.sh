#!/usr/bin/env bash
# Runs a view benchmark on a private Xvfb display with the basic render loop,
# so that every frame is drawn on the thread that measures it (QSG_RENDER_LOOP
# set in the environment chooses another).
# Usage: run-view.sh <folder under bench/> <target> [arguments...]
# Builds the target first unless SKIP_BUILD is set; BUILD_DIR names the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
folder=$1
target=$2
shift 2
if [ -z "${SKIP_BUILD:-}" ]; then
  "$root/scripts/build.sh" --target "$target"
fi
export QSG_RENDER_LOOP=${QSG_RENDER_LOOP:-basic}
# No session bus, as in the tests: a client that signs in keeps the server's
# token for the run at once, where a bus without a keyring would hold the
# sign-in until its calls time out.
export DBUS_SESSION_BUS_ADDRESS=disabled:
exec "$root/tests/ui/xvfb-session.sh" "$build/bench/$folder/$target" "$@"
