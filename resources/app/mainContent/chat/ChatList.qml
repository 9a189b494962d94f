import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.contacts
import net.quvera.chat

// The account's chats, the newest first: the person or group with avatar and presence, the newest
// message in one line, its time and the unread count. The search field keeps the chats whose name
// or newest message holds what is typed; a click opens the chat beside the list.
Item {
    id: pane

    objectName: "ChatList"

    readonly property ChatListModel chats: ChatListController.model

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            text: qsTr("Chats")
            color: QuveraTheme.text1
            font.pointSize: QuveraTheme.fontBigger
            font.weight: Font.DemiBold
        }
        TextField {
            id: search
            objectName: "chatSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search names and messages")
            onTextChanged: pane.chats.filterText = text
            Component.onCompleted: text = pane.chats.filterText
        }

        ListView {
            id: list

            objectName: "chatList"
            visible: count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: pane.chats
            ScrollBar.vertical: ScrollBar { }

            delegate: ItemDelegate {
                id: row

                required property string name
                required property string fullName
                required property RosterItem rosterItem
                required property bool isGroup
                required property string lastMessage
                required property string timeText
                required property int unread

                // The chat it opens shows the last message whole.
                readonly property bool detailsShowWholeText: true

                function presenceColor(rank: int): color {
                    if (rank === 0)
                        return QuveraTheme.highlightGreen;
                    if (rank === 1)
                        return QuveraTheme.highlightYellow;
                    if (rank === 3)
                        return QuveraTheme.highlightBlue1;
                    return QuveraTheme.highlightGrey;
                }

                objectName: "chatRow"
                width: ListView.view.width
                height: 60
                padding: 6
                // The chat that is open, marked in the list.
                highlighted: name === CurrentAccount.conversation.participantName
                onClicked: ChatListController.openChat(name)

                contentItem: RowLayout {
                    spacing: 10

                    Item {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40

                        Image {
                            anchors.fill: parent
                            sourceSize.width: 40
                            sourceSize.height: 40
                            source: row.rosterItem && row.rosterItem.avatarId !== ""
                                    ? "image://avatar/" + row.rosterItem.avatarId : ""
                            asynchronous: true

                            // The initial, or the group sign, until the avatar is shown.
                            Rectangle {
                                anchors.fill: parent
                                radius: row.isGroup ? 10 : width / 2
                                color: QuveraTheme.background3
                                visible: (parent as Image).status !== Image.Ready

                                Label {
                                    anchors.centerIn: parent
                                    visible: !row.isGroup
                                    text: row.fullName.substring(0, 1)
                                    textFormat: Text.PlainText
                                    color: QuveraTheme.text2
                                }
                                MaterialIcon {
                                    anchors.centerIn: parent
                                    visible: row.isGroup
                                    icon: "groups"
                                    size: 22
                                    color: QuveraTheme.text2
                                }
                            }
                        }
                        Rectangle {
                            objectName: "chatPresence"
                            visible: !row.isGroup
                            width: 12
                            height: 12
                            radius: 6
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            border.width: 2
                            border.color: QuveraTheme.background2
                            color: row.presenceColor(row.rosterItem ? row.rosterItem.presence : 4)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 6

                            Label {
                                objectName: "chatName"
                                Layout.fillWidth: true
                                text: row.fullName
                                textFormat: Text.PlainText
                                color: QuveraTheme.text1
                                font.weight: row.unread > 0 ? Font.Bold : Font.Normal
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "chatTime"
                                text: row.timeText
                                textFormat: Text.PlainText
                                color: row.unread > 0 ? QuveraTheme.text1 : QuveraTheme.text2
                                font.pointSize: QuveraTheme.fontSmaller
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 6

                            Label {
                                objectName: "chatLastMessage"
                                Layout.fillWidth: true
                                text: row.lastMessage
                                textFormat: Text.PlainText
                                maximumLineCount: 1
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                                color: QuveraTheme.text2
                                font.pointSize: QuveraTheme.fontSmaller
                            }
                            Label {
                                objectName: "chatUnread"
                                visible: row.unread > 0
                                text: row.unread > 99 ? "99+" : row.unread
                                textFormat: Text.PlainText
                                color: "white"
                                font.pointSize: 8
                                font.bold: true
                                leftPadding: 6
                                rightPadding: 6
                                topPadding: 1
                                bottomPadding: 1
                                background: Rectangle { radius: height / 2; color: QuveraTheme.highlightRed }
                            }
                        }
                    }
                }
            }
        }
        Label {
            objectName: "chatListEmpty"
            visible: list.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.WordWrap
            text: search.text.trim() !== "" ? qsTr("No chat matches the search.")
                                            : qsTr("No chats yet. Start one from Contacts.")
            textFormat: Text.PlainText
            color: QuveraTheme.text2
        }
    }
}
