#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the debug build with sanitizers and runs every test.
#   bash scripts/run-tests.sh [ctest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
# No file includes a header of a layer above its own.
bash scripts/check-layers.sh

build=${QV_TEST_BUILD_DIR:-$root/build-tests}
jobs=$(nproc)
export CCACHE_DIR=${CCACHE_DIR:-$root/.cache/ccache}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

start=$(date +%s)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$jobs"
built=$(date +%s)
echo "run-tests: build took $((built - start)) s"

status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" "$@") || status=$?
echo "run-tests: tests took $(($(date +%s) - built)) s"

# The fuzzers: a clang build of their own, each run for a bounded time from its seed corpus (copied,
# so that the run adds nothing to the tree); a crash fails the run.
fuzz="$build/fuzz"
fuzzstart=$(date +%s)
CC=clang CXX=clang++ cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_FUZZ=ON
cmake --build "$fuzz" -j "$jobs" --target fuzz_envelope fuzz_clientversion fuzz_chattext fuzz_settingsjson fuzz_migrationjson fuzz_commands
"$fuzz/tests/fuzz/fuzz_envelope" -max_total_time=30 -artifact_prefix="$fuzz/" || status=$?
for target in clientversion chattext settingsjson migrationjson; do
    corpus="$fuzz/corpus/$target"
    rm -rf "$corpus" && mkdir -p "$corpus" && cp tests/fuzz/corpus/$target/* "$corpus/"
    "$fuzz/tests/fuzz/fuzz_$target" -max_total_time=5 -max_len=512 -artifact_prefix="$fuzz/" "$corpus" || status=$?
done
# The legacy commands: the factory and the conversions of every legacy server message, starting
# from a few server messages of each kind (text form in the tree, encoded here).
corpus="$fuzz/commands-corpus"
mkdir -p "$corpus"
for seed in tests/fuzz/commands_seeds/*.textproto; do
    protoc --encode=qv.proto.message.ServerMessage -Iproto proto/message.proto <"$seed" \
        >"$corpus/$(basename "$seed" .textproto)"
done
"$fuzz/tests/fuzz/fuzz_commands" -max_total_time=20 -artifact_prefix="$fuzz/" "$corpus" || status=$?
echo "run-tests: fuzzing took $(($(date +%s) - fuzzstart)) s"
exit $status
