#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the client and the PBX simulator, starts the simulator
# with its demo data set on 127.0.0.2 (pbx.quvera.test) and the client against it, logged in with
# stored credentials (user "alice", password "secret").
#   bash scripts/run-client.sh [client options...]
# Without a display the client runs under Xvfb. The client's user directory is .run/client (or
# $QV_RUN_USER_DIR); the simulator ends with the client.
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
if [ ! -e "$userdir/client.db" ]; then
    bash scripts/store-credentials.sh "$userdir" pbx.quvera.test alice quvera-test secret
fi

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
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1440x900x24" "${client[@]}" || status=$?
else
    "${client[@]}" || status=$?
fi
exit $status
