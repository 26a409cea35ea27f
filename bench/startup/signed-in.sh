#!/usr/bin/env bash
# Signed-in start-up: the second start of a user directory that signed in to
# the test server (the demo's data) in its first start, on a display of its
# own (Xvfb, Mesa's software OpenGL), with a private session bus and keyring
# that both starts share, so that the second one signs in with what the
# first one stored, as a user's next morning does. Prints, median of RUNS
# (default 5), the time from exec to the main window's first frame and to
# the first frame of the signed-in window with the roster, and the resident
# memory 5 s after that frame. Called by run.sh; runs on its own as well.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-5}
if [ -z "${SKIP_BUILD:-}" ]; then
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh" --target vesmor_Client vx_testserver_app
fi
. "$root/bench/support/display-session.sh" "signed-in start-up"

bus_config=$build/tests/service/auth/dbus-session.conf
bus_args=()
[ -f "$bus_config" ] && bus_args=(--config-file="$bus_config")

median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }

# Inside the run's bus and mount namespace: the keyring, then the two starts.
# Prints "RESULT <frame ms> <signed-in ms> <rss kB> <pressed in the second start: 0/1>".
cat >"$work/starts.sh" <<'INNER'
set -eu
run=$1; client=$2; host=$3
mount --bind "$run/certs" /etc/ssl/certs
sh "$VX_BENCH_SUPPORT/keyring-up.sh"
wait_line() { # file, pattern, pid, seconds
  end=$(( $(date +%s) + $4 ))
  while [ "$(date +%s)" -lt "$end" ]; do
    grep -q "$2" "$1" 2>/dev/null && return 0
    kill -0 "$3" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
start() { # output file; prints the start time in ms
  date +%s%3N >"$1.start"
  "$client" --server "$host" --script "$run/probe.qml" >"$1" 2>&1 &
  echo $! >"$1.pid"
}
# First start: signs in through the browser page, stores what it needs.
start "$run/first.out"
pid=$(cat "$run/first.out.pid")
wait_line "$run/first.out" 'STARTUP signedin' "$pid" 120 || { echo "the first start did not sign in" >&2; tail -20 "$run/first.out" >&2; exit 1; }
# Let it write what it got from the server before it ends as a user's would.
sleep 3
kill "$pid"; wait "$pid" 2>/dev/null || true
# Second start: measured.
start "$run/second.out"
pid=$(cat "$run/second.out.pid")
wait_line "$run/second.out" 'STARTUP signedin' "$pid" 120 || { echo "the second start did not sign in" >&2; tail -20 "$run/second.out" >&2; exit 1; }
sleep 5
rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true
t0=$(cat "$run/second.out.start")
frame=$(sed -n 's/.*STARTUP frame \([0-9]*\).*/\1/p' "$run/second.out" | head -1)
signedin=$(sed -n 's/.*STARTUP signedin \([0-9]*\).*/\1/p' "$run/second.out" | head -1)
pressed=0; grep -q 'STARTUP pressed' "$run/second.out" && pressed=1
echo "RESULT $((frame - t0)) $((signedin - t0)) $rss $pressed"
INNER

frames=() signedins=() rsss=() pressed_runs=0
for i in $(seq "$runs"); do
  run=$work/run-$i
  mkdir -p "$run/home/.local/share" "$run/user" "$run/xdg" "$run/bin" "$run/certs"; chmod 700 "$run/xdg"
  "$build/tests/support/vx_testserver_app" --signin --chats "$root/scripts/demo-chats.json" \
    --contacts "$root/scripts/demo-contacts.json" \
    --phonebooks "$root/scripts/demo-phonebooks.json" --routes "$root/scripts/demo-routes.json" \
    --teams "$root/scripts/demo-teams.json" --profiles "$root/scripts/demo-profiles.json" \
    --journal-file "$root/scripts/demo-journal.json" \
    --locations "$root/scripts/demo-locations.json" \
    --messenger "$root/scripts/demo-messenger.json" \
    --line-keys "$root/scripts/demo-linekeys.json" >"$run/server.out" 2>"$run/server.err" &
  server=$!
  pids+=("$server")
  for _ in $(seq 600); do grep -q '^READY ' "$run/server.out" 2>/dev/null && break; sleep 0.1; done
  grep -q '^READY ' "$run/server.out" || { echo "signed-in start-up: the test server did not start" >&2; exit 1; }
  trust_test_server "$run"
  cp "$root/bench/startup/signedinprobe.qml" "$run/probe.qml"
  line=$(HOME=$run/home XDG_DATA_HOME=$run/home/.local/share XDG_RUNTIME_DIR=$run/xdg DISPLAY=$display \
    VX_USERDIR="$run/user" PATH="$run/bin:$PATH" \
    VX_BENCH_SUPPORT="$root/bench/support" dbus-run-session "${bus_args[@]}" -- unshare -rm sh "$work/starts.sh" "$run" "$build/desktop-app/vesmor_Client" "$host" \
    2>"$run/starts.err" | grep '^RESULT' || true)
  kill "$server" 2>/dev/null || true
  if [ -z "$line" ]; then
    echo "signed-in start-up: run $i failed:" >&2; tail -20 "$run/starts.err" >&2; exit 1
  fi
  read -r _ frame signedin rss pressed <<<"$line"
  printf 'run %d: first frame %s ms, signed-in frame %s ms, %s MiB resident 5 s later%s\n' "$i" "$frame" "$signedin" \
    "$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')" "$([ "$pressed" = 1 ] && echo ', had to press "Sign in"')"
  frames+=("$frame"); signedins+=("$signedin"); rsss+=("$rss"); pressed_runs=$((pressed_runs + pressed))
done
rss=$(median "${rsss[@]}")
printf 'signed-in second start (median of %d): first frame %s ms, signed-in window %s ms, %s MiB resident 5 s later (goal <= 200 MiB): %s\n' \
  "$runs" "$(median "${frames[@]}")" "$(median "${signedins[@]}")" "$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')" \
  "$(awk -v k="$rss" 'BEGIN { print (k / 1024 <= 200) ? "met" : "MISSED" }')"
if [ "$pressed_runs" -gt 0 ]; then
  echo "  in $pressed_runs of $runs runs the second start did not sign in on its own (its figures include a browser sign-in)"
fi
