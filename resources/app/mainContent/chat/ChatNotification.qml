import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.chat

// A chat message with a reply field. The message's text is what the chat formatter made of it:
// everything the sender typed escaped, links only of the allowed schemes, no images.
Notification {
    id: chat

    property chatMessageQmlProxy messageProxy
    readonly property ChatMessage message: messageProxy.item
    readonly property int maxTextLength: ChatController.maxTextLength
    readonly property bool textual: !!message && message.isMessage
    // What the chat-text formatter made of the text (of nothing for a file).
    readonly property formattedMessage shown: ChatController.formatMessage(textual ? message.body : "")

    function openConversation() {
        MainFormController.showMainForm();
        MainFormController.openMainLayout();
        ChatController.openConversation(message.participantName);
        chat.close(true);
    }
    // Turns the emoticon just typed before the cursor into its emoji, as the conversation's inputs do.
    function translateTypedEmoticon() {
        const position = replyField.cursorPosition;
        const before = replyField.getText(0, position);
        const start = before.lastIndexOf(" ") + 1;
        const word = before.substring(start);
        if (word === "")
            return;
        const translated = TextConverter.translateEmojis(word);
        if (translated === word)
            return;
        replyField.remove(start, position);
        replyField.insert(start, translated);
        replyField.cursorPosition = start + translated.length;
    }
    function send() {
        const text = replyField.text;
        if (text.length > chat.maxTextLength) {
            ToastController.warningQml(chat.objectName, qsTr("Message text is too long, max %1 characters!").arg(chat.maxTextLength), "ChatNotification");
            return;
        }
        if (text.trim() === "")
            return;
        CurrentAccount.conversation.doSendMessage(message.participantName, text);
        ChatController.openConversation(message.participantName);
        chat.close(true);
    }

    objectName: "ChatNotification"
    alwaysActive: false
    closeTimeout: NotificationController.messagesCloseTimeout
    title: message ? message.title : qsTr("New message")
    onClickedOnNotification: openConversation()

    Label {
        objectName: "chatNotificationText"
        anchors.fill: parent
        visible: chat.textual
        text: chat.shown.text
        textFormat: chat.shown.markdown ? Text.MarkdownText : Text.RichText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        color: QuveraTheme.text1
        font.pointSize: chat.shown.onlyEmojis ? QuveraTheme.fontBig : QuveraTheme.fontBasePointSize
        onLinkActivated: link => {
            CurrentAccount.conversation.doMarkAllRead(chat.message.participantName);
            NotificationController.openLink(link);
        }
        HoverHandler { cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }
    // A file: its preview where it has one, then its type and name.
    ColumnLayout {
        anchors.fill: parent
        visible: !!chat.message && chat.message.isFileAsset
        spacing: 4
        Image {
            objectName: "chatNotificationPreview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !!chat.message && chat.message.previewImage !== ""
            source: visible ? chat.message.previewImage : ""
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
        }
        RowLayout {
            Layout.fillWidth: true
            MaterialIcon {
                icon: chat.message && chat.message.fileTypeIcon !== "" ? chat.message.fileTypeIcon : "attachment"
                size: 18
                color: QuveraTheme.text2
            }
            Label {
                objectName: "chatNotificationFileName"
                Layout.fillWidth: true
                text: chat.message ? chat.message.fileName : ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: QuveraTheme.text1
            }
        }
    }

    defaultAction: [
        RowLayout {
            anchors.fill: parent
            spacing: 10
            TextField {
                id: replyField
                objectName: "chatReplyField"
                Layout.fillWidth: true
                Layout.fillHeight: true
                placeholderText: qsTr("Type a message ...")
                rightPadding: counter.visible ? counter.width + 8 : 6
                background: Rectangle { color: QuveraTheme.background2; radius: 3 }
                onActiveFocusChanged: {
                    if (activeFocus) {
                        chat.stopCloseTimer();
                        CurrentAccount.conversation.doMarkAllRead(chat.message.participantName);
                    }
                }
                onAccepted: chat.send()
                onTextEdited: {
                    if (text !== "")
                        chat.translateTypedEmoticon();
                }
                Label {
                    id: counter
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 4
                    visible: replyField.length > chat.maxTextLength - 100
                    text: replyField.length + "/" + chat.maxTextLength
                    textFormat: Text.PlainText
                    font.pointSize: QuveraTheme.fontSmaller
                    color: replyField.length > chat.maxTextLength ? QuveraTheme.highlightRed : QuveraTheme.highlightGreen
                }
                MouseArea {
                    id: clickCatcher
                    anchors.fill: parent
                    onClicked: {
                        chat.setActiveWindowFlags();
                        clickCatcher.enabled = false;
                        focusTimer.start();
                    }
                }
                Timer {
                    id: focusTimer
                    interval: 200
                    onTriggered: {
                        chat.requestActivate();
                        replyField.forceActiveFocus();
                    }
                }
            }
            IconButton {
                objectName: "chatSendButton"
                iconName: "send"
                iconColor: QuveraTheme.highlightRed
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Send message")
                onClicked: chat.send()
            }
        }
    ]
}
