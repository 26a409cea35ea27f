#!/usr/bin/env bash
# Runs the benchmark on a private session bus, offscreen.
# Usage: bench/notify-native/run.sh [build folder]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
export QT_QPA_PLATFORM=offscreen
exec "$root/tests/platform/dbus-buses.sh" "$build/bench/notify-native/bench_notify_native"
