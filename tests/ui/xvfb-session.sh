#!/usr/bin/env bash
# Runs a test on a private Xvfb display, optionally with a system tray host
# and a window manager (openbox), which places, decorates and resizes the
# windows as a desktop's does.
# Usage: xvfb-session.sh [--tray] [--wm] <test> [args...]
# VX_XVFB_SCREEN sets the screen (default 1600x1000x24).
set -u
tray=0
wm=0
while :; do
  case "${1:-}" in
    --tray) tray=1; shift ;;
    --wm) wm=1; shift ;;
    *) break ;;
  esac
done

fdfile=$(mktemp)
Xvfb -displayfd 5 -screen 0 "${VX_XVFB_SCREEN:-1600x1000x24}" -nolisten tcp 5>"$fdfile" >/dev/null 2>&1 &
xvfb=$!
# Xvfb names its display once it accepts clients; on a loaded machine that
# can take many seconds. Wait while it runs, up to a minute.
deadline=$((SECONDS + 60))
while [ ! -s "$fdfile" ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$xvfb" 2>/dev/null; do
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
  # The tray is there once the host's window exists. On a loaded machine
  # trayer now and then ends during its start: it is started again, up to
  # five times, each given 20 s.
  trayerr=$(mktemp)
  for attempt in 1 2 3 4 5; do
    trayer --edge top --align right --widthtype pixel --width 200 --height 32 --transparent false >/dev/null 2>"$trayerr" &
    host=$!
    deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$host" 2>/dev/null; do
      if xdotool search --class trayer >/dev/null 2>&1; then break 2; fi
      sleep 0.05
    done
    echo "xvfb-session: the tray host did not come up (attempt $attempt): $(head -c 300 "$trayerr")" >&2
    kill "$host" 2>/dev/null
    wait "$host" 2>/dev/null
    host=
  done
  rm -f "$trayerr"
fi

manager=
if [ "$wm" = 1 ]; then
  # The window manager is there once it names its check window on the root.
  wmerr=$(mktemp)
  openbox --sm-disable >/dev/null 2>"$wmerr" &
  manager=$!
  deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$manager" 2>/dev/null; do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
    sleep 0.05
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "xvfb-session: the window manager did not come up: $(head -c 300 "$wmerr")" >&2
    rm -f "$wmerr"
    kill "$manager" "$xvfb" 2>/dev/null
    [ -n "$host" ] && kill "$host" 2>/dev/null
    exit 1
  fi
  rm -f "$wmerr"
fi

"$@"
status=$?

[ -n "$manager" ] && kill "$manager" 2>/dev/null
[ -n "$host" ] && kill "$host" 2>/dev/null
kill "$xvfb" 2>/dev/null
wait 2>/dev/null
exit $status
