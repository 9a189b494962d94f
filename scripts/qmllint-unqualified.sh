#!/usr/bin/env bash
# Lints the views as check_qmllint does, but with unqualified access checked, and prints how many
# warnings there are: in all, per kind and per unqualified name (the names still reached as
# root-context properties instead of through an import).
#   scripts/qmllint-unqualified.sh [build dir]   (default: the test build)
set -euo pipefail
build=${1:-/root/.cache/quvera-tests/build}
qmllint=$(command -v qmllint || echo /usr/lib/qt6/bin/qmllint)
views=$(sed -n 's/^QV_QML_VIEWS:INTERNAL=//p' "$build/CMakeCache.txt" | tr ';' '\n' | sort -u)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# shellcheck disable=SC2086
"$qmllint" -I "$build/qml" $views >"$out" 2>&1 || true
total=$(grep -c '^Warning:' "$out" || true)
echo "warnings: $total"
echo "-- per kind"
grep '^Warning:' "$out" | sed -E 's/^Warning: [^:]+:[0-9]+:[0-9]+: //' \
    | sed -E 's/"[^"]*"/"…"/g' | sort | uniq -c | sort -rn | head -40
echo "-- unqualified names"
# The name is on the source line qmllint quotes after the warning, under the caret.
awk '/^Warning: .*Unqualified access/ { pos = $0; sub(/^Warning: [^:]+:[0-9]+:/, "", pos); sub(/:.*/, "", pos);
        getline src; print substr(src, pos) }' "$out" \
    | grep -oE '^[A-Za-z_][A-Za-z0-9_]*' | sort | uniq -c | sort -rn
