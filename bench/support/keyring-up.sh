# Run inside a benchmark's own session bus: starts the keyring unlocked (a
# keyring that asks for its password grabs the pointer) and waits until its
# login collection answers.
set -eu
printf "vx-bench" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
      org.freedesktop.DBus.Properties.Get string:org.freedesktop.Secret.Service string:Collections \
      2>/dev/null | grep -q collection/login; do
  tries=$((tries + 1)); [ $tries -gt 100 ] && { echo "gnome-keyring did not come up" >&2; exit 1; }
  sleep 0.1
done
