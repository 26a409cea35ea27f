#!/usr/bin/env bash
# Runs a test with a private session bus and a private "system" bus (both
# dbus-daemon with the session policy, so mocks may own any name there).
# Usage: dbus-buses.sh <test> [args...]
set -u
conf=/usr/share/dbus-1/session.conf
start_bus() {
  local out
  out=$(mktemp)
  dbus-daemon --config-file="$conf" --nofork --print-address=1 >"$out" 2>/dev/null &
  local pid=$!
  for _ in $(seq 1 200); do
    [ -s "$out" ] && break
    sleep 0.05
  done
  BUS_ADDRESS=$(head -n1 "$out")
  BUS_PID=$pid
  rm -f "$out"
}

start_bus
session_pid=$BUS_PID
export DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS
start_bus
system_pid=$BUS_PID
export DBUS_SYSTEM_BUS_ADDRESS=$BUS_ADDRESS

if [ -z "$DBUS_SESSION_BUS_ADDRESS" ] || [ -z "$DBUS_SYSTEM_BUS_ADDRESS" ]; then
  echo "dbus-buses: a bus did not start" >&2
  kill "$session_pid" "$system_pid" 2>/dev/null
  exit 1
fi

"$@"
status=$?

kill "$session_pid" "$system_pid" 2>/dev/null
wait 2>/dev/null
exit $status
