import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// GSM mode of the user's mobile telephones on or off.
ColumnLayout {
    id: fields

    property ProfileSetGsmModeAction action: null

    spacing: 8

    Switch {
        objectName: "gsmMode"
        text: qsTr("GSM mode")
        checked: fields.action ? fields.action.enabled : false
        onToggled: fields.action.enabled = checked
    }
}
