#!/usr/bin/env bash
# scripts/check-qml-text.py on a small tree of its own: it passes literal texts, plain-text formats,
# controls with their own contentItem and marked exceptions, and names each text item, control,
# attached tooltip and combo box that would show a bound text through Qt Quick's AutoText.
#   bash tst_checkqmltext.sh <path of check-qml-text.py>
set -euo pipefail
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/app/roster" "$tree/shared"

fail() {
    echo "FAIL: $*"
    exit 1
}

cat >"$tree/app/roster/Row.qml" <<'QML'
import QtQuick
import QtQuick.Controls

Item {
    property var entry: null
    readonly property string caption: entry ? entry.fullName : ""

    Label { text: qsTr("Contacts"); color: "red" }
    Label { text: "quvera" }
    Label { text: 12 }
    Label {
        text: entry && entry.busy ? qsTr("Busy")
                                  : qsTr("Free")
    }
    Label {
        text: qsTr("%n unread", "", entry ? entry.unread : 0)
    }
    Label {
        text: entry ? entry.fullName : ""
        textFormat: Text.PlainText
    }
    Text { text: entry.statusText; textFormat: Text.PlainText }
    Label {
        text: "<a href=\"#\">" + qsTr("Reset") + "</a>"
        textFormat: Text.StyledText
    }
    Label {
        text: entry.title // qml-text: literal
    }
    Button { text: qsTr("Call") }
    Button {
        id: chip
        text: entry.label
        contentItem: Text { text: chip.text; textFormat: Text.PlainText }
    }
    ToolButton {
        ToolTip.visible: hovered
        ToolTip.text: entry.busy ? qsTr("Busy") : qsTr("Free")
    }
    ComboBox { model: [qsTr("by name"), qsTr("by number")] }
    ComboBox {
        model: entry.labels
        delegate: ItemDelegate {
            id: choice
            text: modelData
            contentItem: Text { text: choice.text; textFormat: Text.PlainText }
        }
    }
    function describe() {
        return { text: entry.fullName };
    }
    Component.onCompleted: {
        const label = { text: entry.fullName };
    }
}
QML
output=$(python3 "$1" "$tree") || fail "a clean tree is refused: $output"

# Each way a bound text reaches the style's AutoText.
cat >"$tree/shared/Bad.qml" <<'QML'
import QtQuick
import QtQuick.Controls

Column {
    property var entry: null
    Label {
        text: entry.fullName
    }
    Text { text: entry.statusText; color: "red" }
    TextEdit {
        text: entry
            ? entry.note : ""
    }
    Label {
        text: qsTr("Connect with %1").arg(entry.fullName)
    }
    Label {
        text: entry.busy ? qsTr("Busy") : entry.statusText
    }
    Switch { text: entry.teamName }
    ListView {
        delegate: ItemDelegate {
            text: modelData
        }
    }
    ToolButton {
        ToolTip.text: qsTr("Connect with %1").arg(entry.fullName)
    }
    ComboBox {
        model: entry.phonebooks
        textRole: "title"
    }
    Label {
        // qml-text: literal
        text: entry.fullName
    }
}
QML
status=0
output=$(python3 "$1" "$tree") || status=$?
[ "$status" -eq 1 ] || fail "exit status $status for bound texts without a format: $output"
for expected in \
    "shared/Bad.qml:7: Label shows a bound text without a textFormat" \
    "shared/Bad.qml:9: Text shows a bound text without a textFormat" \
    "shared/Bad.qml:11: TextEdit shows a bound text without a textFormat" \
    "shared/Bad.qml:15: Label shows a bound text without a textFormat" \
    "shared/Bad.qml:18: Label shows a bound text without a textFormat" \
    "shared/Bad.qml:20: Switch shows a bound text through its style's label" \
    "shared/Bad.qml:23: ItemDelegate shows a bound text through its style's label" \
    "shared/Bad.qml:27: ToolTip.text is bound to a text that is not a literal" \
    "shared/Bad.qml:30: ComboBox shows a model that is not a literal list" \
    "shared/Bad.qml:35: Label shows a bound text without a textFormat"; do
    grep -qF "$expected" <<<"$output" || fail "missing \"$expected\" in: $output"
done
[ "$(grep -c '^.*Bad.qml:' <<<"$output")" -eq 10 ] || fail "other faults than expected: $output"
grep -q "Row.qml" <<<"$output" && fail "the clean file is named: $output"
echo "PASS"
