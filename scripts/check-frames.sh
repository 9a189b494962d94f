#!/usr/bin/env bash
# The frame-timer check: the client at scale (the simulator's demo data set with 10,000 contacts
# and 100,000 chat messages) signs in, synchronises and starts warm, while its user script
# (benchmarks/startup_probe.qml) times the GUI thread's event-loop turns with a 16 ms timer. Prints
# the start-up benchmark's scale figures and fails when a turn took over 50 ms. Builds like
# scripts/run-benchmarks.sh (QV_BENCH_BUILD_DIR picks the tree) and, without DISPLAY, runs the
# programs under an Xvfb of its own. Runs as root (the simulator names its host in /etc/hosts).
#   bash scripts/check-frames.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

build=${QV_BENCH_BUILD_DIR:-$root/build-bench}
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-${HOME:-/root}/.cache}/ccache}
export CCACHE_BASEDIR=$root
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)" --target bench_startup

out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$build/benchmarks/bench_startup" --benchmark_filter='/scale$' | tee "$out"
summary=$(grep '^startup scale:' "$out") || { echo "check-frames: no figures" >&2; exit 1; }
# "N over 50 ms" for the warm start and for the first sign-in.
over=$(grep -o '[0-9]* over 50 ms' <<<"$summary" | awk '{ n += $1 } END { print n + 0 }')
if [ "$over" -gt 0 ]; then
    echo "check-frames: $over GUI-thread turns took over 50 ms" >&2
    exit 1
fi
echo "check-frames: no GUI-thread turn over 50 ms"
