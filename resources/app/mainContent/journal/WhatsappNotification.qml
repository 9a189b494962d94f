import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import qvComponents

// A WhatsApp message: its text (formatted as in the conversation: escaped, links only of the
// allowed schemes), or its attachment's name; a click opens the conversation.
Notification {
    id: whatsapp

    property var whatsappEntryProxy: null
    readonly property var whatsappEntry: whatsappEntryProxy ? whatsappEntryProxy.item : null

    function openChat() {
        MainFormController.showMainForm();
        WhatsappController.selectEntry(whatsappEntry.name);
        MainFormController.openWhatsappDetails();
        whatsapp.close(true);
    }

    objectName: "WhatsappNotification"
    alwaysActive: false
    closeTimeout: NotificationController.messagesCloseTimeout
    title: whatsappEntry && whatsappEntry.displayName !== "" ? qsTr("%1 sent a WhatsApp message").arg(whatsappEntry.displayName)
                                                            : qsTr("New WhatsApp message")
    entryProxy: whatsappEntry ? whatsappEntry.sender : null
    onClickedOnNotification: openChat()

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        visible: whatsapp.whatsappEntry !== null && whatsapp.whatsappEntry.hasFile
        MaterialIcon { icon: "attachment"; size: 18; color: QuveraTheme.text2 }
        Label {
            Layout.fillWidth: true
            text: whatsapp.whatsappEntry ? whatsapp.whatsappEntry.fileDisplayName : ""
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: QuveraTheme.text1
        }
    }
    Label {
        objectName: "whatsappNotificationText"
        anchors.fill: parent
        visible: whatsapp.whatsappEntry !== null && !whatsapp.whatsappEntry.hasFile
        text: whatsapp.whatsappEntry ? WhatsappController.formatText(whatsapp.whatsappEntry.msg, false) : ""
        textFormat: Text.MarkdownText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        color: QuveraTheme.text1
        onLinkActivated: link => NotificationController.openLink(link)
        HoverHandler { cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }

    defaultAction: [
        NotificationButton {
            objectName: "openWhatsappButton"
            anchors.fill: parent
            text: qsTr("Open WhatsApp chat")
            iconName: "whatsapp"
            backgroundColor: QuveraTheme.highlightBlue1
            textColor: QuveraTheme.text4
            onClicked: whatsapp.openChat()
        }
    ]
}
