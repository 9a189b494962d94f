#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says; lists the files that
# are not. `scripts/check-format.sh --fix` formats them in place.
#   scripts/check-format.sh [--fix]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$format" ]; then
    echo "check-format: clang-format not found (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h' ':!:resources/vidora/**')
else
    mapfile -t files < <(find . -path ./resources/vidora -prune -o \( -name '*.cpp' -o -name '*.h' \) -print \
        | grep -v '/build' | sed 's|^\./||')
fi
if [ "${1:-}" = "--fix" ]; then
    "$format" -i "${files[@]}"
    exit 0
fi
mapfile -t bad < <(printf '%s\0' "${files[@]}" | xargs -0 -n 100 -P "$(nproc)" "$format" --dry-run 2>&1 \
    | sed -nE 's/^(.+):[0-9]+:[0-9]+: (warning|error): .*/\1/p' | sort -u)
if ((${#bad[@]})); then
    echo "check-format: ${#bad[@]} file(s) differ from .clang-format (scripts/check-format.sh --fix):"
    printf '  %s\n' "${bad[@]}"
    exit 1
fi
echo "check-format: ${#files[@]} files formatted"
