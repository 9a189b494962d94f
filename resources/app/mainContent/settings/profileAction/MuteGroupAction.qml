import QtQuick
import QtQuick.Layouts
import net.quvera.shell

// The group of the action, or all groups.
ColumnLayout {
    id: fields

    property ProfileNamedTargetAction action: null

    spacing: 10

    RosterChoice {
        Layout.fillWidth: true
        action: fields.action
        title: qsTr("Mute")
        allText: qsTr("All groups")
        choices: ProfileController.groupChoices()
    }
}
