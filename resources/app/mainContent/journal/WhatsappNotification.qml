import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.chat

// A WhatsApp message: its preview image, else its attachment's name, else its text (as Markdown
// while the Markdown flag is set, else as styled text; escaped either way, links only of the
// allowed schemes, a telephone number into the dial pad); a click opens the conversation.
Notification {
    id: whatsapp

    property whatsappEntryQmlProxy whatsappEntryProxy
    readonly property WhatsappEntry whatsappEntry: whatsappEntryProxy.item
    readonly property bool hasPreview: !!whatsappEntry && whatsappEntry.preview !== ""
    readonly property bool hasAttachment: !!whatsappEntry && !hasPreview && whatsappEntry.hasFile
    // Error entries carry the client's own text.
    readonly property bool textShown: !!whatsappEntry && !hasPreview && !hasAttachment
    readonly property formattedMessage shown: WhatsappController.formatNotificationText(textShown ? whatsappEntry.msg : "",
                                                                                        textShown && whatsappEntry.type === 3,
                                                                                        QuveraTheme.textLink)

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

    Image {
        objectName: "whatsappNotificationPreview"
        anchors.fill: parent
        visible: whatsapp.hasPreview
        // A data URL of the entry's own thumbnail: nothing is fetched.
        source: visible ? whatsapp.whatsappEntry.preview : ""
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignLeft
    }
    RowLayout {
        objectName: "whatsappNotificationAttachment"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: whatsapp.hasAttachment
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
        id: notificationText
        objectName: "whatsappNotificationText"
        anchors.fill: parent
        visible: whatsapp.textShown
        text: whatsapp.textShown ? whatsapp.shown.text : ""
        textFormat: whatsapp.textShown && whatsapp.shown.markdown ? Text.MarkdownText : Text.StyledText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        color: QuveraTheme.text1
        onLinkActivated: link => NotificationController.openLink(link)
        HoverHandler { cursorShape: notificationText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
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
