#!/usr/bin/env bash
# Builds the benchmark programs in a release build of their own (with debug information, no
# sanitizers) and runs them, each printing its figures beside its bare ceiling.
#   bash scripts/run-benchmarks.sh [benchmark names...]     (default: every bench_* program)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

build=${QV_BENCH_BUILD_DIR:-$root/build-bench}
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-${HOME:-/root}/.cache}/ccache}
export CCACHE_BASEDIR=$root
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)"

# Without a display the programs run offscreen, as the tests do.
if [ -z "${DISPLAY:-}" ]; then export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}; fi
names=("$@")
if ((${#names[@]} == 0)); then
    mapfile -t names < <(find "$build/benchmarks" -maxdepth 1 -type f -executable -name 'bench_*' \
        ! -name '*_probe_*' ! -name '*_yardstick' -printf '%f\n' | sort)
fi
status=0
for name in "${names[@]}"; do
    echo "run-benchmarks: $name"
    "$build/benchmarks/$name" || status=1
done
exit $status
