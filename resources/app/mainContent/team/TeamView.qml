import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import app
import net.quvera.shell
import net.quvera.contacts
import net.quvera.chat
import net.quvera.history

// The selected team: the calls waiting in its queue (longest wait first, counting up) with their
// pickup, its members with their agent states, and the user's own controls (log in or out,
// pause with a reason, end the pause). Names and reasons are shown as plain text.
Item {
    id: teamView

    property string title: ""
    property string icon: ""
    readonly property TeamEntry team: TeamController.selectedTeam.item
    readonly property TeamPresence presence: team ? team.teamPresence : null
    readonly property bool queueStateEnabled: CurrentAccount.environment.isQueueStateEnabled
    // Three sections side by side on a wide view, two on a medium one, else one at a time.
    readonly property int columns: width > 1200 ? 3 : (width > 900 ? 2 : 1)

    // An agent state's name and colour, for the user's own state and each member's.
    component AgentStates: QtObject {
        function text(state: int): string {
            switch (state) {
            case TeamPresence.AgentAvailable:
                return qsTr("Available");
            case TeamPresence.AgentPaused:
                return qsTr("Paused");
            case TeamPresence.AgentOffline:
                return qsTr("Logged out");
            }
            return qsTr("Not a member");
        }

        function color(state: int): color {
            switch (state) {
            case TeamPresence.AgentAvailable:
                return QuveraTheme.highlightGreen;
            case TeamPresence.AgentPaused:
                return QuveraTheme.highlightYellow;
            case TeamPresence.AgentOffline:
                return QuveraTheme.highlightRed;
            }
            return QuveraTheme.text2;
        }
    }
    AgentStates {
        id: agentStates
    }

    function subscribe() {
        if (team && queueStateEnabled)
            TeamController.subscribeToQueueStates(team.name, true, true);
        else
            TeamController.unsubscribeFromQueueStates();
    }

    // Whether the team's pane showed the conversation that is still open, one of this team's: the
    // pane shows it again when the view is opened again.
    function showsTeamConversation(): bool {
        const entry = WhatsappController.selectedEntry.item;
        return !!team && team.hasWaba && CurrentAccount.environment.featureFlagWhatsapp
            && JournalController.journalMode === JournalService.Messages && entry !== null
            && entry.name === WhatsappController.teamPaneEntry
            && (entry.target === team.name || entry.target.startsWith(team.name + "/"));
    }
    // The team whose view is open is the team to write WhatsApp messages as.
    function followTeam() {
        if (team)
            WhatsappController.selectedTeam = team.name;
        teamConversation.active = showsTeamConversation();
    }
    // A team's entry clicked in its list: a conversation of the team's WhatsApp list opens in the
    // team's pane, a call in the history.
    function openTeamEntry(name: string) {
        if (teamMode.visible && teamMode.currentIndex === 1) {
            WhatsappController.selectedTeam = team.name;
            WhatsappController.selectEntry(name);
            WhatsappController.teamPaneEntry = name;
            teamConversation.active = true;
            return;
        }
        JournalController.selectEntry(name);
        MainFormController.openJournal();
    }

    onTeamChanged: {
        TeamController.viewPortManager.clearViewPort();
        subscribe();
        followTeam();
    }
    Component.onCompleted: {
        subscribe();
        followTeam();
    }
    Component.onDestruction: {
        TeamController.unsubscribeFromQueueStates();
        TeamController.viewPortManager.clearViewPort(true);
    }

    // Without a chosen team: the user's teams to choose from.
    readonly property var ownTeams: CurrentAccount.journal ? CurrentAccount.journal.journalFilterModel : null

    ColumnLayout {
        objectName: "teamChooser"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        visible: !teamView.team

        Label {
            Layout.fillWidth: true
            text: teamList.count > 0 ? qsTr("Your teams") : qsTr("You are in no team. A team opened from the contacts shows here.")
            color: teamList.count > 0 ? QuveraTheme.text1 : QuveraTheme.text2
            font.weight: teamList.count > 0 ? Font.DemiBold : Font.Normal
            wrapMode: Text.WordWrap
        }
        ListView {
            id: teamList
            objectName: "ownTeams"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: teamView.ownTeams
            delegate: ItemDelegate {
                id: teamRow
                required property string teamName
                required property string teamId
                width: ListView.view.width
                text: teamName
                // A team's name comes from the PBX: shown as it is, never as HTML.
                contentItem: Text {
                    text: teamRow.teamName
                    textFormat: Text.PlainText
                    font: teamRow.font
                    color: QuveraTheme.text1
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: TeamController.selectTeam(teamId)
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        visible: !!teamView.team

        // Header: the team, its counts and the user's own controls.
        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: "teamName"
                    Layout.fillWidth: true
                    text: teamView.team ? teamView.team.fullName : ""
                    textFormat: Text.PlainText
                    font.pointSize: QuveraTheme.fontBigger2
                    font.bold: true
                    color: QuveraTheme.text1
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "ownState"
                    text: teamView.presence
                          ? (teamView.presence.agentState === TeamPresence.AgentPaused && teamView.presence.pauseReason !== ""
                             ? qsTr("You: paused (%1)").arg(teamView.presence.pauseReason)
                             : qsTr("You: %1").arg(agentStates.text(teamView.presence.agentState)))
                          : ""
                    textFormat: Text.PlainText
                    color: teamView.presence ? agentStates.color(teamView.presence.agentState) : QuveraTheme.text2
                }
            }
            Button {
                objectName: "loginButton"
                visible: teamView.presence && teamView.presence.isDynamic
                text: teamView.presence && teamView.presence.agentState !== TeamPresence.AgentOffline
                      ? qsTr("Log out") : qsTr("Log in")
                onClicked: {
                    if (teamView.presence.agentState !== TeamPresence.AgentOffline)
                        teamView.team.doLogout();
                    else
                        teamView.team.doLogin();
                }
            }
            Button {
                id: pauseButton
                objectName: "pauseButton"
                visible: teamView.presence && teamView.presence.isDynamic
                enabled: teamView.presence && teamView.presence.agentState !== TeamPresence.AgentOffline
                text: teamView.presence && teamView.presence.agentState === TeamPresence.AgentPaused
                      ? qsTr("End pause") : qsTr("Pause")
                onClicked: {
                    if (teamView.presence.agentState === TeamPresence.AgentPaused)
                        teamView.team.doUnpause();
                    else
                        pauseMenu.use(menu => menu.popup(pauseButton, 0, pauseButton.height));
                }
                // The reasons, made when the user first pauses.
                // The reasons, made when the user first pauses; a reason pauses the selected team.
                PopupLoader {
                    id: pauseMenu
                    sourceComponent: Menu {
                        Repeater {
                            model: TeamController.pauseReasons
                            MenuItem {
                                id: reasonItem
                                required property string modelData
                                contentItem: Label {
                                    text: reasonItem.modelData
                                    textFormat: Text.PlainText
                                    leftPadding: 8
                                }
                                onTriggered: TeamController.selectedTeam.item.doPause(modelData)
                            }
                        }
                        MenuItem {
                            text: qsTr("Without a reason")
                            onTriggered: TeamController.selectedTeam.item.doPause("")
                        }
                    }
                }
                Binding {
                    target: pauseMenu.item
                    property: "parent"
                    value: pauseButton
                }
            }
        }

        // Where the sections do not fit side by side, one of them at a time, the waiting calls first.
        TabBar {
            id: sectionTabs
            objectName: "teamSections"
            Layout.fillWidth: true
            visible: teamView.columns === 1

            PlainTabButton {
                objectName: "waitingCallsTab"
                text: qsTr("Waiting calls")
            }
            PlainTabButton {
                objectName: "teamCallsTab"
                text: qsTr("Calls of the team")
            }
            PlainTabButton {
                objectName: "membersTab"
                text: qsTr("Agents")
            }
        }

        // Side by side when there is room.
        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: teamView.columns
            columnSpacing: 16
            rowSpacing: 12

            // Waiting calls.
            ColumnLayout {
                objectName: "waitingSection"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                visible: teamView.columns > 1 || sectionTabs.currentIndex === 0

                Label {
                    objectName: "waitingHeading"
                    text: qsTr("Waiting calls: %1").arg(teamView.team ? teamView.team.waitingCalls.waitingCallsCount : 0)
                    textFormat: Text.PlainText
                    font.bold: true
                    color: QuveraTheme.text1
                }
                ListView {
                    objectName: "waitingCalls"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 6
                    model: teamView.team ? teamView.team.waitingCallsProxyModel : null
                    delegate: Rectangle {
                        id: waitingRow
                        required property TeamCallWaiting waitingCall
                        width: ListView.view.width
                        height: 56
                        radius: 8
                        color: QuveraTheme.background2

                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: 8
                            spacing: 10

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label {
                                    Layout.fillWidth: true
                                    text: waitingRow.waitingCall.caption
                                    textFormat: Text.PlainText
                                    color: QuveraTheme.text1
                                    elide: Text.ElideRight
                                }
                                Label {
                                    text: waitingRow.waitingCall.number
                                    textFormat: Text.PlainText
                                    color: QuveraTheme.text2
                                    font.pointSize: QuveraTheme.fontSmaller
                                }
                            }
                            Label {
                                objectName: "waitingTime"
                                readonly property date waited: waitingRow.waitingCall.waitingTime
                                text: Qt.formatDateTime(waited, waited.getHours() > 0 ? "h:mm:ss" : "mm:ss")
                                textFormat: Text.PlainText
                                font.family: "monospace"
                                color: QuveraTheme.highlightYellow
                            }
                            Button {
                                text: qsTr("Pick up")
                                icon.name: "call"
                                onClicked: waitingRow.waitingCall.doPickup()
                            }
                        }
                    }
                }
            }

            // The team's calls: its own call history, newest first; a call opens in the history.
            ColumnLayout {
                objectName: "teamCallsSection"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                visible: teamView.columns > 1 || sectionTabs.currentIndex === 1

                // A team with a WhatsApp Business account lists its conversations on the second tab.
                TabBar {
                    id: teamMode
                    objectName: "teamJournalMode"
                    Layout.fillWidth: true
                    visible: !!teamView.team && teamView.team.hasWaba && CurrentAccount.environment.featureFlagWhatsapp
                    currentIndex: JournalController.journalMode === JournalService.Messages ? 1 : 0
                    PlainTabButton {
                        objectName: "teamCallsModeTab"
                        text: qsTr("Calls")
                        onClicked: {
                            teamConversation.active = false;
                            WhatsappController.teamPaneEntry = "";
                            JournalController.journalMode = JournalService.Calls;
                        }
                    }
                    PlainTabButton {
                        objectName: "teamWhatsappTab"
                        text: qsTr("WhatsApp")
                        onClicked: JournalController.journalMode = JournalService.Messages
                    }
                }
                // The conversation opened from the team's list, in place of the list.
                Loader {
                    id: teamConversation
                    objectName: "teamWhatsappDetails"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: false
                    visible: active
                    sourceComponent: WhatsappDetails {
                        useGoBackLogic: false
                    }
                }
                Connections {
                    target: teamConversation.item
                    function onCloseWhatsappDetails() {
                        teamConversation.active = false;
                        WhatsappController.teamPaneEntry = "";
                        WhatsappController.selectEntry("");
                    }
                }
                Label {
                    objectName: "teamCallsHeading"
                    visible: !teamConversation.active
                    text: teamView.team && teamView.team.unreadCalls > 0
                          ? qsTr("Calls of the team: %n unread", "", teamView.team.unreadCalls)
                          : qsTr("Calls of the team")
                    textFormat: Text.PlainText
                    font.bold: true
                    color: QuveraTheme.text1
                }
                TextField {
                    objectName: "teamCallsFilter"
                    Layout.fillWidth: true
                    visible: !teamConversation.active
                    placeholderText: qsTr("Search name, number, label or note")
                    enabled: !!JournalController.currentTeamJournal
                    text: JournalController.currentTeamJournal ? JournalController.currentTeamJournal.filter : ""
                    onTextEdited: JournalController.currentTeamJournal.filter = text
                }
                JournalFilter {
                    objectName: "teamCallsFilterControls"
                    Layout.fillWidth: true
                    visible: !!JournalController.currentTeamJournal && !teamConversation.active
                    journal: JournalController.currentTeamJournal
                }
                TeamCallList {
                    id: teamCalls
                    objectName: "teamCalls"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: !teamConversation.active
                    clip: true
                    model: JournalController.currentTeamJournal
                    delegate: JournalRow {
                        required property journalEntryQmlProxy journalEntry
                        width: ListView.view.width
                        entry: journalEntry.item
                        readonly property var list: ListView.view
                        onClicked: list.entryClicked(entry.name)
                    }
                    onEntryClicked: name => teamView.openTeamEntry(name)
                    Label {
                        objectName: "noTeamCalls"
                        anchors.centerIn: parent
                        visible: teamCalls.count === 0
                        text: teamMode.visible && teamMode.currentIndex === 1 ? qsTr("No messages") : qsTr("No calls")
                        color: QuveraTheme.text2
                        textFormat: Text.PlainText
                    }
                }
            }

            // Members.
            ColumnLayout {
                objectName: "membersSection"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                visible: teamView.columns > 1 || sectionTabs.currentIndex === 2

                Label {
                    objectName: "agentCounts"
                    // The counts follow the member list.
                    readonly property int members: teamView.team ? teamView.team.members.count : 0
                    text: {
                        members;
                        return Texts.fill(qsTr("Agents available: %1, paused: %2, logged out: %3"),
                                          teamView.team ? teamView.team.availableAgentsCnt : 0,
                                          teamView.team ? teamView.team.pausedAgentsCnt : 0,
                                          teamView.team ? teamView.team.inactiveAgentsCnt : 0);
                    }
                    font.bold: true
                    color: QuveraTheme.text1
                    textFormat: Text.PlainText
                }
                ListView {
                    objectName: "members"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: TeamDetailsProxyModel {
                        members: teamView.team ? teamView.team.members : null
                    }
                    delegate: ItemDelegate {
                        id: memberRow
                        required property TeamMember member
                        readonly property RosterUser user: member ? member.member.item : null
                        readonly property int state: member ? member.memberPresence.agentState : TeamPresence.AgentNotMember
                        width: ListView.view.width
                        height: 48

                        AgentStates {
                            id: memberStates
                        }
                        // The member's status text, else the name of the state.
                        function shownState(agentState: int, status: string): string {
                            return status !== "" ? status : memberStates.text(agentState);
                        }

                        Component.onCompleted: if (user) TeamController.viewPortManager.toggleViewPort(false, user.name)
                        Component.onDestruction: if (user) TeamController.viewPortManager.toggleViewPort(true, user.name)

                        contentItem: RowLayout {
                            spacing: 10
                            Rectangle {
                                width: 12
                                height: 12
                                radius: 6
                                color: memberStates.color(memberRow.state)
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label {
                                    Layout.fillWidth: true
                                    text: !memberRow.user ? ""
                                          : memberRow.user.name === CurrentAccount.name ? qsTr("You") : memberRow.user.fullName
                                    textFormat: Text.PlainText
                                    color: QuveraTheme.text1
                                    elide: Text.ElideRight
                                }
                                Label {
                                    Layout.fillWidth: true
                                    // Read again on a state change.
                                    text: memberRow.shownState(memberRow.state, memberRow.user
                                                               ? TeamController.getAgentStatus(memberRow.user.name) : "")
                                    textFormat: Text.PlainText
                                    color: QuveraTheme.text2
                                    font.pointSize: QuveraTheme.fontSmaller
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The team's calls; an entry clicked is opened by the view.
    component TeamCallList: ListView {
        signal entryClicked(string name)
    }
}
