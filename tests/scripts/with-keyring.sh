#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked gnome-keyring as its Secret
# Service, the way a desktop session offers one. The session and the keyring end with the command.
#   tests/scripts/with-keyring.sh <command> [arguments...]
set -euo pipefail
if [ "${QV_IN_KEYRING_SESSION:-}" != 1 ]; then
    export QV_IN_KEYRING_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A fresh login keyring with a throw-away password, created unlocked so that nothing prompts; the
# daemon ends with the session bus.
eval "$(printf 'test-keyring' | gnome-keyring-daemon --login)"
eval "$(gnome-keyring-daemon --start --components=secrets)"
export GNOME_KEYRING_CONTROL
"$@"
