import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Dialogs
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.contacts
import net.quvera.chat

// The open chat: its messages, newest at the bottom, their texts with live links (and Markdown
// where the server allows it) as the chat-text formatter makes them, the delivery marks of the
// user's own messages (a clock while a text waits to be sent), the reactions under a message
// (who gave them in a tooltip, the user's own taken back with a click) and the bar to react with
// a quick reaction or any emoji of the picker, files with their previews (a click downloads them),
// who is typing, and the input line with the attach button. Groups are made with "New group";
// their settings rename or leave them. Without an open chat it shows the area's placeholder.
Item {
    id: view

    // The messages, and the one whose reactions the emoji pane is open for.
    component MessageList: ListView {
        property ChatMessage reactingTo: null
        // A message's reaction bar asks for the emoji picker beside its button.
        signal reactionPickerAsked(ChatMessage message, Item anchor)
    }

    property string title: ""
    property string icon: ""
    // The emoji pane is open for the input line (not for a message's reaction).
    property bool inputEmojiPaneOpen: false

    readonly property Conversation conversation: CurrentAccount.conversation
    readonly property bool open: conversation.participantName !== ""


    Component.onCompleted: {
        if (open) {
            ChatController.lastConversation = conversation.participantName
            conversation.markAllRead()
        }
    }
    // The toasts at the bottom edge keep clear of the newest messages and the input line.
    Binding {
        target: ChatController
        property: "inputLineHeight"
        value: view.open && view.visible ? composer.height + 8 : 0
    }
    Component.onDestruction: ChatController.inputLineHeight = 0

    PlaceholderPanel {
        anchors.fill: parent
        visible: !view.open
        title: view.title
        icon: view.icon
    }
    Button {
        objectName: "newGroupPlaceholder"
        visible: !view.open
        // Under the placeholder's title, clear of the toasts at the bottom edge.
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.verticalCenter
        anchors.topMargin: 64
        text: qsTr("New group")
        onClicked: groupEditor.use(editor => editor.create())
    }

    ColumnLayout {
        anchors.fill: parent
        visible: view.open
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16

            // The status icon of the other user's presence profile, where the user publishes it.
            MaterialIcon {
                // Only a user publishes a status icon (a group or a guest has none).
                readonly property RosterUser participant: view.conversation.activeParticipant as RosterUser
                readonly property bool shown: !!ProfileController && !!participant && participant.publishIcon
                objectName: "chatStatusIcon"
                visible: shown
                icon: shown ? ProfileController.getIcon(participant.statusIcon) : ""
                color: shown ? ProfileController.getColor(participant.statusColor) : "transparent"
                size: 22
            }
            Label {
                Layout.fillWidth: true
                text: view.conversation.participantFullName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: QuveraTheme.text1
                font.pointSize: QuveraTheme.fontBigger
                font.weight: Font.DemiBold
            }
            IconButton {
                objectName: "newGroup"
                iconName: "group_add"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("New group")
                onClicked: groupEditor.use(editor => editor.create())
            }
            IconButton {
                objectName: "groupSettings"
                iconName: "settings"
                visible: view.conversation.participantName.startsWith("groups/")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Group settings")
                onClicked: groupEditor.use(editor => editor.edit(view.conversation.activeParticipant as Group))
            }
        }

        // A chat that nobody has written in yet (a new group shows only who joined).
        Label {
            objectName: "noMessagesYet"
            Layout.fillWidth: true
            Layout.topMargin: 24
            visible: messages.count === 0 || view.conversation.messageModel.hasMessages === false
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No messages yet")
            color: QuveraTheme.text2
            font.italic: true
        }
        MessageList {
            id: messages
            objectName: "chatMessages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            verticalLayoutDirection: ListView.BottomToTop
            model: view.conversation.messageModel
            ScrollBar.vertical: ScrollBar { }
            onMovingChanged: view.conversation.messageModel.autoUpdate = !moving && atYEnd
            onReactionPickerAsked: (message, anchor) => emojiPicker.use(picker => picker.openFor(message, anchor))

            delegate: Item {
                id: cell
                required property ChatMessage chatMessage
                required property string time
                // A text or file still waiting to be sent (a reaction given offline too) shows a clock;
                // what the server took shows its delivery mark.
                function pending(message: ChatMessage): bool {
                    return message.type === ChatMessage.OfflineMessage || message.type === ChatMessage.OfflineFileAsset
                        || message.type === ChatMessage.OfflineEmojiReaction
                }
                function markerIcon(marker: int): string {
                    return marker === ChatMessage.Received || marker === ChatMessage.Displayed
                        || marker === ChatMessage.Acknowledged ? "done_all" : "done"
                }
                // The message whose reactions the emoji pane is open for, in the list that shows the cell.
                function reactingIn(list: MessageList): ChatMessage {
                    return list ? list.reactingTo : null;
                }
                // A reaction chip's or a quick reaction's click reacts to the cell's message: the
                // click is wired here, the delegates only show the emoji of their place in the model.
                function chipAdded(chip: AbstractButton, index: int) {
                    chip.clicked.connect(() => {
                        const reaction = cell.reactionChips[index];
                        // The user's own is taken back; another's is joined.
                        ChatController.reactToMessage(cell.chatMessage, reaction.emoji, reaction.own);
                    });
                }
                function quickReactionAdded(quick: AbstractButton, index: int) {
                    quick.clicked.connect(() => ChatController.reactToMessage(cell.chatMessage,
                                                                              cell.chatMessage.quickReactionModel[index]));
                }
                // The list that shows the cell opens the emoji picker for the cell's message.
                function askReactionPicker(list: MessageList, anchor: Item) {
                    list.reactionPickerAsked(cell.chatMessage, anchor);
                }
                function markerText(marker: int): string {
                    switch (marker) {
                    case ChatMessage.Received:
                        return qsTr("Delivered")
                    case ChatMessage.Displayed:
                        return qsTr("Shown")
                    case ChatMessage.Acknowledged:
                        return qsTr("Read")
                    default:
                        return qsTr("Sent")
                    }
                }
                readonly property bool meta: chatMessage && (chatMessage.isParticipantAdded
                                                             || chatMessage.isParticipantDeleted
                                                             || chatMessage.isJournalEntry)
                // A sent or received file, or one still waiting for its upload (OfflineFileAsset).
                readonly property bool file: chatMessage && !chatMessage.isDeleted
                                             && (chatMessage.isFileAsset || chatMessage.type === ChatMessage.OfflineFileAsset)
                // A text message, sent or waiting to be sent.
                readonly property bool textual: chatMessage && !chatMessage.isDeleted && !meta && !file
                                                && (chatMessage.type === ChatMessage.Message
                                                    || chatMessage.type === ChatMessage.OfflineMessage)
                // What the chat-text formatter made of a text (of nothing for the other kinds).
                readonly property formattedMessage shown: ChatController.formatMessage(textual ? chatMessage.body : "")
                // Read again whenever the reactions change (reactionsString has their notifier).
                readonly property var reactionChips: chatMessage && chatMessage.reactionsString !== undefined
                                                     ? ChatController.reactionChips(chatMessage) : []
                readonly property bool reactable: chatMessage && !meta && !chatMessage.isDeleted
                                                  && chatMessage.eventId !== "" && !cell.pending(chatMessage)
                property real progress: 0

                Connections {
                    target: ChatController
                    function onFileAssetTransferProgressChanged(eventId: string, progress: real) {
                        if (cell.chatMessage && eventId === cell.chatMessage.eventId)
                            cell.progress = progress
                    }
                }
                width: ListView.view.width
                height: bubble.height + 4

                HoverHandler { id: cellHover }

                Rectangle {
                    id: bubble
                    x: cell.meta ? (cell.width - width) / 2
                                 : (cell.chatMessage && cell.chatMessage.outbound ? cell.width - width - 16 : 16)
                    width: Math.min(cell.width * 0.7, content.implicitWidth + 20)
                    height: content.implicitHeight + 12
                    radius: 8
                    color: cell.meta ? "transparent"
                                     : (cell.chatMessage && cell.chatMessage.outbound ? QuveraTheme.highlightBlue1
                                                                                     : QuveraTheme.background3)

                    ColumnLayout {
                        id: content
                        x: 10
                        y: 6
                        width: bubble.width - 20
                        spacing: 2

                        Label {
                            visible: cell.chatMessage && cell.chatMessage.isGroupMessage && !cell.chatMessage.outbound
                                     && !cell.meta
                            readonly property string participantColor: visible && cell.chatMessage.sender
                                ? ChatController.getColorForParticipant(cell.chatMessage.sender.name) : ""
                            text: cell.chatMessage && cell.chatMessage.sender ? cell.chatMessage.sender.fullName : ""
                            textFormat: Text.PlainText
                            color: participantColor !== "" ? QuveraTheme.readableOn(participantColor, bubble.color)
                                                            : QuveraTheme.text2
                            font.weight: Font.DemiBold
                        }
                        // Calls, deleted messages and group changes: the client's own words.
                        Label {
                            id: metaText
                            Layout.fillWidth: true
                            visible: !cell.file && !cell.textual
                            text: !cell.chatMessage ? ""
                                  : cell.chatMessage.isDeleted ? qsTr("This message was deleted")
                                  : cell.chatMessage.isJournalEntry ? (cell.chatMessage.isMissedCall ? qsTr("Missed call")
                                                                                                     : qsTr("Call"))
                                  : cell.chatMessage.body
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: cell.meta ? QuveraTheme.text2 : QuveraTheme.text1
                            font.italic: cell.meta
                        }
                        // A text: what the chat-text formatter made of it (everything the sender
                        // typed escaped, links only of the allowed schemes).
                        Label {
                            id: chatText
                            objectName: "chatText"
                            Layout.fillWidth: true
                            visible: cell.textual
                            text: cell.shown.text
                            textFormat: cell.shown.markdown ? Text.MarkdownText : Text.RichText
                            wrapMode: Text.Wrap
                            color: QuveraTheme.text1
                            font.pointSize: cell.shown.onlyEmojis ? QuveraTheme.fontBig : metaText.font.pointSize
                            // Emoji alone are drawn in the colour emoji font, also those that the
                            // text font has outlines of.
                            font.family: cell.shown.onlyEmojis && QuveraTheme.emojiFontFamily !== ""
                                         ? QuveraTheme.emojiFontFamily : metaText.font.family
                            onLinkActivated: link => ChatController.openLink(link)
                            HoverHandler {
                                cursorShape: chatText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }
                        }
                        Image {
                            objectName: "chatImagePreview"
                            visible: cell.file && cell.chatMessage.previewImage !== ""
                            source: visible ? cell.chatMessage.previewImage : ""
                            Layout.maximumWidth: 240
                            Layout.maximumHeight: 180
                            fillMode: Image.PreserveAspectFit
                            MouseArea {
                                anchors.fill: parent
                                enabled: cell.chatMessage && cell.chatMessage.isFileAsset
                                cursorShape: Qt.PointingHandCursor
                                onClicked: ChatController.downloadAsset(cell.chatMessage, false)
                            }
                        }
                        RowLayout {
                            objectName: "chatFile"
                            Layout.fillWidth: true
                            visible: cell.file
                            spacing: 6
                            MaterialIcon {
                                icon: cell.chatMessage && cell.chatMessage.fileTypeIcon !== "" ? cell.chatMessage.fileTypeIcon
                                                                                               : "file_copy"
                                size: 20
                                color: QuveraTheme.text2
                            }
                            // A short name shows whole; only a name longer than the bubble is elided.
                            Label {
                                objectName: "chatFileName"
                                Layout.fillWidth: true
                                Layout.maximumWidth: implicitWidth
                                text: cell.chatMessage ? cell.chatMessage.fileName : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                color: QuveraTheme.text1
                            }
                            IconButton {
                                visible: cell.chatMessage && cell.chatMessage.isFileAsset
                                iconName: "download"
                                ToolTip.text: qsTr("Download")
                                ToolTip.visible: hovered
                                onClicked: ChatController.downloadAsset(cell.chatMessage, false)
                            }
                        }
                        ProgressBar {
                            Layout.fillWidth: true
                            visible: cell.progress > 0 && cell.progress < 1
                            value: cell.progress
                        }
                        // The reactions: one chip per emoji with its count; who gave it shows on
                        // hover, a click on the user's own takes it back, on another's joins it.
                        Flow {
                            objectName: "reactionChips"
                            Layout.fillWidth: true
                            visible: chipRepeater.count > 0
                            spacing: 4
                            Repeater {
                                id: chipRepeater
                                model: cell.reactionChips
                                onItemAdded: (index, item) => cell.chipAdded(item, index)
                                delegate: AbstractButton {
                                    id: chip
                                    required property reactionChip modelData
                                    objectName: "reactionChip"
                                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                                    implicitHeight: 24
                                    leftPadding: 8
                                    rightPadding: 8
                                    hoverEnabled: true
                                    background: Rectangle {
                                        radius: height / 2
                                        color: chip.modelData.own ? QuveraTheme.highlightBlue1 : QuveraTheme.background2
                                        border.color: chip.modelData.own ? QuveraTheme.highlightBlue2 : QuveraTheme.background3
                                    }
                                    contentItem: Row {
                                        spacing: 3
                                        Label {
                                            height: 24
                                            verticalAlignment: Text.AlignVCenter
                                            objectName: "reactionChipEmoji"
                                            text: chip.modelData.emoji
                                            textFormat: Text.PlainText
                                            font.family: QuveraTheme.emojiFontFamily
                                        }
                                        Label {
                                            height: 24
                                            verticalAlignment: Text.AlignVCenter
                                            text: chip.modelData.count // qml-text: literal (a count)
                                            color: QuveraTheme.text2
                                            font.pointSize: QuveraTheme.fontSmaller
                                        }
                                    }
                                    HoverHandler { id: chipHover }
                                    PlainToolTip {
                                        visible: chipHover.hovered
                                        text: chip.modelData.own ? qsTr("%1\nClick to take yours back").arg(chip.modelData.names)
                                                                 : chip.modelData.names
                                    }
                                }
                            }
                        }
                        // The time of every item, also of a member joining or leaving and of a call.
                        RowLayout {
                            spacing: 4
                            Layout.alignment: cell.meta ? Qt.AlignHCenter : Qt.AlignLeft
                            Label {
                                objectName: "messageTime"
                                text: cell.chatMessage ? ChatController.messageTime(cell.chatMessage.time) : ""
                                textFormat: Text.PlainText
                                color: QuveraTheme.text2
                                font.pointSize: QuveraTheme.fontSmaller
                                HoverHandler { id: timeHover }
                                PlainToolTip {
                                    visible: timeHover.hovered && cell.chatMessage
                                    text: cell.chatMessage ? TextConverter.longDateTime(cell.chatMessage.time) : ""
                                }
                            }
                            // The user's own texts and files can be taken back; the controller
                            // refuses texts older than the time allowed.
                            IconButton {
                                objectName: "deleteMessageButton"
                                visible: cellHover.hovered && cell.chatMessage && cell.chatMessage.outbound
                                         && !cell.chatMessage.isDeleted && !cell.meta
                                iconName: "delete"
                                implicitWidth: 24
                                implicitHeight: 24
                                ToolTip.text: qsTr("Delete")
                                ToolTip.visible: hovered
                                onClicked: cell.chatMessage.isFileAsset ? ChatController.deleteAsset(cell.chatMessage)
                                                                        : ChatController.deleteMessage(cell.chatMessage)
                            }
                            MaterialIcon {
                                objectName: "pendingMark"
                                visible: cell.chatMessage && cell.chatMessage.outbound && cell.pending(cell.chatMessage)
                                icon: "schedule"
                                size: 14
                                color: QuveraTheme.text2
                                HoverHandler { id: pendingHover }
                                ToolTip.visible: pendingHover.hovered
                                ToolTip.text: qsTr("Not sent yet: goes out once the client is online")
                            }
                            MaterialIcon {
                                objectName: "deliveryMark"
                                visible: cell.chatMessage && cell.chatMessage.outbound && !cell.pending(cell.chatMessage)
                                         && !cell.chatMessage.isDeleted && !cell.meta
                                icon: cell.chatMessage ? cell.markerIcon(cell.chatMessage.marker) : ""
                                size: 14
                                color: cell.chatMessage && cell.chatMessage.marker === ChatMessage.Acknowledged ? QuveraTheme.highlightBlue2
                                                                                         : QuveraTheme.text2
                                HoverHandler { id: markHover }
                                PlainToolTip {
                                    visible: markHover.hovered && cell.chatMessage
                                    text: cell.chatMessage ? cell.markerText(cell.chatMessage.marker) : ""
                                }
                            }
                        }
                    }
                }

                // The reaction bar beside the bubble while the pointer is on the message: the
                // quick reactions and the button of the emoji picker.
                Rectangle {
                    objectName: "reactionBar"
                    visible: cell.reactable && (cellHover.hovered || cell.reactingIn(cell.ListView.view) === cell.chatMessage)
                    y: Math.max(0, bubble.y + bubble.height - height)
                    x: cell.chatMessage && cell.chatMessage.outbound ? Math.max(0, bubble.x - width - 6)
                                                                     : Math.min(cell.width - width, bubble.x + bubble.width + 6)
                    width: quickRow.implicitWidth + 8
                    height: 32
                    radius: 16
                    color: QuveraTheme.background2
                    border.color: QuveraTheme.background3
                    z: 2
                    Row {
                        id: quickRow
                        anchors.centerIn: parent
                        spacing: 0
                        Repeater {
                            model: cell.chatMessage ? cell.chatMessage.quickReactionModel : []
                            onItemAdded: (index, item) => cell.quickReactionAdded(item, index)
                            delegate: AbstractButton {
                                id: quick
                                required property string modelData
                                objectName: "quickReaction"
                                implicitWidth: 28
                                implicitHeight: 28
                                hoverEnabled: true
                                background: Rectangle {
                                    radius: width / 2
                                    color: quick.hovered ? QuveraTheme.highlightHover : "transparent"
                                }
                                contentItem: Label {
                                    text: quick.modelData
                                    textFormat: Text.PlainText
                                    font.family: QuveraTheme.emojiFontFamily
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                        IconButton {
                            id: moreReactions
                            objectName: "moreReactions"
                            iconName: "add_reaction"
                            implicitWidth: 28
                            implicitHeight: 28
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("More reactions")
                            onClicked: cell.askReactionPicker(cell.ListView.view, moreReactions)
                        }
                    }
                }
            }
        }

        Label {
            objectName: "typingNotice"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            visible: view.conversation.typingParticipants.length > 0
            text: view.conversation.typingParticipants.length === 1
                  ? qsTr("%1 is typing …").arg(view.conversation.typingParticipants[0])
                  : qsTr("%1 are typing …").arg(Array.from(view.conversation.typingParticipants).join(", "))
            textFormat: Text.PlainText
            color: QuveraTheme.text2
            font.italic: true
        }

        FileDialog {
            id: attachDialog
            objectName: "attachDialog"
            title: qsTr("Send files")
            fileMode: FileDialog.OpenFiles
            onAccepted: view.conversation.attachChosenFiles(selectedFiles)
        }

        // The files gathered for the next message; each can be taken off before sending.
        ListView {
            id: stagedFiles
            objectName: "stagedFiles"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.preferredHeight: 64
            visible: view.conversation.showFileTransfers
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: view.conversation.fileTransferInfoModel
            delegate: Rectangle {
                id: staged
                required property fileTransferInfo info
                // Wide enough for a short name; a long one is elided in the middle.
                width: Math.max(180, Math.min(320, stagedRow.implicitWidth + 12))
                height: 64
                radius: 6
                color: QuveraTheme.background2
                border.color: QuveraTheme.text2

                RowLayout {
                    id: stagedRow
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 6

                    Image {
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                        visible: staged.info.hasPreviewImage()
                        fillMode: Image.PreserveAspectCrop
                        source: visible ? "data:image/jpeg;base64," + staged.info.previewImageBase64() : ""
                    }
                    MaterialIcon {
                        Layout.preferredWidth: 48
                        visible: !staged.info.hasPreviewImage()
                        icon: staged.info.fileIcon()
                        size: 32
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            objectName: "stagedFileName"
                            Layout.fillWidth: true
                            text: staged.info.sanitizedFileName
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                        }
                        Label {
                            text: staged.info.formattedFileSize()
                            textFormat: Text.PlainText
                            color: QuveraTheme.text2
                            font.pixelSize: 11
                        }
                    }
                    IconButton {
                        objectName: "removeStagedFile"
                        iconName: "close"
                        ToolTip.text: qsTr("Remove")
                        ToolTip.visible: hovered
                        // Taken off the open chat's files for the next message.
                        onClicked: CurrentAccount.conversation.removeInfo(staged.info)
                    }
                }
            }
        }

        RowLayout {
            id: composer
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8

            IconButton {
                objectName: "attachButton"
                iconName: "attach_file"
                ToolTip.text: qsTr("Attach files")
                ToolTip.visible: hovered
                enabled: !!view.conversation.activeParticipant
                onClicked: attachDialog.open()
            }
            TextField {
                id: input
                objectName: "chatInput"
                Layout.fillWidth: true
                placeholderText: qsTr("Write a message")
                maximumLength: ChatController.maxTextLength
                onTextEdited: if (text !== "") view.conversation.sendTypingEvent()
                onAccepted: send()
                // A paste of files or a picture gathers them; other content is pasted as text.
                Keys.onPressed: event => {
                    if (event.matches(StandardKey.Paste) && view.conversation.handleFilePaste())
                        event.accepted = true
                }

                function send() {
                    const files = view.conversation.showFileTransfers
                    if (text.trim() === "" && !files)
                        return
                    view.conversation.messageModel.autoUpdate = true
                    if (files) {
                        view.conversation.sendGatheredFiles()
                        view.conversation.clearFileTransferInfos()
                    }
                    if (text.trim() !== "")
                        view.conversation.sendMessage(text)
                    clear()
                }
            }
            // The emoji pane: a chosen emoji goes in at the cursor, and the pane stays for the next.
            IconButton {
                id: emojiButton
                objectName: "chatEmoji"
                iconName: "mood"
                ToolTip.text: qsTr("Insert emoji")
                ToolTip.visible: hovered
                onClicked: {
                    if (view.inputEmojiPaneOpen)
                        emojiPicker.use(picker => picker.close())
                    else
                        emojiPicker.use(picker => picker.openFor(null, emojiButton))
                }
            }
            IconButton {
                objectName: "chatSend"
                iconName: "send"
                enabled: input.text.trim() !== "" || view.conversation.showFileTransfers
                onClicked: input.send()
            }
        }
    }

    PopupLoader {
        id: groupEditor
        sourceComponent: GroupEditor {
            parent: T.Overlay.overlay
        }
    }

    PopupLoader {
        id: emojiPicker
        sourceComponent: EmojiPicker {
            parent: T.Overlay.overlay
        }
    }
    // The emoji pane, once made: open for the input line or for a message's reactions; what is
    // chosen goes in at the input line's cursor.
    Connections {
        target: emojiPicker.item as EmojiPicker
        function onShownFor(reactingTo: ChatMessage, inputPane: bool) {
            messages.reactingTo = reactingTo;
            view.inputEmojiPaneOpen = inputPane;
        }
        function onEmojiChosen(emoji: string) { view.insertEmoji(emoji) }
    }
    function insertEmoji(emoji: string) {
        const position = input.cursorPosition;
        input.insert(position, emoji);
        input.cursorPosition = position + emoji.length;
    }
}
