#!/usr/bin/env bash
# Fails when a program's run path (RUNPATH or RPATH) has an empty or a relative entry: the dynamic
# loader reads those against the working folder, and would load a library found there.
#   bash scripts/check-run-path.sh <program or library>...
set -euo pipefail
status=0
for file in "$@"; do
    path=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
    [ -n "$path" ] || continue
    bad=
    [[ "$path" == :* || "$path" == *: || "$path" == *::* ]] && bad=1
    IFS=: read -r -a entries <<<"$path"
    for entry in "${entries[@]}"; do
        [[ -z "$entry" || "$entry" == /* || "$entry" == '$ORIGIN'* ]] || bad=1
    done
    if [ -n "$bad" ]; then
        echo "$file: run path [$path] has an empty or relative entry"
        status=1
    fi
done
exit $status
