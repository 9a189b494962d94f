#!/usr/bin/env bash
# Checks that every source file includes only headers of its own layer and of the layers below it
# that it may use, that no folder includes its way back to itself (scripts/check-folder-cycles.py)
# that the ui layer neither includes the protobuf schema nor makes the server's dispatchers (it
# goes through the services' data types and requests), and that no logging category is defined
# twice. Prints each fault as
# "file:line: ..." and exits with 1 when there is one.
#   bash scripts/check-layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

folders=()
for folder in proto util platform cmd data migration sipstack service engine ui desktop-app \
    tools/pbx-simulator yealink-adapter; do
    [ -d "$folder" ] && folders+=("$folder")
done

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${folders[@]}" |
    awk '
    # The layer of a path by its folder (the table of README.md); empty outside the layers.
    function layer(path) {
        if (path ~ /\.pb\.h$/ || path ~ /^proto\//) return "proto"
        if (path ~ /^util\//) return "util"
        if (path ~ /^platform\//) return "platform"
        if (path ~ /^cmd\//) return "cmd"
        if (path ~ /^data\//) return "data"
        if (path ~ /^(migration|service\/store)\//) return "store"
        if (path ~ /^sipstack\//) return "sipstack"
        if (path ~ /^(service|engine)\//) return "service"
        if (path ~ /^ui\//) return "ui"
        if (path ~ /^desktop-app\//) return "app"
        if (path ~ /^tools\/pbx-simulator\//) return "pbxsim"
        if (path ~ /^yealink-adapter\//) return "adapter"
        return ""
    }
    BEGIN {
        # What each layer may include besides itself.
        may["proto"] = ""
        may["util"] = "proto"
        may["platform"] = "util proto"
        may["cmd"] = "util proto"
        may["data"] = "cmd util proto"
        may["store"] = "data cmd util proto"
        may["sipstack"] = "util"
        may["service"] = "store sipstack platform data cmd util proto"
        may["ui"] = "service store sipstack platform data cmd util"
        may["app"] = "ui service store sipstack platform data cmd util proto"
        may["pbxsim"] = "util proto"
        may["adapter"] = "platform util proto"
    }
    {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        text = substr(rest, length(line) + 2)
        if (!match(text, /[<"][^>"]+[>"]/)) next
        header = substr(text, RSTART + 1, RLENGTH - 2)
        from = layer(file); to = layer(header)
        if (from == "ui" && header ~ /^service\/connection\/[A-Za-z]*Dispatcher\.h$/) {
            printf "%s:%s: the ui layer may not make a server dispatcher (%s)\n", file, line, header
            faults++
        }
        if (from == "" || to == "" || from == to) next
        if ((" " may[from] " ") !~ (" " to " ")) {
            printf "%s:%s: the %s layer may not include %s (%s layer)\n", file, line, from, header, to
            faults++
        }
    }
    END { exit faults > 0 }
    ' || status=1

# Each logging category is defined once: one name, one function.
definitions=$(grep -rhoE --include='*.cpp' 'Q_LOGGING_CATEGORY\([A-Za-z0-9_]+,[[:space:]]*"[^"]*"' "${folders[@]}" || true)
for twice in $(sed -E 's/.*"([^"]*)"$/\1/' <<<"$definitions" | sort | uniq -d) \
    $(sed -E 's/Q_LOGGING_CATEGORY\(([A-Za-z0-9_]+),.*/\1/' <<<"$definitions" | sort | uniq -d); do
    grep -rnE --include='*.cpp' "Q_LOGGING_CATEGORY\((${twice},|[A-Za-z0-9_]+,[[:space:]]*\"${twice}\")" "${folders[@]}" |
        sed "s/\$/: logging category ${twice} defined more than once/"
    status=1
done

# No circle of folders: what a folder includes never includes it back.
python3 scripts/check-folder-cycles.py . || status=1

if [ "${status:-0}" -ne 0 ]; then
    exit 1
fi
echo "check-layers: every include keeps to its layer and no folder circle"
