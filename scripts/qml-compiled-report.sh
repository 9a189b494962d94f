#!/usr/bin/env bash
# Reports how many of the views' bindings and functions the QML compiler compiles to C++ and how
# many it leaves to the interpreter, and fails if the compiler cannot resolve a view's types.
#   scripts/qml-compiled-report.sh <build dir> [--check]
# Runs qmlcachegen on every view exactly as the build does (the build's own command lines, read
# from ninja; in a build that keeps byte code only, without --only-bytecode) with its compiler's
# log on, and counts what it tried ("Compiling binding/function") and what it gave up on
# ("Compilation failed"), per reason. A view whose types it cannot resolve (an import it does not
# find, a type it does not know) it compiles to byte code only and without a word unless its log is
# on, so such views are listed and, with --check, fail the run.
set -euo pipefail
build=${1:?build dir}
check=${2:-}
targets=$(ninja -C "$build" -t targets all | grep -oE '^resources/\.rcc/qmlcache/[^:]*_qml\.cpp' || true)
if [ -z "$targets" ]; then
    echo "qml-compiled-report: no qmlcachegen outputs in $build" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
i=0
for target in $targets; do
    i=$((i + 1))
    # The last command of the target is the qmlcachegen call (after making its folder).
    command=$(ninja -C "$build" -t commands "$target" | tail -1)
    command=${command//--only-bytecode/}
    command=$(sed -E "s#-o [^ ]*_qml\\.cpp#-o $work/$i/view_qml.cpp#" <<<"$command")
    mkdir -p "$work/$i"
    printf '%s\n' "$command" >"$work/$i/command"
done
find "$work" -name command -print0 \
    | QT_LOGGING_RULES="qt.qml.compiler.aot.debug=true" xargs -0 -P "$(nproc)" -I{} \
        sh -c 'bash "$1" >"${1%/command}/log" 2>&1 || echo "qmlcachegen failed" >>"${1%/command}/log"' _ {}
cat "$work"/*/log >"$work/all.log"
tried=$(grep -cE '^qt\.qml\.compiler\.aot: Compiling (binding|function)' "$work/all.log" || true)
failed=$(grep -c '^qt\.qml\.compiler\.aot: Compilation failed' "$work/all.log" || true)
compiled=$((tried - failed))
unresolved=$(grep -lE 'was not found|is used but it is not resolved|qmlcachegen failed' "$work"/*/log || true)
if ((tried == 0)); then
    echo "qml-compiled-report: the compiler tried no binding or function" >&2
    exit 1
fi
percent=$(awk -v c="$compiled" -v t="$tried" 'BEGIN { printf "%.1f", 100 * c / t }')
echo "QML compiler: $compiled of $tried bindings and functions compiled to C++ ($percent%), $failed left to the interpreter"
if ((failed > 0)); then
    echo "-- what kept them in the interpreter (most frequent first)"
    sed -nE 's/^qt\.qml\.compiler\.aot: Compilation failed: "[^"]*: warning: (.*)"$/\1/p' "$work/all.log" \
        | sed -E 's/\\"/"/g; s/\(component in [^)]*\)/(component)/g; s/"[^"]*"/"…"/g; s/name [A-Za-z_][A-Za-z0-9_]*/name …/g' \
        | sort | uniq -c | sort -rn | head -15 || true
fi
# Qt 6.4's compiler sometimes reads a property of an object held in a local variable as if the
# object were a value (a value lookup on a pointer type): the code it makes reads the wrong memory
# and crashes at run time. Such a view reads the object through its property instead of a local.
miscompiled=$(grep -lE 'initGetValueLookup\([0-9]+, \[\]\(\) \{ static const auto t = QMetaType::fromName\("[^"]*\*"\)' \
    "$work"/*/view_qml.cpp 2>/dev/null || true)
if [ -n "$miscompiled" ]; then
    echo "-- views whose compiled code reads an object as a value (crashes when it runs):"
    for file in $miscompiled; do
        echo "   $(grep -oE '[^ ]+\.qml$' "${file%/view_qml.cpp}/command")"
    done
fi
# The same compiler drops an assignment to a computed member (object[name] = value) from the code
# it makes, without a word: views write such properties through PropertyWriter.write().
computed=$(grep -nE '\[[^]]+\] *= *[^=]' $(grep -ohE '[^ ]+\.qml$' "$work"/*/command) | grep -vE '^[^:]+:[0-9]+: *//' || true)
if [ -n "$computed" ]; then
    echo "-- assignments to a computed member, which the compiled code drops:"
    sed 's/^/   /' <<<"$computed"
fi
if [ -n "$unresolved" ]; then
    echo "-- views the compiler could not resolve, compiled to byte code only:"
    for log in $unresolved; do
        file=$(grep -oE '[^ ]+\.qml$' "${log%/log}/command")
        echo "   $file: $(grep -m1 -E 'was not found|is used but it is not resolved|qmlcachegen failed' "$log")"
    done
fi
if [ "$check" = "--check" ] && [ -n "$unresolved$miscompiled$computed" ]; then
    exit 1
fi
exit 0
