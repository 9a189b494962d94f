import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// The labels of a call or history entry as small chips ("name: value", or the name alone); hidden
// while there are none.
Flow {
    id: chips

    // A label list model (its roles displayName and value).
    property var labels: null

    spacing: 4
    visible: chipRepeater.count > 0

    Repeater {
        id: chipRepeater
        model: chips.labels
        delegate: Label {
            required property string displayName
            required property string value
            text: value !== "" ? displayName + ": " + value : displayName
            textFormat: Text.PlainText
            font.pointSize: QuveraTheme.fontSmaller
            padding: 2
            leftPadding: 6
            rightPadding: 6
            color: QuveraTheme.text1
            background: Rectangle { radius: 8; color: QuveraTheme.background2 }
        }
    }
}
