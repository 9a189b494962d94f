import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.quvera.journalEntry 1.0
import "../../qvComponents"

// One call of the history: direction and outcome, the other party and number, the team, the time,
// the labels and the latest note; bold while unread. A WhatsApp conversation shows its newest
// message instead of the call's kind.
ItemDelegate {
    id: row

    property var entry: null
    property bool selected: false
    readonly property bool unread: entry && entry.annotatable && entry.handled < 1
    readonly property bool whatsapp: entry && entry.sourceType === JournalEntry.Whatsapp
    readonly property bool missed: entry && !whatsapp && (entry.type === JournalEntry.InboundFailed
                                             || entry.type === JournalEntry.OutboundFailed)

    function iconName() {
        if (!entry)
            return "call";
        if (whatsapp)
            return "chat";
        if (entry.answeredByVoicemailbox || entry.voicemailId !== "")
            return "voicemail";
        if (entry.isFax)
            return "fax";
        switch (entry.type) {
        case JournalEntry.InboundFailed: return "call_missed";
        case JournalEntry.OutboundFailed: return "call_missed_outgoing";
        case JournalEntry.Outbound:
        case JournalEntry.OutboundRedirected: return "call_made";
        }
        return "call_received";
    }

    objectName: "journalRow"
    implicitHeight: content.implicitHeight + 16
    highlighted: selected
    background: Rectangle {
        color: row.selected ? QuveraTheme.highlightTransparent
                            : row.hovered ? QuveraTheme.background2 : QuveraTheme.background1
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: QuveraTheme.highlightBorder
        }
    }

    contentItem: RowLayout {
        id: content
        spacing: 12

        MaterialIcon {
            icon: row.iconName()
            size: 24
            color: row.missed ? QuveraTheme.highlightRed : QuveraTheme.highlightGreen
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: row.entry ? row.entry.otherParty : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.bold: row.unread
                color: row.missed ? QuveraTheme.highlightRed : QuveraTheme.text1
            }
            Label {
                Layout.fillWidth: true
                text: !row.entry ? "" : row.whatsapp
                      ? [row.entry.whatsappMessage, row.entry.displayName !== "" ? row.entry.number : ""].filter(
                            function (t) { return t !== ""; }).join(" · ")
                      : [row.entry.typeText, row.entry.displayName !== "" ? row.entry.number : "",
                                   row.entry.teamName].filter(function (t) { return t !== ""; }).join(" · ")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: QuveraTheme.text2
                font.pointSize: QuveraTheme.fontSmaller
            }
            LabelChips {
                Layout.fillWidth: true
                labels: row.entry ? row.entry.labelListPtr : null
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.entry ? row.entry.lastNoteText : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.italic: true
                color: QuveraTheme.text2
                font.pointSize: QuveraTheme.fontSmaller
            }
        }
        Label {
            Layout.alignment: Qt.AlignTop
            text: row.entry ? Qt.formatDateTime(row.entry.time, "dd.MM. HH:mm") : ""
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
        }
    }
}
