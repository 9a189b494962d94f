#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the client and the PBX simulator, starts the simulator
# with its demo data set on 127.0.0.2 (pbx.quvera.test, its sign-in at login.pbx.quvera.test) and
# the client against it. A new client shows its sign-in: "Sign in" opens the demo sign-in page in
# the browser, and after "Allow" the client comes online.
#   bash scripts/run-client.sh [client options...]
# Without a display the client runs under Xvfb and the simulator's fake browser (on PATH as
# xdg-open) allows the sign-in by itself; QV_FAKE_BROWSER=1 uses it with a display too. The
# client's user directory is .run/client (or $QV_RUN_USER_DIR); the simulator ends with the client.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

build=${QV_BUILD_DIR:-$root/build}
export CCACHE_DIR=${CCACHE_DIR:-$root/.cache/ccache}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j "$(nproc)" --target quveraClient quveraClientYealinkAdapter pbx-simulator

mkdir -p "$root/.run"
userdir=${QV_RUN_USER_DIR:-$root/.run/client}
# The server of the first sign-in; later starts use the one stored then.
export QV_SERVER=pbx.quvera.test

"$build/tools/pbx-simulator/pbx-simulator" --address 127.0.0.2 --host pbx.quvera.test \
    --user alice --password secret > "$root/.run/pbx-simulator.log" 2>&1 &
simulator=$!
trap 'kill "$simulator" 2>/dev/null || true' EXIT
# The simulator prints its address once it listens.
for _ in $(seq 1 100); do
    grep -q '^Serving instance' "$root/.run/pbx-simulator.log" && break
    kill -0 "$simulator" 2>/dev/null || { cat "$root/.run/pbx-simulator.log" >&2; exit 1; }
    sleep 0.1
done

client=("$build/desktop-app/quveraClient" --userDir "$userdir" "$@")
status=0
headless=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then headless=1; fi
if [ "$headless" = 1 ] || [ "${QV_FAKE_BROWSER:-0}" = 1 ]; then
    export PATH="$root/tools/pbx-simulator/fake-browser:$PATH"
    export QV_FAKE_BROWSER_LOG="$root/.run/fake-browser.log"
    # Nobody is there to press "Sign in": the client's user script does.
    if [ "$headless" = 1 ]; then client+=(--script "$root/tools/pbx-simulator/fake-browser/AutoSignIn.qml"); fi
fi
if [ "$headless" = 1 ]; then
    xvfb-run -a -s "-screen 0 1440x900x24" "${client[@]}" || status=$?
else
    "${client[@]}" || status=$?
fi
exit $status
