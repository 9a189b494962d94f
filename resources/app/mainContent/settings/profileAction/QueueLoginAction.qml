import QtQuick
import QtQuick.Layouts
import net.quvera.shell

// The team of the action, or all teams.
ColumnLayout {
    id: fields

    property ProfileNamedTargetAction action: null

    spacing: 10

    RosterChoice {
        Layout.fillWidth: true
        action: fields.action
        title: qsTr("Login to")
        allText: qsTr("All teams")
        choices: ProfileController.teamChoices()
    }
}
