#!/usr/bin/env bash
# Start-up benchmark: time from exec to the main window being mapped and the
# resident memory 5 s later, median of 5 runs, for vesmor_Client and for a
# bare Qt Quick window measured the same way. Each run gets a fresh user
# directory, home, runtime directory and private D-Bus session bus, and is
# started twice: cold (fresh) and warm (the second start of the same
# directories). IDLE sets mapwatch's idle interval in seconds (default 30).
# Then the signed-in second start against the test server with the demo's
# data (signed-in.sh: exec to the signed-in window's first frame, resident
# memory 5 s later); SIGNED_IN=0 leaves it out.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-5}
if [ -z "${SKIP_BUILD:-}" ]; then
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh" --target vesmor_Client bench_bare_window vx_testserver_app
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

median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }

# One start under mapwatch in the given run directory; prints "map rss_kb".
start_once() { # run directory, command...
  local run=$1; shift
  local line
  line=$(HOME=$run/home XDG_RUNTIME_DIR=$run/xdg DISPLAY=$display \
    dbus-run-session -- "$work/mapwatch" -i "$idle" -s 5 -t 60 -- "$@" --userDir "$run/user" 2>/dev/null | tail -1)
  printf '%s %s\n' "$(sed -n 's/.*t_map=\([0-9.]*\).*/\1/p' <<<"$line")" \
    "$(sed -n 's/.*rss_kb=\([0-9]*\).*/\1/p' <<<"$line")"
}

# Cold: a fresh user directory, home and runtime directory. Warm: the second
# start of that same directory, with what the first start left there.
declare -A result
measure() { # name, command...
  local name=$1; shift
  local cold_map=() cold_rss=() warm_map=() warm_rss=() map rss
  for i in $(seq "$runs"); do
    local run=$work/$name-$i
    mkdir -p "$run/home" "$run/user" "$run/xdg"; chmod 700 "$run/xdg"
    read -r map rss < <(start_once "$run" "$@")
    cold_map+=("$map"); cold_rss+=("$rss")
    read -r map rss < <(start_once "$run" "$@")
    warm_map+=("$map"); warm_rss+=("$rss")
  done
  result[$name,cold,map]=$(median "${cold_map[@]}"); result[$name,cold,rss]=$(median "${cold_rss[@]}")
  result[$name,warm,map]=$(median "${warm_map[@]}"); result[$name,warm,rss]=$(median "${warm_rss[@]}")
  for kind in cold warm; do
    printf '%-14s %s  map: %s s  rss_kb: %s  (median of %d)\n' "$name" "$kind" \
      "${result[$name,$kind,map]}" "${result[$name,$kind,rss]}" "$runs"
  done
}

idle=${IDLE:-30}
measure bare_window "$build/bench/startup/bench_bare_window"
measure vesmor_Client "$build/desktop-app/vesmor_Client"
for kind in cold warm; do
  awk -v k="$kind" -v bm="${result[bare_window,$kind,map]}" -v br="${result[bare_window,$kind,rss]}" \
      -v cm="${result[vesmor_Client,$kind,map]}" -v cr="${result[vesmor_Client,$kind,rss]}" 'BEGIN {
    dm = (cm - bm) * 1000; dr = (cr - br) / 1024
    printf "%s start over the bare window: %+.0f ms to the mapped window (goal <= +150), %+.1f MiB resident (goal <= +40): %s\n",
      k, dm, dr, (dm <= 150 && dr <= 40) ? "met" : "MISSED" }'
done
if [ "${SIGNED_IN:-1}" != 0 ]; then
  SKIP_BUILD=1 RUNS=$runs BUILD_DIR=$build "$root/bench/startup/signed-in.sh"
fi
