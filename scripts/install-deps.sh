#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the client
# need; with --fuzz also what scripts/fuzz needs, with --load what
# scripts/test-under-load needs. Idempotent: does nothing
# when everything is present, and runs `apt-get update` once only when
# something is missing.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkgconf ccache git lld
  # the sources' layout, checked by tools/check-format
  clang-format
  # include checker of the layers
  python3
  # Qt 6.4
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  # the views compiled ahead of time include the engine's private headers
  qt6-declarative-private-dev
  qt6-websockets-dev qt6-httpserver-dev qt6-networkauth-dev qt6-webchannel-dev
  qt6-scxml-dev qt6-multimedia-dev qt6-5compat-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools libqt6sql6-sqlite libqt6svg6
  # QML runtime modules (the -dev packages do not pull them in)
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qtquick-window
  qml6-module-qtqml-workerscript qml6-module-qtquick-shapes qml6-module-qtqml-models
  qml6-module-qt5compat-graphicaleffects qml6-module-qttest qml6-module-qtquick-dialogs
  qml6-module-qtwebchannel qml6-module-qtmultimedia qml6-module-qt-labs-folderlistmodel
  # libraries
  libprotobuf-dev protobuf-compiler libssl-dev openssl zlib1g-dev
  # the write-ahead log's checkpoints on SQLite's own interface
  libsqlite3-dev
  # tests: SQLite shell, display, D-Bus
  sqlite3 xvfb xauth libgl1-mesa-dri x11-utils dbus
  # UI tests under Xvfb: key input, a system tray host and a window manager
  xdotool trayer openbox
  # secrets at rest in the desktop's Secret Service
  qtkeychain-qt6-dev libqt6keychain1 libsecret-1-0
  # sign-in tests: HTTP proxy, keyring daemon on a private bus, test OpenID provider (npm)
  tinyproxy gnome-keyring
  # the browser stand-in of the end-to-end sign-in and of scripts/demo
  curl
  # HTTP relay tests: a web server with digest authentication, in network namespaces
  lighttpd iproute2 util-linux
  # announcement tests: the feed served over TLS
  lighttpd-mod-openssl
  # call actions: web addresses opened through the desktop's handler into a headless browser
  xdg-utils chromium
  # softphone: the SIP stack; tests: a TLS registrar, SIP peers, null audio devices
  liblinphone-dev linphone-cli kamailio kamailio-tls-modules pulseaudio pulseaudio-utils
  # benchmarks: start-up measurement, real clicks (XTest); CPU time of the build benchmark
  libx11-dev libxdamage-dev libxtst-dev time
  # USB hot-plug monitor; tests: USB devices and hidraw nodes on a umockdev testbed
  libusb-1.0-0-dev umockdev libumockdev-dev
  # fax: Ghostscript reads the watched PDFs; tests make their PDFs with ps2pdf
  ghostscript
  # headset tests: the vendor application's websocket peer
  python3-websockets
  # sound devices: PulseAudio client library for the device discovery; the
  # GStreamer elements Qt Multimedia plays the WAV tones through
  libpulse-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  # support archive; desktop D-Bus services mocked in tests
  libquazip1-qt6-dev python3-dbusmock
  # desktop notifications shown by a real notification service under Xvfb
  dunst
  # fonts of the user interface
  fonts-noto-core fonts-noto-color-emoji fonts-material-design-icons-iconfont
  # tools/materialicons: builds the icon font resource from the Debian font
  python3-fonttools
)

# scripts/fuzz asks for clang and its libFuzzer runtime, scripts/test-under-load
# for the processor load it runs the suite beside; the normal build and CI
# do without them.
for arg in "$@"; do
  case "$arg" in
    --fuzz) PACKAGES+=(clang libclang-rt-14-dev) ;;
    --load) PACKAGES+=(stress-ng util-linux) ;;
    *) echo "install-deps: unknown option $arg" >&2; exit 2 ;;
  esac
done

# The test OpenID provider runs on Node.js; a Node.js from elsewhere that
# already brings npm is kept.
if ! command -v npm >/dev/null 2>&1; then
  PACKAGES+=(nodejs npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
