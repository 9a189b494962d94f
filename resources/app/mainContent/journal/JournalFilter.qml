import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The switches of a call-history list: the kind, outcome and direction of the calls, system calls,
// WhatsApp conversations and, for the user's own list, the teams whose calls it shows.
ColumnLayout {
    id: journalFilter

    // The user's list (SqlJournal) or a team's list (TeamSqlJournal).
    required property AbstractSqlJournal journal
    // Only the user's list has a team filter.
    readonly property SqlJournal ownJournal: journal as SqlJournal
    readonly property var teams: ownJournal ? ownJournal.journalFilterModel : null

    spacing: 4

    function teamSwitchAdded(teamSwitch: TeamSwitch) {
        teamSwitch.teamToggled.connect((teamId, checked) => journalFilter.ownJournal.updateTeamEntry(teamId, checked));
    }

    // A team's switch: whether the list shows the team's calls.
    component TeamSwitch: Switch {
        id: teamSwitch
        signal teamToggled(string teamId, bool checked)
        required property string teamName
        required property string teamId
        required property bool teamChecked
        text: teamName
        // A team's name comes from the PBX: shown as it is, never as HTML.
        contentItem: Text {
            leftPadding: teamSwitch.indicator && !teamSwitch.mirrored ? teamSwitch.indicator.width + teamSwitch.spacing : 0
            rightPadding: teamSwitch.indicator && teamSwitch.mirrored ? teamSwitch.indicator.width + teamSwitch.spacing : 0
            text: teamSwitch.text
            textFormat: Text.PlainText
            font: teamSwitch.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            opacity: enabled ? 1.0 : 0.2
            color: teamSwitch.Universal.foreground
        }
        checked: teamChecked
        onToggled: teamToggled(teamId, checked)
    }

    // Each choice under its caption, the three side by side.
    GridLayout {
        Layout.fillWidth: true
        columns: 3
        rowSpacing: 2
        columnSpacing: 8

        Label {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTr("Internal / external")
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTr("Outcome")
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTr("Direction")
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
            elide: Text.ElideRight
        }
        ComboBox {
            objectName: "typeFilter"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            model: [qsTr("Internal"), qsTr("External"), qsTr("Both")]
            currentIndex: journalFilter.journal ? Math.min(journalFilter.journal.typeIndex, 2) : 2
            onActivated: journalFilter.journal.typeIndex = currentIndex
        }
        ComboBox {
            objectName: "outcomeFilter"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            model: [qsTr("Accepted"), qsTr("Missed"), qsTr("All")]
            currentIndex: journalFilter.journal ? Math.min(journalFilter.journal.outcomeIndex, 2) : 2
            onActivated: journalFilter.journal.outcomeIndex = currentIndex
        }
        ComboBox {
            objectName: "directionFilter"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            model: [qsTr("Incoming"), qsTr("Outgoing"), qsTr("Both")]
            currentIndex: journalFilter.journal ? Math.min(journalFilter.journal.directionIndex, 2) : 2
            onActivated: journalFilter.journal.directionIndex = currentIndex
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Switch {
            objectName: "systemCallsSwitch"
            text: qsTr("System calls")
            checked: journalFilter.journal ? journalFilter.journal.showSystemCalls : true
            onToggled: journalFilter.journal.showSystemCalls = checked
        }
        Switch {
            objectName: "whatsAppSwitch"
            text: qsTr("WhatsApp messages")
            visible: CurrentAccount.environment.featureFlagWhatsapp
            checked: journalFilter.journal ? journalFilter.journal.showWhatsAppMessages : true
            onToggled: journalFilter.journal.showWhatsAppMessages = checked
        }
        Label {
            objectName: "resetFilter"
            height: implicitHeight
            topPadding: 10
            text: "<a href=\"#\">" + qsTr("Reset filter") + "</a>"
            textFormat: Text.StyledText
            visible: journalFilter.journal && !journalFilter.journal.showAll
            onLinkActivated: journalFilter.journal.resetFilter()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
    // The teams whose calls the user's list shows.
    Flow {
        Layout.fillWidth: true
        spacing: 8
        visible: journalFilter.teams !== null && teamSwitches.count > 0
        Label {
            height: implicitHeight
            topPadding: 10
            text: qsTr("Teams:")
            color: QuveraTheme.text2
        }
        Repeater {
            id: teamSwitches
            objectName: "teamSwitches"
            model: journalFilter.teams
            delegate: TeamSwitch {}
            onItemAdded: (index, item) => journalFilter.teamSwitchAdded(item)
        }
    }
}
