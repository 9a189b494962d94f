#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the debug build with sanitizers and runs every test.
#   bash scripts/run-tests.sh [ctest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
# No file includes a header of a layer above its own.
bash scripts/check-layers.sh

jobs=$(nproc)
cache=${XDG_CACHE_HOME:-${HOME:-/root}/.cache}
# The compiler cache lives in the user's cache folder; on a fresh machine a miss costs little.
export CCACHE_DIR=${CCACHE_DIR:-$cache/ccache}
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
unset CCACHE_DISABLE
# The build runs under fixed paths in the user's cache folder, the clone reached through a link, so
# that the build of any clone (CI's fresh one in another folder) hits the objects of an earlier one:
# the precompiled headers carry the paths they were made from, and every object that uses them
# depends on their bytes. A build tree made from another clone is made anew; only the compiler cache
# carries over. QV_TEST_BUILD_DIR builds the clone where it is instead.
if [ -n "${QV_TEST_BUILD_DIR:-}" ]; then
    src=$root
    build=$QV_TEST_BUILD_DIR
else
    fixed=$cache/quvera-tests
    mkdir -p "$fixed"
    ln -sfn "$root" "$fixed/src"
    src=$fixed/src
    build=$fixed/build
    if [ "$(cat "$build/.clone" 2>/dev/null || true)" != "$root" ]; then
        rm -rf "$build"
        mkdir -p "$build"
        echo "$root" >"$build/.clone"
    fi
    cd "$src"
fi
export CCACHE_BASEDIR=$src
echo "run-tests: building $root in $build"

# One build for the tests and the fuzzers: clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# line tables for the sanitizers' stack traces; the views' bindings compiled to C++ as in the program
# users build (QV_QML_NATIVE), so that the tests run the code that they run.
start=$(date +%s)
CC=clang CXX=clang++ cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_SHARED_LAYERS=ON \
    -DQV_QML_NATIVE=ON \
    -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only
cmake --build "$build" -j "$jobs"
built=$(date +%s)
echo "run-tests: build took $((built - start)) s"

status=0
ctestfailed=""
ctestwhere=""
# Most test programs wait on timers and sockets: a small machine runs more of them than it has cores.
testjobs=$((jobs < 4 ? 2 * jobs + 1 : jobs))
ctestok=1
if ! (cd "$build" && ctest --output-on-failure -j "$testjobs" "$@"); then
    ctestok=0
    # LeakSanitizer's own stop-the-world tracer now and then crashes at a test program's exit, after
    # its tests passed ("LeakSanitizer has encountered a fatal error", which is no leak report). Where
    # every failed test ended so, those tests run once more and their second run decides.
    tmp="$build/Testing/Temporary"
    tracer=$(awk '/^[0-9]+\/[0-9]+ Testing: /{name=$3; sig=0}
        /LeakSanitizer has encountered a fatal error/{sig=1}
        /^Test Failed\./{if (sig) print name}' "$tmp/LastTest.log" 2>/dev/null | sort -u || true)
    failedtests=$(sed 's/^[0-9]*://' "$tmp/LastTestsFailed.log" 2>/dev/null | sort -u || true)
    if [ -n "$tracer" ] && [ "$tracer" = "$failedtests" ]; then
        echo "run-tests: the sanitizer's tracer crashed at the exit of:" $tracer "- running them again"
        if (cd "$build" && ctest --output-on-failure -R "^($(echo $tracer | tr ' ' '|'))\$"); then
            ctestok=1
        fi
    fi
fi
if [ "$ctestok" = 0 ]; then
    status=8
    # The names of the failed tests again, at the end of the output where a truncated log keeps them.
    ctestfailed=$(sed 's/^[0-9]*:/ /' "$build/Testing/Temporary/LastTestsFailed.log" 2>/dev/null | tr -d '\n' || true)
    # And where they failed: the test library's failure lines and the sanitizers' reports.
    ctestwhere=$(grep -E -A4 '^FAIL!  :|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:' \
        "$build/Testing/Temporary/LastTest.log" 2>/dev/null | head -n 80 || true)
fi
echo "run-tests: tests took $(($(date +%s) - built)) s"

# The fuzzers, built above: each runs for a bounded time from its seed corpus (copied, so that the run
# adds nothing to the tree); a crash fails the run. Their chatter goes to a log file each; a failing
# run prints its end.
fuzz="$build/fuzz"
fuzzers="envelope receive token clientversion chattext settingsjson migrationjson requesthead commands openid chatevents profiles vidoraframes whatsappevents hidreportdescriptor"
fuzzbuilt=$(date +%s)
fuzzfailed=""
# Each fuzzer runs in the background, as many at a time as there are cores; its result lands in
# <name>.status beside its log.
running=0
runfuzzer() { # name seconds [libFuzzer options...]
    local name=$1 seconds=$2 corpus="$fuzz/corpus/$1"
    shift 2
    (
        if "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$fuzz/$name-" "$@" "$corpus" >"$fuzz/$name.log" 2>&1; then
            echo "$seconds" >"$fuzz/$name.status"
        else
            echo "failed" >"$fuzz/$name.status"
        fi
    ) &
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
    fi
}
for name in $fuzzers; do
    rm -rf "${fuzz:?}/corpus/$name" "$fuzz/$name.status"
    mkdir -p "$fuzz/corpus/$name"
    if [ -d "tests/fuzz/corpus/$name" ]; then cp tests/fuzz/corpus/$name/* "$fuzz/corpus/$name/"; fi
done
# The legacy commands start from a few server messages of each kind (text form in the tree, encoded
# here).
for seed in tests/fuzz/commands_seeds/*.textproto; do
    protoc --encode=qv.proto.message.ServerMessage -Iproto proto/message.proto <"$seed" \
        >"$fuzz/corpus/commands/$(basename "$seed" .textproto)"
done
runfuzzer envelope 20
runfuzzer receive 20
runfuzzer token 15
for name in clientversion chattext settingsjson migrationjson requesthead; do
    runfuzzer "$name" 5 -max_len=512
done
runfuzzer commands 20
runfuzzer openid 5 -max_len=2048
runfuzzer chatevents 10 -max_len=4096
runfuzzer profiles 10 -max_len=4096
runfuzzer whatsappevents 8 -max_len=4096
runfuzzer vidoraframes 8 -max_len=4096
runfuzzer hidreportdescriptor 5 -max_len=1024
wait
for name in $fuzzers; do
    result=$(cat "$fuzz/$name.status" 2>/dev/null || echo "failed")
    if [ "$result" = "failed" ]; then
        tail -n 40 "$fuzz/$name.log"
        fuzzfailed="$fuzzfailed fuzz_$name"
        status=1
    fi
    echo "run-tests: fuzz_$name ran ${result/%[0-9]/& s}: $(grep -m1 -o 'Done [0-9]* runs' "$fuzz/$name.log" || echo 'no summary')"
done
echo "run-tests: fuzzing took $(($(date +%s) - fuzzbuilt)) s"

if [ -n "$ctestwhere" ]; then echo "run-tests: where the tests failed:"; echo "$ctestwhere"; fi
if [ -n "$ctestfailed" ]; then echo "run-tests: failed tests:$ctestfailed"; fi
if [ -n "$fuzzfailed" ]; then echo "run-tests: failed fuzzers:$fuzzfailed"; fi
exit $status
