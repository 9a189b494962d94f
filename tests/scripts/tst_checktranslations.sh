#!/usr/bin/env bash
# scripts/check-translations.py on a small tree of its own: a complete language passes only when its
# file is up to date with the sources and every entry is finished; a language that is not complete
# may be unfinished and behind the sources; any translation that drops or changes a placeholder or
# a shortcut fails, in either.
#   bash tst_checktranslations.sh <path of check-translations.py> <path of lupdate>
set -euo pipefail
check=$1
lupdate=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src" "$tree/tr"

fail() {
    echo "FAIL: $*"
    exit 1
}

cat >"$tree/src/Sample.qml" <<'QML'
import QtQuick
Item {
    property int count: 2
    property string call: qsTr("Call %1").arg("Anna")
    property string save: qsTr("&Save")
    property string unread: qsTr("%n message(s)", "", count)
}
QML
echo "$tree/src/Sample.qml" >"$tree/sources.lst"

# ts <language> <Call %1> <&Save> <plural forms...>: a finished file of the sample's three texts.
ts() {
    local language=$1 call=$2 save=$3
    shift 3
    {
        printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
        printf '<TS version="2.1" language="%s" sourcelanguage="en">\n<context>\n    <name>Sample</name>\n' "$language"
        if [ "$language" != en ]; then
            printf '    <message>\n        <source>Call %%1</source>\n        <translation>%s</translation>\n    </message>\n' "$call"
            printf '    <message>\n        <source>&amp;Save</source>\n        <translation>%s</translation>\n    </message>\n' "$save"
        fi
        printf '    <message numerus="yes">\n        <source>%%n message(s)</source>\n        <translation>\n'
        for form in "$@"; do
            printf '            <numerusform>%s</numerusform>\n' "$form"
        done
        printf '        </translation>\n    </message>\n</context>\n</TS>\n'
    } >"$tree/tr/client_$language.ts"
}

good() {
    printf '# the finished ones\nen\nde\n' >"$tree/tr/complete-languages.txt"
    ts en "" "" "%n message" "%n messages"
    ts de "%1 anrufen" "&amp;Speichern" "%n Nachricht" "%n Nachrichten"
    ts fr "Appeler %1" "&amp;Enregistrer" "%n message" "%n messages"
}

run() {
    python3 "$check" --lupdate "$lupdate" --sources "$tree/sources.lst" --translations "$tree/tr" \
        --languages "de;en;fr" --option=-locations --option=none --option=-no-obsolete >"$tree/out" 2>&1
}

# expect_fault <what> <text of the fault line>: the check fails and names the fault.
expect_fault() {
    if run; then
        cat "$tree/out"
        fail "$1: passed"
    fi
    grep -q -- "$2" "$tree/out" || { cat "$tree/out"; fail "$1: no line with \"$2\""; }
}

good
run || { cat "$tree/out"; fail "complete and up-to-date translations do not pass"; }

# A language that is not complete may lag behind: unfinished, and without a text of the sources.
good
sed -i 's|<translation>Appeler %1</translation>|<translation type="unfinished"></translation>|' "$tree/tr/client_fr.ts"
sed -i 's|&amp;Save|\&amp;Store|' "$tree/tr/client_fr.ts"
run || { cat "$tree/out"; fail "an unfinished language that is not complete fails"; }

good
sed -i 's|<translation>%1 anrufen</translation>|<translation type="unfinished"></translation>|' "$tree/tr/client_de.ts"
expect_fault "unfinished entry of a complete language" 'de: unfinished Sample: "Call %1"'

good
sed -i 's|<numerusform>%n Nachrichten</numerusform>|<numerusform></numerusform>|' "$tree/tr/client_de.ts"
expect_fault "plural form missing in a complete language" 'de: unfinished Sample: "%n message(s)"'

good
sed -i 's|&amp;Save|\&amp;Store|' "$tree/tr/client_de.ts"
expect_fault "entry gone from the sources" 'de: vanished Sample: "&Store"'
grep -q 'de: missing Sample: "&Save"' "$tree/out" || { cat "$tree/out"; fail "the new text is not named missing"; }

good
sed -i 's|<translation>%1 anrufen</translation>|<translation type="vanished">%1 anrufen</translation>|' "$tree/tr/client_de.ts"
expect_fault "entry marked vanished" 'de: vanished Sample: "Call %1"'

good
ts en "" "" "" ""
expect_fault "English without its plural forms" 'en: unfinished Sample: "%n message(s)"'

# Placeholders and shortcuts, also in a language that is not complete.
good
sed -i 's|Appeler %1|Appeler %2|' "$tree/tr/client_fr.ts"
expect_fault "changed placeholder" "fr: Sample: \"Call %1\": the translation \"Appeler %2\" has the placeholders"

good
sed -i 's|<numerusform>%n Nachrichten</numerusform>|<numerusform>Nachrichten</numerusform>|' "$tree/tr/client_de.ts"
expect_fault "dropped %n" 'the translation "Nachrichten" has the placeholders \[\] instead of \[.%n.\]'

good
sed -i 's|&amp;Enregistrer|Enregistrer|' "$tree/tr/client_fr.ts"
expect_fault "dropped shortcut" 'the translation "Enregistrer" has 0 shortcut(s)'

good
sed -i 's|%1 anrufen|%1 \&amp;anrufen|' "$tree/tr/client_de.ts"
expect_fault "added shortcut" 'the translation "%1 &anrufen" has 1 shortcut(s) (&x) where its source has 0'

# The list of complete languages names only shipped languages, English among them.
good
printf 'de\n' >"$tree/tr/complete-languages.txt"
expect_fault "English not complete" "must name en"
good
printf 'en\npt\n' >"$tree/tr/complete-languages.txt"
expect_fault "a language that is not shipped" "names pt, which the client does not ship"

echo "PASS"
