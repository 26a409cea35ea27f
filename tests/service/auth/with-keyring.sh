#!/bin/sh
# Runs a command on a private session bus that has its own gnome-keyring,
# with a throw-away home directory for the keyring files.
#   with-keyring.sh <dbus config> <command> [args...]
set -eu
config=$1
shift
home=$(mktemp -d "${TMPDIR:-/tmp}/vx-keyring.XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME="$home"
export XDG_DATA_HOME="$home/.local/share"
dbus-run-session --config-file="$config" -- sh -c '
  # The password on standard input creates and unlocks the login keyring.
  printf "vx-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  # Wait until the daemon serves the login collection.
  tries=0
  until dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
        org.freedesktop.DBus.Properties.Get string:org.freedesktop.Secret.Service string:Collections \
        2>/dev/null | grep -q collection/login; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ]; then echo "gnome-keyring did not come up" >&2; exit 1; fi
    sleep 0.1
  done
  pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null \
        | awk "/uint32/ {print \$2}")
  status=0
  "$@" || status=$?
  # The daemon would end with the bus; end it here so that nothing outlives the test.
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  exit $status
' sh "$@"
