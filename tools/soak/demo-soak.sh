#!/usr/bin/env bash
# A long run of the README's demo (scripts/run-client.sh) in the test command's sanitizer build
# (clang, AddressSanitizer and UndefinedBehaviorSanitizer): one client start after another on the
# same user directory, each with one of the simulator's call scenarios (PBXSIM_CALLS, all of them
# in turn), driven by the user script tools/soak/Soak.qml (calls accepted, held, hung up, picked
# up; chats with texts and files; settings pages and views opened and closed). Twice in each round
# the simulator drops the client's connection (SIGUSR1), so that the client reconnects (and the
# scenario's calls come again). A round ends with SIGTERM to the client. The run fails when a
# client ends on its own or with a failure, or when a sanitizer reports; the reports and each
# round's log (with the script's "Soak:" steps) are in .run/soak.
#   bash tools/soak/demo-soak.sh [minutes (default 15)] [seconds per round (default 100)]
# It builds what the demo runs in the test command's build (scripts/run-tests.sh, which must have
# configured it once; QV_TEST_BUILD_DIR chooses another) and needs no display (it starts Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
minutes=${1:-15}
roundSeconds=${2:-100}
cache=${XDG_CACHE_HOME:-${HOME:-/root}/.cache}
build=${QV_TEST_BUILD_DIR:-$cache/quvera-tests/build}
if [ ! -f "$build/build.ninja" ]; then
    echo "demo-soak: no test build in $build; run bash scripts/run-tests.sh once (or set QV_TEST_BUILD_DIR)" >&2
    exit 2
fi
cmake --build "$build" --target quveraClient quveraClientYealinkAdapter quvera-yealink-scripted pbx-simulator \
    sip-farend qv_sipstack_linphone

out="$root/.run/soak"
rm -rf "$out"
mkdir -p "$out"
userdir="$out/client"

xvfb=
run=
cleanup() {
    if [ -n "$run" ]; then kill "$run" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    display=:$((50 + RANDOM % 40))
    Xvfb "$display" -screen 0 1440x900x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
    xvfb=$!
    export DISPLAY=$display
    for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
# The fake browser allows the first sign-in (a display is there, so run-client.sh would not use it).
export QV_FAKE_BROWSER=1
# Every sanitizer report into a file per process (the client, the Yealink helper, the simulator);
# leaks are not the soak's matter (the test command checks them).
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:log_path=$out/asan"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$out/ubsan"
export QV_RUN_BUILT=1 QV_BUILD_DIR="$build" QV_RUN_USER_DIR="$userdir"

scenarios=(incoming held waiting conference doorbell softphone pickup)
end=$(($(date +%s) + minutes * 60))
round=0
failed=0
while [ "$(date +%s)" -lt "$end" ] && [ "$failed" = 0 ]; do
    scenario=${scenarios[$((round % ${#scenarios[@]}))]}
    round=$((round + 1))
    log="$out/round-$round-$scenario.log"
    echo "demo-soak: round $round, PBXSIM_CALLS=$scenario"
    rm -f "$root/.run/pbx-simulator.pid"
    PBXSIM_CALLS=$scenario bash "$root/scripts/run-client.sh" --script "$root/tools/soak/Soak.qml" > "$log" 2>&1 &
    run=$!
    started=$(date +%s)
    drops=0
    while kill -0 "$run" 2>/dev/null; do
        elapsed=$(($(date +%s) - started))
        [ "$elapsed" -ge "$roundSeconds" ] && break
        # The connection drops a third and two thirds into the round.
        if [ "$drops" -lt 2 ] && [ "$elapsed" -ge $(((drops + 1) * roundSeconds / 3)) ]; then
            drops=$((drops + 1))
            if [ -s "$root/.run/pbx-simulator.pid" ]; then
                echo "demo-soak: dropping the connection ($drops)" | tee -a "$log"
                kill -USR1 "$(cat "$root/.run/pbx-simulator.pid")" 2>/dev/null || true
            fi
        fi
        sleep 1
    done
    status=0
    if kill -0 "$run" 2>/dev/null; then
        # The round's end: the client (run-client.sh's child) is asked to quit.
        client=$(pgrep -P "$run" -x quveraClient || true)
        if [ -n "$client" ]; then kill -TERM "$client"; fi
        for _ in $(seq 1 300); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$run" 2>/dev/null; then
            echo "demo-soak: the client did not quit within 30 s of SIGTERM" | tee -a "$log"
            if [ -n "$client" ]; then kill -KILL "$client" 2>/dev/null || true; fi
            failed=1
        fi
        wait "$run" || status=$?
    else
        wait "$run" || status=$?
        echo "demo-soak: the client ended on its own after $(($(date +%s) - started)) s (exit $status)" | tee -a "$log"
        failed=1
    fi
    run=
    if [ "$status" != 0 ]; then
        echo "demo-soak: round $round ended with exit status $status" | tee -a "$log"
        failed=1
    fi
    cp "$root/.run/pbx-simulator.log" "$out/round-$round-simulator.log" 2>/dev/null || true
    if ls "$out"/asan.* "$out"/ubsan.* >/dev/null 2>&1 || grep -q "runtime error:\|ERROR: AddressSanitizer" "$log"; then
        echo "demo-soak: a sanitizer reported in round $round" | tee -a "$log"
        failed=1
    fi
    echo "demo-soak: round $round: $(grep -c 'Soak: ' "$log" || true) steps, $(grep -c 'Soak: accept' "$log" || true) accepts"
done
if [ "$failed" != 0 ]; then
    echo "demo-soak: FAILED in round $round ($scenario); its log: $log"
    for report in "$out"/asan.* "$out"/ubsan.*; do
        [ -e "$report" ] && { echo "== $report"; head -n 60 "$report"; }
    done
    grep "Soak: " "$log" | tail -n 15 || true
    exit 1
fi
echo "demo-soak: $round rounds without a crash or a sanitizer report"
