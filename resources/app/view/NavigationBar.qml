import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.quvera.theme 1.0
import qvComponents

// The navigation between the main areas: the account at the top, then contacts, chats, calls,
// teams, history and settings. Vertical beside the columns, horizontal at the bottom in the mini class.
Rectangle {
    id: bar

    property bool horizontal: false
    property string currentView: ""
    readonly property var areas: [
        { name: "RosterView", icon: "people", title: qsTr("Contacts") },
        { name: "ConversationsView", icon: "chat", title: qsTr("Chats") },
        { name: "CallView", icon: "call", title: qsTr("Calls") },
        { name: "TeamView", icon: "groups", title: qsTr("Teams") },
        { name: "JournalView", icon: "history", title: qsTr("History") },
        { name: "SettingsView", icon: "settings", title: qsTr("Settings") }
    ]

    objectName: "navigationBar"
    color: QuveraTheme.theme === Quvera.Dark ? QuveraTheme.background3 : QuveraTheme.darkGrey

    function open(name) {
        if (name === "SettingsView")
            MainFormController.openSettings("");
        else if (name === "JournalView")
            MainFormController.openJournal();
        else
            MainFormController.openView(name, "");
    }

    GridLayout {
        anchors.fill: parent
        anchors.topMargin: bar.horizontal ? 0 : 12
        flow: bar.horizontal ? GridLayout.LeftToRight : GridLayout.TopToBottom
        rowSpacing: 4
        columnSpacing: 4

        // The account: its avatar and a dot in the colour of the connection.
        Item {
            objectName: "accountBadge"
            visible: !bar.horizontal
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 44
            Layout.preferredHeight: 52

            Rectangle {
                id: avatarFrame
                width: 40
                height: 40
                radius: 10
                anchors.horizontalCenter: parent.horizontalCenter
                color: QuveraTheme.highlightBlue2

                Label {
                    anchors.centerIn: parent
                    text: (account.fullName || account.name || "?").charAt(0).toUpperCase()
                    textFormat: Text.PlainText
                    color: QuveraTheme.text3
                    font.pointSize: QuveraTheme.fontBigger
                    font.weight: Font.Bold
                }
            }
            Rectangle {
                objectName: "connectionDot"
                width: 12
                height: 12
                radius: 6
                anchors.right: avatarFrame.right
                anchors.bottom: avatarFrame.bottom
                anchors.margins: -3
                border.width: 2
                border.color: bar.color
                color: account.isOnline ? QuveraTheme.highlightGreen
                                        : account.isSyncing ? QuveraTheme.highlightYellow : QuveraTheme.highlightGrey
            }
        }

        Repeater {
            model: bar.areas

            delegate: ItemDelegate {
                id: entry

                required property var modelData
                // The phonebook opened by its shortcut belongs to the contacts.
                readonly property bool current: bar.currentView === modelData.name
                                                || (modelData.name === "RosterView" && bar.currentView === "PhonebookView")

                objectName: "nav" + modelData.name
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: bar.horizontal ? -1 : QuveraTheme.menubarWidth
                Layout.fillWidth: bar.horizontal
                Layout.preferredHeight: 58
                hoverEnabled: true
                onClicked: bar.open(modelData.name)

                background: Rectangle {
                    color: entry.current ? Qt.rgba(1, 1, 1, 0.14)
                                         : entry.hovered ? Qt.rgba(1, 1, 1, 0.07) : "transparent"
                    Rectangle {
                        visible: entry.current
                        width: bar.horizontal ? parent.width : 3
                        height: bar.horizontal ? 3 : parent.height
                        color: QuveraTheme.highlightBlue2
                    }
                }
                contentItem: Column {
                    spacing: 0
                    MaterialIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        icon: entry.modelData.icon
                        size: 26
                        color: entry.current ? QuveraTheme.highlightBlue1 : "#e6e6e6"
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: entry.modelData.title
                        textFormat: Text.PlainText
                        color: entry.current ? QuveraTheme.highlightBlue1 : "#e6e6e6"
                        font.pointSize: 9
                    }
                }
                // The number of unread calls on the history, of unread chat messages on the chats.
                Label {
                    objectName: "navBadge" + entry.modelData.name
                    readonly property int count: entry.modelData.name === "JournalView"
                                                 ? (typeof JournalController !== "undefined"
                                                    ? JournalController.allUnreadEntries : 0)
                                                 : entry.modelData.name === "ConversationsView"
                                                   && typeof ChatListController !== "undefined"
                                                   ? ChatListController.unreadMessages : 0
                    visible: count > 0
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.topMargin: 4
                    anchors.rightMargin: 6
                    text: count > 99 ? "99+" : count
                    textFormat: Text.PlainText
                    color: "white"
                    font.pointSize: 8
                    font.bold: true
                    leftPadding: 5
                    rightPadding: 5
                    background: Rectangle { radius: height / 2; color: QuveraTheme.highlightRed }
                }
                ToolTip.visible: hovered && !bar.horizontal
                ToolTip.text: modelData.title // qml-text: literal (the titles of the areas)
            }
        }

        Item {
            visible: !bar.horizontal
            Layout.fillHeight: true
        }
    }
}
