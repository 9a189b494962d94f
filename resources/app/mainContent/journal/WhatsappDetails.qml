import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Dialogs
import QtQuick.Layouts
import qvComponents
import app
import net.quvera.shell
import net.quvera.chat
import net.quvera.history

// One WhatsApp conversation of a team: who it is with and the latest message, the messages, notes
// and annotations (a customer's text as safe Markdown, files with their previews, the handled
// marks), the files waiting to be sent, and the input line that writes a WhatsApp message or, with
// a note symbol chosen, an internal note. Files come from the file dialog or are dropped onto it.
// With no conversation chosen it says so, and offers nothing to write or send.
Pane {
    id: details

    // The conversation's messages, as wide as the pane.
    component MessageList: ListView {
        property real paneWidth: 0
    }
    // The symbols of the input line's chooser, as wide as the chooser.
    component SymbolList: ListView {
        property real choiceWidth: 0
    }

    property bool useGoBackLogic: true
    readonly property WhatsappEntry entry: WhatsappController.selectedEntry.item
    readonly property bool hasFileTransferInfos: !!WhatsappController.fileTransferInfoModel
                                                 && WhatsappController.fileTransferInfoModel.size > 0
    readonly property bool whatsappChosen: symbolBox.currentValue === 7
    readonly property int maxTextLength: whatsappChosen ? 4096 : JournalController.maxNoteTextLength
    property bool emojiPaneOpen: false
    readonly property string partner: entry ? (entry.displayName !== "" ? entry.displayName : entry.number) : ""

    signal closeWhatsappDetails()

    function close() {
        if (useGoBackLogic)
            MainFormController.goBack();
        else
            closeWhatsappDetails();
    }
    function openTemplatePopup() {
        if (!entry)
            return;
        if (entry.team.item)
            WhatsappController.selectedTeam = entry.team.item.name;
        MainFormController.openPopup("qvComponents/SendWhatsappPopup.qml", { "number": entry.number });
    }
    function send() {
        if (!entry)
            return;
        if (!CurrentAccount.isOnline) {
            ToastController.warningQml(objectName, qsTr("Can not send note while client is offline"), "NoteOffline");
            return;
        }
        if (input.text.length > maxTextLength) {
            ToastController.warningQml(objectName, qsTr("Note text is too long, max %1 characters!").arg(maxTextLength),
                                       "NoteTooLong");
            return;
        }
        if (whatsappChosen) {
            if (hasFileTransferInfos) {
                WhatsappController.doSendFiles(entry.name, entry.target, entry.number, input.text);
                WhatsappController.clearFileTransferInfos();
            } else {
                WhatsappController.doSendMessage(entry.target, entry.number, input.text);
            }
        } else {
            JournalController.doSendJournalNote(entry.name, input.text, symbolBox.currentValue);
        }
        input.clear();
        symbolBox.currentIndex = 0;
        if (emojiPaneOpen)
            emojiPicker.use(picker => picker.close());
    }
    // Puts an emoji of the pane at the cursor.
    function insertEmoji(emoji: string) {
        const position = input.cursorPosition;
        input.insert(position, emoji);
        input.cursorPosition = position + emoji.length;
    }
    // Turns the emoticon just typed before the cursor into its emoji, unless Control or Alt is held.
    function translateTypedEmoticon(chordHeld: bool) {
        if (chordHeld)
            return;
        const position = input.cursorPosition;
        const before = input.getText(0, position);
        const start = Math.max(before.lastIndexOf(" "), before.lastIndexOf("\n")) + 1;
        const word = before.substring(start);
        if (word === "")
            return;
        const translated = TextConverter.translateEmojis(word);
        if (translated === word)
            return;
        input.remove(start, position);
        input.insert(start, translated);
        input.cursorPosition = start + translated.length;
    }
    // The customer's name and number, as far as they are known.
    function partnerLine(): string {
        if (!entry)
            return "";
        const name = entry.displayName;
        const number = entry.number;
        return name !== "" && number !== "" ? name + "  " + number : name + number;
    }
    function atEnd(): bool {
        return list.atYEnd || list.contentHeight <= list.height;
    }

    objectName: "WhatsappDetailsView"
    padding: 0
    background: Rectangle { color: QuveraTheme.background1 }

    onVisibleChanged: {
        WhatsappController.whatsappDetailsVisible = visible;
        if (!visible)
            WhatsappController.autoScroll = true;
    }
    Component.onCompleted: WhatsappController.whatsappDetailsVisible = visible
    onHasFileTransferInfosChanged: if (hasFileTransferInfos) symbolBox.currentIndex = 0

    Connections {
        target: WhatsappController
        function onScrollToMessage(index: int) {
            list.positionViewAtIndex(index, ListView.Center);
            scrollCheck.restart();
        }
    }
    Timer {
        id: scrollCheck
        interval: 200
        onTriggered: WhatsappController.autoScroll = details.atEnd()
    }
    Timer {
        id: markTimer
        objectName: "markTimer"
        interval: 256
        onTriggered: if (details.visible && details.atEnd()) WhatsappController.markHandled()
    }

    // No conversation chosen (the wide history shows the pane beside its list before a click).
    ColumnLayout {
        objectName: "whatsappNoConversation"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: !details.entry
        spacing: 8
        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            icon: "chat"
            size: 40
            color: QuveraTheme.textPlaceholder
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No conversation chosen")
            color: QuveraTheme.text1
            font.bold: true
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Choose a conversation in the list to read its messages and answer them.")
            color: QuveraTheme.text2
            wrapMode: Text.Wrap
        }
    }

    ColumnLayout {
        objectName: "whatsappConversationPane"
        anchors.fill: parent
        visible: !!details.entry
        spacing: 0

        // Header.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "whatsappTitle"
                    Layout.fillWidth: true
                    text: qsTr("WhatsApp chat with %1").arg(details.partner)
                    textFormat: Text.PlainText
                    font.bold: true
                    color: QuveraTheme.text1
                    elide: Text.ElideRight
                }
                RowLayout {
                    spacing: 4
                    MaterialIcon { icon: "headset_mic"; size: 16; color: QuveraTheme.text2 }
                    Label {
                        objectName: "whatsappTeam"
                        Layout.fillWidth: true
                        text: details.entry && details.entry.team.item ? details.entry.team.item.fullName : ""
                        textFormat: Text.PlainText
                        color: QuveraTheme.text2
                        elide: Text.ElideRight
                    }
                }
            }
            Rectangle {
                objectName: "whatsappUnhandledBadge"
                visible: !!details.entry && details.entry.handled <= 0
                width: 22
                height: 22
                radius: 11
                color: QuveraTheme.highlightRed
                Label {
                    anchors.centerIn: parent
                    text: "i"
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                }
                HoverHandler { id: badgeHover }
                ToolTip.visible: badgeHover.hovered
                ToolTip.text: qsTr("Unhandled WhatsApp entry")
            }
            IconButton {
                objectName: "whatsappClose"
                iconName: (MainFormController.appState === "miniMode") ? "arrow_back" : "close"
                ToolTip.visible: hovered
                ToolTip.text: (MainFormController.appState === "miniMode") ? qsTr("Back") : qsTr("Close")
                onClicked: details.close()
            }
        }

        // Summary.
        Pane {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            padding: 8
            background: Rectangle { radius: 6; color: QuveraTheme.background2 }
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 2
                TextEdit {
                    objectName: "whatsappPartner"
                    Layout.fillWidth: true
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    text: details.partnerLine()
                    color: QuveraTheme.text1
                    font.bold: true
                    wrapMode: TextEdit.Wrap
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    MaterialIcon { icon: "chat"; size: 16; color: QuveraTheme.highlightGreen }
                    Label {
                        text: qsTr("Latest message")
                        textFormat: Text.PlainText
                        color: QuveraTheme.text2
                        font.pointSize: QuveraTheme.fontSmaller
                    }
                    Label {
                        objectName: "whatsappLastMessage"
                        Layout.fillWidth: true
                        text: WhatsappController.lastMessage
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: QuveraTheme.text1
                    }
                }
            }
        }

        // The waiting files, in place of the list.
        ColumnLayout {
            objectName: "whatsappFilePreview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            visible: details.hasFileTransferInfos
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: WhatsappController.selected.sanitizedFileName
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.bold: true
                    color: QuveraTheme.text1
                }
                Label {
                    text: WhatsappController.selected.formattedFileSize()
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                }
                IconButton {
                    objectName: "removeSelectedFile"
                    iconName: "delete"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Remove file")
                    onClicked: WhatsappController.removeSelected()
                }
                IconButton {
                    objectName: "closeSendFiles"
                    iconName: "close"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Close send files view")
                    onClicked: WhatsappController.clearFileTransferInfos()
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Image {
                    objectName: "whatsappSelectedPreview"
                    anchors.fill: parent
                    visible: WhatsappController.selected.hasFullPreviewImage() || WhatsappController.selected.hasPreviewImage()
                    fillMode: Image.PreserveAspectFit
                    source: !visible ? ""
                            : "data:image/jpeg;base64," + (WhatsappController.selected.hasFullPreviewImage()
                                                           ? WhatsappController.selected.fullPreviewImageBase64()
                                                           : WhatsappController.selected.previewImageBase64())
                }
                MaterialIcon {
                    anchors.centerIn: parent
                    visible: !WhatsappController.selected.hasFullPreviewImage() && !WhatsappController.selected.hasPreviewImage()
                    icon: WhatsappController.selected.fileIcon()
                    size: 96
                    color: QuveraTheme.text2
                }
            }
            ListView {
                objectName: "whatsappWaitingFiles"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: WhatsappController.fileTransferInfoModel
                delegate: AbstractButton {
                    id: waiting
                    required property fileTransferInfo info
                    width: 160
                    height: 56
                    onClicked: WhatsappController.selectInfo(info)
                    background: Rectangle {
                        radius: 6
                        color: QuveraTheme.background2
                        border.color: waiting.info.selected ? QuveraTheme.highlightBlue1 : QuveraTheme.highlightBorder
                    }
                    contentItem: RowLayout {
                        spacing: 4
                        MaterialIcon { Layout.leftMargin: 4; icon: waiting.info.fileIcon(); size: 24 }
                        Label {
                            Layout.fillWidth: true
                            text: waiting.info.sanitizedFileName
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            color: QuveraTheme.text1
                        }
                        IconButton {
                            iconName: "close"
                            implicitWidth: 28
                            implicitHeight: 28
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Remove file")
                            onClicked: WhatsappController.removeInfo(waiting.info)
                        }
                    }
                }
            }
        }

        // The conversation.
        MessageList {
            id: list
            paneWidth: details.width
            objectName: "whatsappConversation"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            visible: !details.hasFileTransferInfos
            clip: true
            spacing: 6
            model: WhatsappController.journal
            section.property: "time"
            section.delegate: Label {
                required property string section
                width: ListView.view.width
                horizontalAlignment: Text.AlignHCenter
                topPadding: 6
                bottomPadding: 2
                text: section
                textFormat: Text.PlainText
                color: QuveraTheme.text2
                font.pointSize: QuveraTheme.fontSmaller
            }
            delegate: WhatsappRow {
                // The pane's width, from the list that shows the row.
                function paneWidthIn(list: MessageList): real {
                    return list ? list.paneWidth : 0;
                }
                width: ListView.view.width
                paneWidth: paneWidthIn(ListView.view)
            }
            onCountChanged: {
                if (WhatsappController.autoScroll) {
                    positionViewAtEnd();
                    markTimer.restart();
                }
            }
            onHeightChanged: if (WhatsappController.autoScroll) positionViewAtEnd()
            // The view lays new rows out with estimated heights: a list that follows its end stays
            // there once their real heights are known, so that the read marks they ask for go out.
            onContentHeightChanged: if (WhatsappController.autoScroll && !moving) positionViewAtEnd()
            onMovementEnded: WhatsappController.autoScroll = details.atEnd()

            RoundButton {
                objectName: "scrollDown"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 12
                opacity: details.atEnd() ? 0 : 1
                visible: opacity > 0
                Behavior on opacity { SequentialAnimation { PauseAnimation { duration: 700 } NumberAnimation { duration: 300 } } }
                contentItem: MaterialIcon { icon: "keyboard_double_arrow_down"; size: 20 }
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Scroll down to bottom")
                onClicked: {
                    list.positionViewAtEnd();
                    scrollCheck.restart();
                }
            }
        }

        // The input line; in a narrow pane the kind of message goes above the text, which keeps
        // the room to be read.
        GridLayout {
            id: inputLine
            readonly property bool narrow: details.width < 640
            Layout.fillWidth: true
            Layout.margins: 8
            columns: narrow ? 5 : 6
            columnSpacing: 6
            rowSpacing: 4
            // The kind of message with its lock and word beside it: a row of its own above the text
            // in a narrow pane.
            RowLayout {
                Layout.columnSpan: inputLine.narrow ? 5 : 1
                Layout.fillWidth: inputLine.narrow
                spacing: 6
                ComboBox {
                    id: symbolBox
                    objectName: "whatsappSymbol"
                    Layout.preferredWidth: 170
                    model: WhatsappController.whatsappSymbols()
                    textRole: "name"
                    valueRole: "iconVal"
                    delegate: ItemDelegate {
                        id: symbolChoice
                        required property string iconName
                        required property string name
                        required property string color
                        // The chooser's width, from the list that shows the symbol.
                        function widthIn(list: SymbolList): real {
                            return list ? list.choiceWidth : 0;
                        }
                        width: widthIn(ListView.view)
                        // The list follows the chooser's highlighted symbol.
                        highlighted: ListView.isCurrentItem
                        contentItem: RowLayout {
                            spacing: 6
                            MaterialIcon { icon: symbolChoice.iconName; size: 18; color: symbolChoice.color }
                            Label {
                                Layout.fillWidth: true
                                text: symbolChoice.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                        }
                    }
                    // The symbols under their sections: the external WhatsApp message, the internal notes.
                    popup: Popup {
                        objectName: "whatsappSymbolPopup"
                        y: -height
                        width: Math.max(symbolBox.width, 220)
                        implicitHeight: Math.min(implicitContentHeight + topPadding + bottomPadding, 360)
                        padding: 4
                        contentItem: SymbolList {
                            objectName: "whatsappSymbolList"
                            choiceWidth: symbolBox.width
                            clip: true
                            implicitHeight: contentHeight
                            // Filled while the popup shows (the list is visible only then).
                            model: visible ? symbolBox.delegateModel : null
                            currentIndex: symbolBox.highlightedIndex
                            section.property: "section"
                            section.delegate: Label {
                                required property string section
                                width: ListView.view ? ListView.view.width : 0
                                leftPadding: 8
                                topPadding: 6
                                bottomPadding: 2
                                text: section
                                textFormat: Text.PlainText
                                color: QuveraTheme.text2
                                font.pointSize: QuveraTheme.fontSmaller
                                font.bold: true
                            }
                        }
                        background: Rectangle {
                            radius: 4
                            color: QuveraTheme.background1
                            border.color: QuveraTheme.highlightBorder
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 6
                        MaterialIcon {
                            Layout.leftMargin: 8
                            icon: JournalController.getIcon(symbolBox.currentValue)
                            size: 18
                            color: JournalController.getColor(symbolBox.currentValue)
                        }
                        Label {
                            Layout.fillWidth: true
                            text: symbolBox.currentText
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: QuveraTheme.text1
                        }
                    }
                }
                MaterialIcon {
                    icon: details.whatsappChosen ? "lock_open" : "lock"
                    size: 16
                    color: QuveraTheme.text2
                }
                Label {
                    Layout.fillWidth: inputLine.narrow
                    text: details.whatsappChosen ? qsTr("external") : qsTr("internal")
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                    font.pointSize: QuveraTheme.fontSmaller
                }
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.maximumHeight: 120
                TextArea {
                    id: input
                    objectName: "whatsappInput"
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    placeholderText: details.whatsappChosen ? qsTr("Write a new WhatsApp message ...")
                                                            : qsTr("Create a new comment ...")
                    Keys.onReturnPressed: event => {
                        details.translateTypedEmoticon((event.modifiers & (Qt.ControlModifier | Qt.AltModifier)) !== 0);
                        if (event.modifiers & Qt.ShiftModifier) {
                            event.accepted = false;
                            return;
                        }
                        if (sendButton.enabled)
                            details.send();
                    }
                    Keys.onSpacePressed: event => {
                        details.translateTypedEmoticon((event.modifiers & (Qt.ControlModifier | Qt.AltModifier)) !== 0);
                        event.accepted = false;
                    }
                }
            }
            Label {
                objectName: "whatsappCounter"
                visible: input.length > details.maxTextLength - 100
                text: "%1/%2".arg(input.length).arg(details.maxTextLength) // qml-text: literal (counts)
                textFormat: Text.PlainText
                color: input.length > details.maxTextLength ? QuveraTheme.highlightRed : QuveraTheme.highlightGreen
            }
            IconButton {
                id: emojiButton
                objectName: "whatsappEmoji"
                iconName: "mood"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Insert emoji")
                onClicked: {
                    if (details.emojiPaneOpen)
                        emojiPicker.use(picker => picker.close());
                    else
                        emojiPicker.use(picker => picker.openFor(null, emojiButton));
                }
            }
            // Always offered: files go out as a WhatsApp message, so the chooser returns to it when
            // they start to wait.
            IconButton {
                objectName: "whatsappSendFile"
                iconName: "attach_file"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Send file")
                onClicked: fileDialog.open()
            }
            IconButton {
                id: sendButton
                objectName: "whatsappSend"
                iconName: "send"
                enabled: !details.whatsappChosen || input.text !== "" || input.preeditText !== "" || details.hasFileTransferInfos
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Send")
                onClicked: details.send()
            }
        }
    }

    PopupLoader {
        id: emojiPicker
        sourceComponent: EmojiPicker {
            parent: T.Overlay.overlay
        }
    }
    Connections {
        target: emojiPicker
        function onLoaded() { details.emojiPickerMade(emojiPicker.item as EmojiPicker) }
    }
    // The emoji pane, once made: what is chosen goes in at the input line's cursor.
    function emojiPickerMade(picker: EmojiPicker) {
        details.emojiPaneOpen = picker.visible;
        picker.visibleChanged.connect(() => details.emojiPaneOpen = picker.visible);
        picker.emojiChosen.connect(emoji => details.insertEmoji(emoji));
    }

    FileDialog {
        id: fileDialog
        title: qsTr("Send file")
        fileMode: FileDialog.OpenFiles
        onAccepted: WhatsappController.attachChosenFiles(selectedFiles)
    }

    DropArea {
        id: drop
        anchors.fill: parent
        enabled: !!details.entry
        onDropped: drop => {
            if (drop.hasUrls)
                WhatsappController.handleFilePaste(drop.urls);
        }
        Rectangle {
            anchors.fill: parent
            visible: drop.containsDrag
            color: QuveraTheme.highlightTransparent
            border.color: QuveraTheme.highlightBlue1
            Label {
                anchors.centerIn: parent
                text: qsTr("Drop file to send to %1").arg(details.partner)
                textFormat: Text.PlainText
                color: QuveraTheme.text1
                font.pointSize: QuveraTheme.fontBigger
            }
        }
    }
}
