import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import app
import net.quvera.shell
import net.quvera.chat

// The Chats area of the main column: the open chat. In the wider classes the list of chats stands
// beside it in the first column, and without an open chat this asks to choose one there; in the
// mini class the list takes the column until a chat is opened.
Item {
    id: view

    property string title: ""
    property string icon: ""

    readonly property bool miniMode: MainFormController.appState === "miniMode"
    readonly property bool open: CurrentAccount.conversation.participantName !== ""

    Loader {
        id: conversation
        objectName: "chatsConversation"
        anchors.fill: parent
        active: view.open
        sourceComponent: ConversationView {}
    }
    // The open chat's pane takes the area's title and icon.
    Binding {
        target: conversation.item
        property: "title"
        value: view.title
    }
    Binding {
        target: conversation.item
        property: "icon"
        value: view.icon
    }
    Loader {
        objectName: "chatsList"
        anchors.fill: parent
        active: !view.open && view.miniMode
        sourceComponent: ChatList {}
    }
    // Nothing open in the wider classes: the list beside says where to go on.
    ColumnLayout {
        objectName: "chatsChoose"
        visible: !view.open && !view.miniMode
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 360)
        spacing: 8

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            icon: "forum"
            size: 48
            color: QuveraTheme.text2
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: ChatListController.unreadMessages > 0
                  ? qsTr("%n unread message(s). Choose a chat from the list to read it.", "",
                         ChatListController.unreadMessages)
                  : qsTr("Choose a chat from the list, or start one from Contacts.")
            textFormat: Text.PlainText
            color: QuveraTheme.text2
        }
        Button {
            objectName: "chatsNewGroup"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            text: qsTr("New group")
            onClicked: newGroupEditor.use(editor => editor.create())
        }
    }

    PopupLoader {
        id: newGroupEditor
        sourceComponent: GroupEditor {
            parent: T.Overlay.overlay
        }
    }
}
