#!/usr/bin/env bash
# Installs every Debian package the client, its tests and its tooling need.
# Idempotent: packages already present are skipped, so a second run is quick.
set -euo pipefail

packages=(
  # Qt 6.4
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-websockets-dev qt6-httpserver-dev qt6-networkauth-dev qt6-webchannel-dev
  qt6-scxml-dev qt6-multimedia-dev qt6-svg-dev qt6-5compat-dev qt6-qpa-plugins
  qt6-image-formats-plugins libqt6sql6-sqlite
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtmultimedia
  qml6-module-qtquick-dialogs
  # The file dialogs' own implementation lists folders with it: without it opening one crashes
  qml6-module-qt-labs-folderlistmodel
  # The web-view windows of the video page and the door intercom's camera (the page itself is
  # built with the machine's node and npm, below)
  qt6-webengine-dev qml6-module-qtwebengine
  # The video page tested in a real browser: headless, with its fake camera (tst_videoloopback)
  chromium
  # certutil: the web view (NSS) trusts the test authority through the user's NSS database
  libnss3-tools
  # lupdate and lrelease, and Qt's CMake functions over them (qt_add_lupdate, qt_add_lrelease)
  qt6-l10n-tools qt6-tools-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  # Sound: the device notifications (libpulse), a private sound server for the tests, ALSA's
  # route to it, and GLib's TLS for the media player's downloads
  libpulse-dev pulseaudio pulseaudio-utils libasound2-plugins glib-networking
  # Libraries
  libprotobuf-dev protobuf-compiler libquazip1-qt6-dev zlib1g-dev qtkeychain-qt6-dev libssl-dev
  liblinphone-dev libhidapi-dev libudev-dev libsqlite3-dev
  # The font configuration: the system's copies of the program's own fonts are left out
  libfontconfig-dev
  # QR codes of the mobile pairing
  libqrencode-dev
  # Data: phone-number metadata, icon font
  libphonenumber8-java libphonenumber-dev fonts-material-design-icons-iconfont
  # Colour emoji for chat texts and reactions (without it they draw as empty boxes)
  fonts-noto-color-emoji
  python3-fonttools
  # Build, test and tooling
  cmake g++ clang clang-format libclang-rt-14-dev ninja-build ccache pkg-config python3
  libbenchmark-dev xvfb xauth imagemagick openssl ca-certificates
  kamailio kamailio-tls-modules sox sqlite3 ghostscript
  # A real HTTP proxy for the proxy tests
  tinyproxy-bin
  # A udev test bed for the USB monitor's tests: added and removed devices (umockdev-wrapper)
  umockdev libumockdev-dev
  xdotool xclip dbus xdg-utils
  locales shared-mime-info
  # A private Secret Service for the credential-store tests
  dbus-daemon gnome-keyring
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "install-deps: installing ${#missing[@]} package(s): ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "install-deps: all packages present"
fi

# Locales that the number-formatting tests switch between.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/; s/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  locale-gen >/dev/null
fi

# The video page's build packages, by the exact versions of its lock file (nothing is fetched when
# they are there already).
page_dir="$(cd "$(dirname "$0")/.." && pwd)/resources/vidora"
if [[ -f "$page_dir/package-lock.json" ]] && command -v npm >/dev/null; then
  if [[ ! -d "$page_dir/node_modules" || "$page_dir/package-lock.json" -nt "$page_dir/node_modules" ]]; then
    (cd "$page_dir" && npm ci --ignore-scripts --no-audit --no-fund) || echo "install-deps: npm ci failed: the video page is built without its packages"
  fi
fi

# The udev rules of the Busylight and of the headsets: the logged-in user may use the light and
# the headsets' telephony controls (hidraw). Rules are read again where udev runs; a machine
# without it (a container) just keeps the files.
rules_changed=0
for rule in 70-quvera-busylight.rules 70-quvera-headsets.rules; do
  rule_source="$(dirname "$0")/../resources/udev/$rule"
  rule_target=/etc/udev/rules.d/$rule
  if [ -f "$rule_source" ] && ! cmp -s "$rule_source" "$rule_target"; then
    mkdir -p /etc/udev/rules.d
    install -m 0644 "$rule_source" "$rule_target"
    rules_changed=1
  fi
done
if [ "$rules_changed" = 1 ] && command -v udevadm >/dev/null && udevadm control --reload-rules 2>/dev/null; then
  udevadm trigger --subsystem-match=hidraw 2>/dev/null || true
fi
