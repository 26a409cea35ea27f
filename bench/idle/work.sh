#!/usr/bin/env bash
# Memory once the user works, the idle benchmark's working step: the client
# signed in to the test server with the demo's data and a desk phone, on a
# display of its own (Xvfb, Mesa's software OpenGL), with a private bus and
# keyring (run by run.sh after its idle cases). Real pointer clicks (XTest, bench/chat-open/clickwatch) open three
# colleagues' conversations from the roster, call a fourth colleague with the
# roster's dial button (the colleague hangs up three seconds after the
# answer, on the test server's command), open the
# journal, the settings and close them again (workprobe.qml names where each
# click goes once the view before is there). SETTLE seconds (default 10)
# after the last click it prints the resident memory with its breakdown
# (smaps_rollup, then memory.py by mapping), with the load. RUNS starts
# (default 3); BEFORE=<build folder> runs that tree's client too, start for
# start in turn (e.g. BEFORE=/work/main/build). ENV="NAME=value ..." starts
# the client with those variables set (e.g. a malloc setting), for a
# comparison in the same run. Goal: at most 200 MiB resident.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-3}
settle=${SETTLE:-10}
if [ -z "${SKIP_BUILD:-}" ]; then
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh" --target vesmor_Client vx_testserver_app
fi
. "$root/bench/support/display-session.sh" "idle work"
. "$root/bench/support/client-session.sh" "idle work"

# One start of the client of build folder $2; appends "<tree> <rss kB>" to
# $work/rss and prints the breakdown.
one_run() { # tree name, build folder, run number
  local tree=$1 tbuild=$2 run=$work/$1-$3
  mkdir -p "$run/home" "$run/user" "$run/xdg" "$run/bin" "$run/certs"; chmod 700 "$run/xdg"
  mkfifo "$run/server.in"
  start_demo_server "$run" --desk-phone
  sed -e "s/SETTLE_S \*/5 */" "$root/bench/idle/workprobe.qml" >"$run/probe.qml"
  local pid
  start_client "$run" "$tbuild" "$run/probe.qml"
  local step=1 point
  while :; do
    if ! wait_line "$run/client.out" "WORK point $step \|WORK finished" "$pid" 180; then
      echo "idle work: step $step did not come ($tree); the client printed last:" >&2
      grep 'WORK' "$run/client.out" | tail -5 >&2; tail -10 "$run/client.out" >&2; exit 1
    fi
    point=$(sed -n "s/.*WORK point $step //p" "$run/client.out" | head -1)
    [ -z "$point" ] && break
    case $point in
      server,*) echo "${point#server,}" >&3 ;;
      *) DISPLAY=$display "$clickwatch" -p "$pid" -q 500 "$point" >>"$run/clicks.out" ;;
    esac
    step=$((step + 1))
  done
  sleep "$settle"
  local rss; rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  echo "$tree $rss" >>"$work/rss"
  echo "$tree, start $3: $(awk '{ printf "%.1f MiB", $1 / 1024 }' <<<"$rss") resident after $((step - 1)) clicks (load $(cut -d' ' -f1 /proc/loadavg))"
  if [ -n "${VERBOSE:-}" ]; then grep -h 'WORK' "$run/client.out"; fi
  awk '/^(Rss|Pss_Anon|Pss_File|Pss_Shmem|Anonymous|Swap):/ { printf "    %-12s %7.1f MiB\n", $1, $2 / 1024 }' "/proc/$pid/smaps_rollup"
  "$root/bench/idle/memory.py" "$pid" "${TOP_LIBRARIES:-8}"
  if [ -n "${HOLD:-}" ]; then echo "HOLD display=$display pid=$pid" >&2; sleep "$HOLD"; fi
  kill "$pid" 2>/dev/null || true
  kill "$server" 2>/dev/null || true
  exec 3>&-
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$runs"); do
  for t in "${trees[@]}"; do one_run "${t%%:*}" "${t#*:}" "$i"; done
done
for t in "${trees[@]}"; do
  tree=${t%%:*}
  awk -v t="$tree" '$1 == t { print $2 }' "$work/rss" | sort -n | awk -v t="$tree" -v dir="${t#*:}" '{ v[++n] = $1 } END {
      m = v[int((n + 1) / 2)] / 1024
      printf "%s (%s): median %.1f MiB resident after three conversations, a call, the journal and the settings (%.1f-%.1f over %d starts); goal at most 200 MiB: %s\n",
        t, dir, m, v[1] / 1024, v[n] / 1024, n, (m <= 200 ? "met" : "MISSED") }'
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
