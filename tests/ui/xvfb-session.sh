#!/usr/bin/env bash
# Runs a test on a private Xvfb display, optionally with a system tray host.
# Usage: xvfb-session.sh [--tray] <test> [args...]
# VX_XVFB_SCREEN sets the screen (default 1600x1000x24).
set -u
tray=0
if [ "${1:-}" = "--tray" ]; then tray=1; shift; fi

fdfile=$(mktemp)
Xvfb -displayfd 5 -screen 0 "${VX_XVFB_SCREEN:-1600x1000x24}" -nolisten tcp 5>"$fdfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do
  [ -s "$fdfile" ] && break
  sleep 0.05
done
display=$(head -n1 "$fdfile")
rm -f "$fdfile"
if [ -z "$display" ]; then
  echo "xvfb-session: Xvfb did not start" >&2
  kill "$xvfb" 2>/dev/null
  exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb

host=
if [ "$tray" = 1 ]; then
  trayer --edge top --align right --widthtype pixel --width 200 --height 32 --transparent false >/dev/null 2>&1 &
  host=$!
  # The tray is there once its selection owner exists.
  for _ in $(seq 1 400); do
    if xdotool search --class trayer >/dev/null 2>&1; then break; fi
    sleep 0.05
  done
fi

"$@"
status=$?

[ -n "$host" ] && kill "$host" 2>/dev/null
kill "$xvfb" 2>/dev/null
wait 2>/dev/null
exit $status
