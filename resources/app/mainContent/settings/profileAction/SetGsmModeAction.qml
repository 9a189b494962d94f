import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// GSM mode of the user's mobile telephones on or off.
ColumnLayout {
    id: fields

    property var action: null

    spacing: 8

    Switch {
        objectName: "gsmMode"
        text: qsTr("GSM mode")
        checked: fields.action ? fields.action.enabled : false
        onToggled: fields.action.enabled = checked
    }
}
