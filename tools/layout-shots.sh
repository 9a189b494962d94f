#!/usr/bin/env bash
# Writes a screenshot of every view that the layout test (tst_layoutcheck) visits, at 1920x1080 and
# at 1280x720, for a person to look at: the built client against the PBX simulator's demo data,
# each size on an X server of its own. It builds the test and the client in the test command's
# build (scripts/run-tests.sh, which must have configured it once) and writes the screenshots
# (<size>-<view>.png) and the client's logs into the folder given (default: layout-shots).
#   bash tools/layout-shots.sh [folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-layout-shots}" && cd "${1:-layout-shots}" && pwd)
cache=${XDG_CACHE_HOME:-${HOME:-/root}/.cache}
build=${QV_TEST_BUILD_DIR:-$cache/quvera-tests/build}
if [ ! -f "$build/build.ninja" ]; then
    echo "layout-shots: no test build in $build; run bash scripts/run-tests.sh once (or set QV_TEST_BUILD_DIR)" >&2
    exit 2
fi
if [ -z "${QV_TEST_BUILD_DIR:-}" ] && [ -f "$build/.clone" ] && [ "$(cat "$build/.clone")" != "$root" ]; then
    echo "layout-shots: $build is the build of $(cat "$build/.clone"); run bash scripts/run-tests.sh here first" >&2
    exit 2
fi
cmake --build "$build" --target tst_layoutcheck quveraClient pbx-simulator
cd "$build"
# The faults the walk finds show in the test's output; the screenshots are written either way.
status=0
QV_SCREENSHOT_DIR=$out ctest --output-on-failure -R '^tst_layoutcheck$' || status=$?
echo "layout-shots: $(find "$out" -name '*.png' | wc -l) screenshots in $out"
exit "$status"
