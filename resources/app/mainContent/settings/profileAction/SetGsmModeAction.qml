import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// GSM mode of the user's mobile telephones on or off.
RowLayout {
    id: fields

    property var action: null

    spacing: 8

    Switch {
        objectName: "gsmMode"
        checked: fields.action ? fields.action.enabled : false
        onToggled: fields.action.enabled = checked
    }
    Label {
        text: qsTr("GSM mode")
        color: QuveraTheme.text1
    }
}
