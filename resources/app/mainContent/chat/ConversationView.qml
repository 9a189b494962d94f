import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import qvComponents

// The open chat: its messages, newest at the bottom, with the delivery marks of the user's own
// messages and the reactions, files with their previews (a click downloads them), who is typing,
// and the input line with the attach button. Without an open chat it shows the area's placeholder.
Item {
    id: view

    property string title: ""
    property string icon: ""

    readonly property var conversation: account.conversation
    readonly property bool open: conversation.participantName !== ""

    function markerIcon(marker) {
        // Sent, Received, Displayed, Acknowledged
        return ["schedule", "done", "done_all", "done_all"][marker] || "done"
    }

    Component.onCompleted: {
        if (open) {
            ChatController.lastConversation = conversation.participantName
            conversation.markAllRead()
        }
    }

    PlaceholderPanel {
        anchors.fill: parent
        visible: !view.open
        title: view.title
        icon: view.icon
    }

    ColumnLayout {
        anchors.fill: parent
        visible: view.open
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16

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
                objectName: "groupSettings"
                iconName: "settings"
                visible: view.conversation.participantName.startsWith("groups/")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Group settings")
                onClicked: {
                    groupEditor.group = view.conversation.activeParticipant
                    groupEditor.open()
                }
            }
        }

        ListView {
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

            delegate: Item {
                id: cell
                required property var chatMessage
                required property string time
                readonly property bool meta: chatMessage && (chatMessage.isParticipantAdded
                                                             || chatMessage.isParticipantDeleted
                                                             || chatMessage.isJournalEntry)
                // A sent or received file, or one still waiting for its upload (OfflineFileAsset).
                readonly property bool file: chatMessage && !chatMessage.isDeleted
                                             && (chatMessage.isFileAsset || chatMessage.type === 6)
                property real progress: 0

                Connections {
                    target: ChatController
                    function onFileAssetTransferProgressChanged(eventId, progress) {
                        if (cell.chatMessage && eventId === cell.chatMessage.eventId)
                            cell.progress = progress
                    }
                }
                width: messages.width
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
                            color: participantColor !== "" ? participantColor : QuveraTheme.text2
                            font.weight: Font.DemiBold
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: !cell.file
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
                            visible: cell.file
                            spacing: 6
                            MaterialIcon {
                                icon: cell.chatMessage && cell.chatMessage.fileTypeIcon !== "" ? cell.chatMessage.fileTypeIcon
                                                                                               : "file_copy"
                                size: 20
                                color: QuveraTheme.text2
                            }
                            Label {
                                Layout.fillWidth: true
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
                        RowLayout {
                            spacing: 4
                            visible: !cell.meta
                            Label {
                                text: cell.chatMessage ? cell.chatMessage.reactionsString : ""
                                textFormat: Text.PlainText
                                visible: text !== ""
                            }
                            Label {
                                text: cell.chatMessage ? Qt.formatTime(cell.chatMessage.time, "hh:mm") : ""
                                textFormat: Text.PlainText
                                color: QuveraTheme.text3
                                font.pointSize: QuveraTheme.fontSmaller
                            }
                            // The user's own texts and files can be taken back; the controller
                            // refuses texts older than the time allowed.
                            IconButton {
                                objectName: "deleteMessageButton"
                                visible: cellHover.hovered && cell.chatMessage && cell.chatMessage.outbound
                                         && !cell.chatMessage.isDeleted
                                iconName: "delete"
                                implicitWidth: 24
                                implicitHeight: 24
                                ToolTip.text: qsTr("Delete")
                                ToolTip.visible: hovered
                                onClicked: cell.chatMessage.isFileAsset ? ChatController.deleteAsset(cell.chatMessage)
                                                                        : ChatController.deleteMessage(cell.chatMessage)
                            }
                            MaterialIcon {
                                visible: cell.chatMessage && cell.chatMessage.outbound
                                icon: cell.chatMessage ? view.markerIcon(cell.chatMessage.marker) : ""
                                size: 14
                                color: cell.chatMessage && cell.chatMessage.marker === 3 ? QuveraTheme.highlightBlue2
                                                                                         : QuveraTheme.text3
                            }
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
                  : qsTr("%1 are typing …").arg(view.conversation.typingParticipants.join(", "))
            textFormat: Text.PlainText
            color: QuveraTheme.text2
            font.italic: true
        }

        FileDialog {
            id: attachDialog
            title: qsTr("Send files")
            fileMode: FileDialog.OpenFiles
            onAccepted: view.conversation.handleFilePaste(selectedFiles)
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
                required property var info
                width: 180
                height: 64
                radius: 6
                color: QuveraTheme.background2
                border.color: QuveraTheme.text2

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 6

                    Image {
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                        visible: info.hasPreviewImage()
                        fillMode: Image.PreserveAspectCrop
                        source: visible ? "data:image/jpeg;base64," + info.previewImageBase64() : ""
                    }
                    MaterialIcon {
                        Layout.preferredWidth: 48
                        visible: !info.hasPreviewImage()
                        icon: info.fileIcon()
                        size: 32
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: info.sanitizedFileName
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                        }
                        Label {
                            text: info.formattedFileSize()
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
                        onClicked: view.conversation.removeById(info.id)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8

            IconButton {
                objectName: "attachButton"
                iconName: "attach_file"
                ToolTip.text: qsTr("Attach files")
                ToolTip.visible: hovered
                enabled: view.conversation.activeParticipant !== null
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
                        view.conversation.activeParticipant.doSendFiles([])
                        view.conversation.clearFileTransferInfos()
                    }
                    if (text.trim() !== "")
                        view.conversation.sendMessage(text)
                    clear()
                }
            }
            IconButton {
                iconName: "send"
                enabled: input.text.trim() !== "" || view.conversation.showFileTransfers
                onClicked: input.send()
            }
        }
    }

    GroupEditor {
        id: groupEditor
        parent: Overlay.overlay
    }
}
