#!/usr/bin/env bash
# Kills the built client (SIGKILL) 30 times while it sends a stream of chat texts to the PBX
# simulator, starts it again on the same user directory each time, and checks that every text
# reached the simulator exactly once and is stored once in client.db: the test tst_chatkills with
# more kills than the test command gives it. It builds the test and the client in the test
# command's build (scripts/run-tests.sh, which must have configured it once) and prints the seed,
# the kills by point and the number of texts.
#   bash tools/chat-kills.sh [kills] [seed]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-30}
cache=${XDG_CACHE_HOME:-${HOME:-/root}/.cache}
build=${QV_TEST_BUILD_DIR:-$cache/quvera-tests/build}
if [ ! -f "$build/build.ninja" ]; then
    echo "chat-kills: no test build in $build; run bash scripts/run-tests.sh once (or set QV_TEST_BUILD_DIR)" >&2
    exit 2
fi
if [ -z "${QV_TEST_BUILD_DIR:-}" ] && [ -f "$build/.clone" ] && [ "$(cat "$build/.clone")" != "$root" ]; then
    echo "chat-kills: $build is the build of $(cat "$build/.clone"); run bash scripts/run-tests.sh here first" >&2
    exit 2
fi
cmake --build "$build" --target tst_chatkills quveraClient
export QV_CHAT_KILLS=$kills
if [ -n "${2:-}" ]; then export QV_CHAT_KILL_SEED=$2; fi
cd "$build"
# Verbose: the seed, the kills by point and the number of texts show also when the test passes.
exec ctest --output-on-failure -V -R '^tst_chatkills$'
