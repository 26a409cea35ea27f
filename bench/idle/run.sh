#!/usr/bin/env bash
# Idle benchmark: the client signed in to the test server with the demo's
# data on a display of its own (Xvfb, Mesa's software OpenGL), left alone
# once the roster is shown; prints the frames its main window rendered and
# the process's processor time over IDLE seconds (default 30), next to a
# bare Qt Quick window in the same run. Two cases: signed in with nothing
# else, and with the demo's calls on the desk phone (one connected, one on
# hold) and a chat open; there the running call's timer may repaint its own
# text once a second. Goal: no frame (the call case: at most one a second),
# idle CPU at most the bare window's + 0.2 percentage points. At the end of
# the interval it prints the client's resident memory with a breakdown
# (memory.py; NO_MEMORY=1 leaves it out). WRAP is a command the client is
# started under (e.g. a heap profiler); the figures are then the wrapper's.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
idle=${IDLE:-30}
settle=${SETTLE:-15}
if [ -z "${SKIP_BUILD:-}" ]; then
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh" --target vesmor_Client vx_testserver_app bench_bare_window
fi
. "$root/bench/support/display-session.sh" "idle"

ticks=$(getconf CLK_TCK)
client_runs=0
# The process's user and system time in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }


# The bare window: its frames are counted by the program itself.
bare() {
  local out=$work/bare.out
  DISPLAY=$display HOME=$work/bare-home XDG_RUNTIME_DIR=$work/bare-xdg \
    VX_BENCH_IDLE_SETTLE_S=$settle VX_BENCH_IDLE_S=$idle \
    "$build/bench/startup/bench_bare_window" >"$out" 2>&1 &
  local pid=$!
  mkdir -p "$work/bare-home"
  wait_line "$out" '^IDLE settled' "$pid" 120 || { echo "idle: the bare window did not settle" >&2; exit 1; }
  local t0; t0=$(cpu_ticks "$pid")
  wait_line "$out" '^IDLE frames' "$pid" $((idle + 60)) || { echo "idle: the bare window did not finish" >&2; exit 1; }
  local t1; t1=$(cpu_ticks "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  bare_frames=$(sed -n 's/^IDLE frames //p' "$out")
  bare_cpu=$(awk -v d=$((t1 - t0)) -v t="$ticks" -v s="$idle" 'BEGIN { printf "%.2f", 100 * d / t / s }')
  printf '%-34s frames: %3d  cpu: %5.2f %%\n' "bare Qt Quick window" "$bare_frames" "$bare_cpu"
}

# One client run against a test server of its own; the case's name and the
# server's further arguments.
client() {
  local name=$1; shift
  local run=$work/client-$((++client_runs))
  mkdir -p "$run/home" "$run/user" "$run/xdg" "$run/bin" "$run/certs"; chmod 700 "$run/xdg"
  "$build/tests/support/vx_testserver_app" --signin --chats "$root/scripts/demo-chats.json" \
    --contacts "$root/scripts/demo-contacts.json" \
    --phonebooks "$root/scripts/demo-phonebooks.json" --routes "$root/scripts/demo-routes.json" \
    --teams "$root/scripts/demo-teams.json" --profiles "$root/scripts/demo-profiles.json" \
    --journal-file "$root/scripts/demo-journal.json" \
    --locations "$root/scripts/demo-locations.json" \
    --messenger "$root/scripts/demo-messenger.json" \
    --line-keys "$root/scripts/demo-linekeys.json" "$@" >"$run/server.out" 2>"$run/server.err" &
  local server=$!
  pids+=("$server")
  wait_line "$run/server.out" '^READY ' "$server" 60 || { echo "idle: the test server did not start" >&2; exit 1; }
  local host
  trust_test_server "$run"
  local actions=${CASE_ACTIONS:-}
  sed -e "s/SETTLE_S \*/$settle */; s/IDLE_S \*/$idle */; s/\"ACTIONS\"/\"$actions\"/" \
    "$root/bench/idle/idleprobe.qml" >"$run/probe.qml"
  HOME=$run/home XDG_RUNTIME_DIR=$run/xdg DISPLAY=$display VX_USERDIR="$run/user" PATH="$run/bin:$PATH" \
    QT_LOGGING_RULES="${QT_LOGGING_RULES:-}" \
    dbus-run-session -- unshare -rm sh -c 'mount --bind "$0" /etc/ssl/certs && echo $$ >"$1" && shift && exec "$@"' \
    "$run/certs" "$run/pid" ${WRAP:-} "$build/desktop-app/vesmor_Client" --server "$host" --script "$run/probe.qml" \
    >"$run/client.out" 2>&1 &
  pids+=($!)
  local wrapper=$!
  for _ in $(seq 100); do [ -s "$run/pid" ] && break; sleep 0.1; done
  local pid; pid=$(cat "$run/pid")
  wait_line "$run/client.out" 'IDLE settled' "$pid" 180 || {
    echo "idle: the client did not settle ($name); it printed last:" >&2; tail -20 "$run/client.out" >&2; exit 1; }
  local t0; t0=$(cpu_ticks "$pid")
  # PERF=<prefix>: a profile of the idle interval in <prefix>-<n>.data.
  if [ -n "${PERF:-}" ]; then
    perf record -F 499 -g -p "$pid" -o "$PERF-$client_runs.data" -- sleep "$idle" >/dev/null 2>&1 &
  fi
  wait_line "$run/client.out" 'IDLE frames' "$pid" $((idle + 60)) || {
    echo "idle: the client did not finish ($name)" >&2; exit 1; }
  local t1; t1=$(cpu_ticks "$pid")
  local memory; memory=$("$root/bench/idle/memory.py" "$pid" "${TOP_LIBRARIES:-12}")
  kill "$pid" 2>/dev/null || true
  kill "$server" 2>/dev/null || true
  local frames cpu
  frames=$(sed -n 's/.*IDLE frames //p' "$run/client.out")
  cpu=$(awk -v d=$((t1 - t0)) -v t="$ticks" -v s="$idle" 'BEGIN { printf "%.2f", 100 * d / t / s }')
  printf '%-34s frames: %3d  cpu: %5.2f %%\n' "client, $name" "$frames" "$cpu"
  if [ -z "${NO_MEMORY:-}" ]; then echo "$memory"; fi
  if [ -n "${VERBOSE:-}" ]; then sed -n -e "s/.*IDLE frame /  frame at ms /p" -e "s/.*IDLE focus /  focus: /p" "$run/client.out"; fi
  awk -v f="$frames" -v c="$cpu" -v b="$bare_cpu" -v s="$idle" -v per="${ALLOWED_PER_S:-0}" 'BEGIN {
    ok = (f <= per * s + 1e-9) && (c <= b + 0.2)
    printf "  goal: %s frames, cpu <= %.2f %% (bare + 0.2): %s\n", (per > 0 ? "<= " per * s : "0"), b + 0.2, (ok ? "met" : "MISSED") }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
bare
client "signed in"
CASE_ACTIONS=chat ALLOWED_PER_S=1 client "calls on the desk phone, chat open" --calls
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
# The working step: memory after three conversations, a call, the journal
# and the settings (work.sh, also on its own; WORK=0 leaves it out).
if [ "${WORK:-1}" != 0 ]; then
  SKIP_BUILD=1 BUILD_DIR=$build "$root/bench/idle/work.sh"
fi
