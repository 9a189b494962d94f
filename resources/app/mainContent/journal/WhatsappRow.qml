import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.theme 1.0
import qvComponents
import net.quvera.shell
import net.quvera.chat
import net.quvera.history

// One item of a WhatsApp conversation: a message in either direction, a delivery error, a note or
// an annotation, with its sender, its attachment, its text, its time and, for what the customer
// wrote, whether it was handled.
Item {
    id: row

    // WhatsappEntry types and note symbols by their numbers.
    readonly property int typeNote: 1
    readonly property int typeAnnotation: 2
    readonly property int typeError: 3
    readonly property int symbolNone: 0
    readonly property int symbolWhatsapp: 7

    required property whatsappEntryQmlProxy whatsappEntryProxy
    property real paneWidth: width
    readonly property WhatsappEntry entry: whatsappEntryProxy.item
    readonly property bool isError: !!entry && entry.type === row.typeError
    readonly property bool isAnnotation: !!entry && entry.type === row.typeAnnotation
    // Who wrote it, when the PBX names a user of its own.
    readonly property bool hasSender: !!entry && !!entry.sender.item
    readonly property string senderName: hasSender ? entry.sender.item.name : ""
    readonly property string senderFullName: hasSender ? entry.sender.item.fullName : ""
    readonly property bool own: hasSender && senderName === CurrentAccount.name
    readonly property bool onRight: !!entry && entry.outbound && own
    // The note symbol by its number (the views' modules do not know the symbols' type yet).
    readonly property int symbol: !!entry ? entry.symbol : row.symbolNone // qmllint disable type
    readonly property bool hasSymbol: row.symbol !== row.symbolNone
    readonly property bool hasAttachment: !!entry && (entry.hasFile || entry.preview !== "")
    readonly property bool miniMode: MainFormController.appState === "miniMode"

    function bubbleColor(): color {
        if (!entry || !hasSymbol || isAnnotation)
            return "transparent";
        if (isError)
            return QuveraTheme.highlightRed;
        if (row.symbol !== row.symbolWhatsapp)
            return QuveraTheme.theme === Quvera.Dark ? QuveraTheme.highlightBorder : "#fff7ed";
        return entry.outbound ? QuveraTheme.background3 : QuveraTheme.background2;
    }

    objectName: "whatsappRow"
    implicitHeight: layout.implicitHeight + 4

    RowLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        layoutDirection: row.onRight ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 8

        // The sender's initial, a click opens the chat with the sender.
        Rectangle {
            Layout.alignment: Qt.AlignTop
            visible: !row.isAnnotation && row.hasSender && !row.own && row.hasSymbol
            width: 32
            height: 32
            radius: 16
            color: QuveraTheme.highlightBlue2
            Label {
                anchors.centerIn: parent
                text: row.senderFullName.substring(0, 1)
                textFormat: Text.PlainText
                color: "white"
            }
            HoverHandler { id: avatarHover }
            PlainToolTip { visible: avatarHover.hovered; text: row.senderFullName }
            TapHandler { onTapped: if (row.hasSender) ChatController.openConversation(row.senderName) }
        }

        Rectangle {
            id: bubble
            objectName: "whatsappBubble"
            Layout.preferredWidth: row.isAnnotation ? layout.width
                                   : Math.min(layout.width * 0.8, Math.max(content.implicitWidth + 20, 120))
            Layout.preferredHeight: content.implicitHeight + 16
            radius: 8
            color: row.bubbleColor()
            border.width: row.entry && row.entry.type === row.typeNote ? 1 : 0
            border.color: "#BE5103"

            ColumnLayout {
                id: content
                anchors.fill: parent
                anchors.margins: 8
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true
                    visible: row.hasSender && row.hasSymbol
                    layoutDirection: row.own ? Qt.RightToLeft : Qt.LeftToRight
                    Label {
                        visible: !row.isAnnotation && !row.own
                        text: row.senderFullName
                        textFormat: Text.PlainText
                        font.bold: true
                        color: QuveraTheme.text1
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    MaterialIcon {
                        visible: !!row.entry && (row.entry.type === row.typeNote || row.entry.type === 0)
                        icon: row.entry ? JournalController.getIcon(row.symbol) : ""
                        color: row.entry ? JournalController.getColor(row.symbol) : QuveraTheme.text1
                        size: 16
                    }
                }
                WhatsappAssetPreview {
                    Layout.preferredWidth: row.paneWidth * (row.miniMode ? 0.7 : 0.4)
                    Layout.maximumWidth: layout.width * 0.8 - 16
                    visible: row.hasAttachment
                    whatsappEntry: row.entry
                    onActivated: WhatsappController.doDownloadAsset(row.entry, row.entry.fileDisplayName, true)
                }
                TextEdit {
                    id: textEdit
                    objectName: "whatsappText"
                    Layout.fillWidth: true
                    visible: !!row.entry && row.entry.msg !== ""
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.MarkdownText
                    horizontalAlignment: row.isAnnotation ? Text.AlignHCenter : Text.AlignLeft
                    text: row.entry ? WhatsappController.formatText(row.entry.msg, row.isError) : ""
                    color: !row.hasSymbol ? QuveraTheme.text2 : row.isError ? QuveraTheme.text3 : QuveraTheme.text1
                    onLinkActivated: link => {
                        if (link === "do:openTemplateEditor") {
                            if (row.entry.team.item)
                                WhatsappController.selectedTeam = row.entry.team.item.name;
                            MainFormController.openPopup("qvComponents/SendWhatsappPopup.qml", { "number": row.entry.number });
                        } else {
                            WhatsappController.openLink(link);
                        }
                    }
                    HoverHandler { cursorShape: textEdit.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Item { Layout.fillWidth: true }
                    Label {
                        id: timeLabel
                        objectName: "whatsappTime"
                        text: row.entry ? TextConverter.shortTime(row.entry.time) : ""
                        textFormat: Text.PlainText
                        color: QuveraTheme.text2
                        font.pointSize: QuveraTheme.fontSmaller
                        HoverHandler { id: timeHover }
                        PlainToolTip {
                            visible: timeHover.hovered
                            delay: 1000
                            text: row.entry ? TextConverter.longDateTime(row.entry.time) : ""
                        }
                    }
                    MaterialIcon {
                        objectName: "whatsappHandled"
                        visible: !!row.entry && !row.entry.outbound && row.entry.handled >= 0
                        icon: row.entry && row.entry.handled > 0 ? "done_all" : "check"
                        color: row.entry && row.entry.handled > 0 ? QuveraTheme.highlightGreen : QuveraTheme.highlightGrey
                        size: 16
                        HoverHandler { id: handledHover }
                        PlainToolTip {
                            visible: handledHover.hovered && row.entry.lastHandled !== ""
                            text: row.entry ? row.entry.lastHandled : ""
                        }
                    }
                }
            }
        }
        Item { Layout.fillWidth: true }
    }
}
