#!/usr/bin/env bash
# Reports how many of the views' bindings and functions the QML compiler compiled to C++ and how
# many it left to the interpreter, in a build that compiles the views natively (QV_QML_NATIVE=ON,
# the default of a release build).
#   scripts/qml-compiled-report.sh <build dir> [qmllint]
# Compiled: the entries of the aotBuiltFunctions tables in the C++ that qmlcachegen wrote for each
# view. Left to the interpreter: what the same compiler, run by qmllint's compiler check, says it
# could not compile ("Could not compile binding/function ..."), per reason.
set -euo pipefail
build=${1:?build dir}
qmllint=${2:-$(command -v qmllint || echo /usr/lib/qt6/bin/qmllint)}
cache="$build/resources/.rcc/qmlcache"
if [ ! -d "$cache" ]; then
    echo "qml-compiled-report: no qmlcachegen output under $cache" >&2
    exit 1
fi
compiled=0
while IFS= read -r -d '' file; do
    # One entry per compiled binding or function ("{ <index>, QMetaType::fromType<...>(), ..."),
    # the table closed by a { 0, void, nullptr } entry.
    n=$(grep -oE '\{ [0-9]+, QMetaType::fromType<' "$file" | wc -l)
    end=$(grep -cF '{ 0, QMetaType::fromType<void>(), {}, nullptr }' "$file" || true)
    compiled=$((compiled + n - end))
done < <(find "$cache" -name '*_qml.cpp' -print0)
views=$(sed -n 's/^QV_QML_VIEWS:INTERNAL=//p' "$build/CMakeCache.txt" | tr ';' '\n' | sort -u)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# shellcheck disable=SC2086
"$qmllint" -I "$build/qml" --compiler info $views >"$out" 2>&1 || true
left=$(grep -c '^Info: .*Could not compile' "$out" || true)
total=$((compiled + left))
if ((total == 0)); then
    echo "qml-compiled-report: no bindings or functions found" >&2
    exit 1
fi
percent=$(awk -v c="$compiled" -v t="$total" 'BEGIN { printf "%.1f", 100 * c / t }')
echo "QML compiler: $compiled of $total bindings and functions compiled to C++ ($percent%), $left left to the interpreter"
if ((left > 0)); then
    echo "-- what kept them in the interpreter (most frequent first)"
    grep '^Info: .*Could not compile' "$out" | sed -E 's/^Info: [^:]+:[0-9]+:[0-9]+: Could not compile (binding|function) for [^:]+: //' \
        | sed -E 's/"[^"]*"/"…"/g; s/name [A-Za-z_][A-Za-z0-9_]*/name …/g' | sort | uniq -c | sort -rn | head -15 || true
fi
