#!/usr/bin/env bash
# Start-up benchmark: time from exec to the main window being mapped and the
# resident memory 5 s later, median of 5 runs, for vesmor_Client and for a
# bare Qt Quick window measured the same way. Each run gets a fresh user
# directory, home, runtime directory and private D-Bus session bus.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-5}
if [ -z "${SKIP_BUILD:-}" ]; then
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh" --target vesmor_Client bench_bare_window
fi

work=$(mktemp -d)
cleanup() { [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

mapwatch_src=${MAPWATCH_SRC:-$root/../shared/tools/mapwatch.c}
gcc -O2 -Wall -o "$work/mapwatch" "$mapwatch_src" -lX11 -lXdamage

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

measure() { # name, command...
  local name=$1; shift
  local maps=() rss=()
  for i in $(seq "$runs"); do
    local run=$work/$name-$i
    mkdir -p "$run/home" "$run/user" "$run/xdg"; chmod 700 "$run/xdg"
    line=$(HOME=$run/home XDG_RUNTIME_DIR=$run/xdg DISPLAY=$display \
      dbus-run-session -- "$work/mapwatch" -i 30 -s 5 -t 60 -- "$@" --userDir "$run/user" 2>/dev/null | tail -1)
    maps+=("$(sed -n 's/.*t_map=\([0-9.]*\).*/\1/p' <<<"$line")")
    rss+=("$(sed -n 's/.*rss_kb=\([0-9]*\).*/\1/p' <<<"$line")")
  done
  local map_med rss_med
  map_med=$(printf '%s\n' "${maps[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p")
  rss_med=$(printf '%s\n' "${rss[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p")
  printf '%-16s map: %s  rss_kb: %s  (median of %d)\n' "$name" "$map_med" "$rss_med" "$runs"
}

measure bare_window "$build/bench/startup/bench_bare_window"
measure vesmor_Client "$build/desktop-app/vesmor_Client"
