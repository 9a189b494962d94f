import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import net.quvera.theme 1.0
import qvComponents
import app
import net.quvera.shell
import net.quvera.chat
import net.quvera.history

// The navigation between the main areas: the account at the top, then contacts, chats, calls,
// teams, history and settings. Vertical beside the columns, horizontal at the bottom in the mini class.
Rectangle {
    id: bar

    property bool horizontal: false
    property string currentView: ""
    // The areas, each as the view it opens, its icon and its title.
    ListModel {
        id: areas
        ListElement { areaName: "RosterView"; areaIcon: "people"; areaTitle: qsTr("Contacts") }
        ListElement { areaName: "ConversationsView"; areaIcon: "chat"; areaTitle: qsTr("Chats") }
        ListElement { areaName: "CallView"; areaIcon: "call"; areaTitle: qsTr("Calls") }
        ListElement { areaName: "TeamView"; areaIcon: "groups"; areaTitle: qsTr("Teams") }
        ListElement { areaName: "JournalView"; areaIcon: "history"; areaTitle: qsTr("History") }
        ListElement { areaName: "SettingsView"; areaIcon: "settings"; areaTitle: qsTr("Settings") }
    }

    objectName: "navigationBar"
    color: QuveraTheme.theme === Quvera.Dark ? QuveraTheme.background3 : QuveraTheme.darkGrey

    // The account badge's profile menu, beside the badge (made on first use).
    function openProfileMenu() {
        profileMenu.use(popup => {
            const at = accountBadge.mapToItem(popup.parent, 0, 0);
            popup.x = bar.horizontal ? Math.max(4, at.x) : at.x + accountBadge.width + 8;
            popup.y = bar.horizontal ? at.y + accountBadge.height + 4 : at.y;
            popup.open();
        });
    }

    // "Change status" elsewhere (the tray's menu) opens the same menu.
    Connections {
        target: MainFormController
        function onOpenStatusMenu() { bar.openProfileMenu() }
    }

    function open(name: string) {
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

        // The account: its avatar, a dot in the colour of the connection and the status icon of
        // its presence profile. A click opens the profile menu (made on first use).
        Item {
            id: accountBadge

            objectName: "accountBadge"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 44
            Layout.preferredHeight: 52

            MouseArea {
                id: badgeMouse

                // The menu once it is made.
                readonly property Popup menu: profileMenu.item as Popup

                objectName: "accountBadgeButton"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.openProfileMenu()
                ToolTip.visible: containsMouse && !(menu && menu.visible)
                ToolTip.text: qsTr("Presence profile")
            }

            Rectangle {
                id: avatarFrame
                width: 40
                height: 40
                radius: 10
                anchors.horizontalCenter: parent.horizontalCenter
                color: QuveraTheme.highlightBlue2

                Label {
                    anchors.centerIn: parent
                    text: (CurrentAccount.fullName || CurrentAccount.name || "?").charAt(0).toUpperCase()
                    textFormat: Text.PlainText
                    color: QuveraTheme.text4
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
                color: CurrentAccount.isOnline ? QuveraTheme.highlightGreen
                                        : CurrentAccount.isSyncing ? QuveraTheme.highlightYellow : QuveraTheme.highlightGrey
            }
            Rectangle {
                objectName: "ownStatusMark"
                width: 18
                height: 18
                radius: 9
                anchors.left: avatarFrame.left
                anchors.bottom: avatarFrame.bottom
                anchors.margins: -5
                color: bar.color

                MaterialIcon {
                    anchors.centerIn: parent
                    icon: ProfileController.getIcon(CurrentAccount.statusIcon)
                    color: ProfileController.getColor(CurrentAccount.statusColor)
                    size: 14
                }
            }
            PopupLoader {
                id: profileMenu

                sourceComponent: ProfileMenu {
                    parent: T.Overlay.overlay
                }
            }
        }

        Repeater {
            model: areas

            delegate: ItemDelegate {
                id: entry

                required property string areaName
                required property string areaIcon
                required property string areaTitle
                // The bar: the repeater's entries are children of its grid.
                // The bar's members are read off a cast of it: read straight off this property
                // they could be shadowed, which keeps the compiler from turning them into code.
                readonly property NavigationBar navBar: parent ? parent.parent as NavigationBar : null
                readonly property bool horizontal: !!navBar && (navBar as NavigationBar).horizontal
                // The phonebook opened by its shortcut belongs to the contacts.
                readonly property bool current: !!navBar && ((navBar as NavigationBar).currentView === areaName
                                                || (areaName === "RosterView" && (navBar as NavigationBar).currentView === "PhonebookView"))

                objectName: "nav" + areaName
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: entry.horizontal ? -1 : QuveraTheme.menubarWidth
                Layout.fillWidth: entry.horizontal
                Layout.preferredHeight: 58
                // The narrow column leaves its titles all of its width.
                leftPadding: entry.horizontal ? 12 : 2
                rightPadding: entry.horizontal ? 12 : 2
                hoverEnabled: true
                onClicked: if (navBar) navBar.open(areaName)

                background: Rectangle {
                    color: entry.current ? Qt.rgba(1, 1, 1, 0.14)
                                         : entry.hovered ? Qt.rgba(1, 1, 1, 0.07) : "transparent"
                    Rectangle {
                        visible: entry.current
                        width: entry.horizontal ? parent.width : 3
                        height: entry.horizontal ? 3 : parent.height
                        color: QuveraTheme.highlightBlue2
                    }
                }
                contentItem: Column {
                    spacing: 0
                    MaterialIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        icon: entry.areaIcon
                        size: 26
                        color: entry.current ? QuveraTheme.highlightBlue1 : "#e6e6e6"
                    }
                    // A title longer than the narrow column is drawn smaller to fit it, down to 7 pt;
                    // the entry's tooltip names it whole.
                    Label {
                        width: entry.availableWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: entry.areaTitle
                        textFormat: Text.PlainText
                        color: entry.current ? QuveraTheme.highlightBlue1 : "#e6e6e6"
                        font.pointSize: 9
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: 7
                        elide: Text.ElideRight
                    }
                }
                // The number of unread calls on the history, of unread chat messages on the chats.
                Label {
                    objectName: "navBadge" + entry.areaName
                    readonly property int count: entry.areaName === "JournalView"
                                                 ? JournalController.allUnreadEntries
                                                 : entry.areaName === "ConversationsView"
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
                ToolTip.visible: hovered && !entry.horizontal
                ToolTip.text: areaTitle // qml-text: literal (the titles of the areas)
            }
        }

        Item {
            visible: !bar.horizontal
            Layout.fillHeight: true
        }
    }
}
