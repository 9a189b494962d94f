import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.history

// One call of the history: direction and outcome, the other party and number, the team, the time,
// the labels and the latest note; bold while unread. A WhatsApp conversation shows its newest
// message instead of the call's kind. A voicemail plays from its row without opening the entry; whether
// it was heard is known once its details are fetched, which playing or opening the entry does.
ItemDelegate {
    id: row

    // The entry's details show what the row cuts short.
    readonly property bool detailsShowWholeText: true

    property JournalEntry entry: null
    property bool selected: false
    readonly property bool unread: entry && entry.annotatable && entry.handled < 1
    readonly property bool whatsapp: entry && entry.sourceType === JournalEntry.SourceType.Whatsapp
    readonly property bool missed: entry && !whatsapp && (entry.type === JournalEntry.JournalType.InboundFailed
                                             || entry.type === JournalEntry.JournalType.OutboundFailed)
    readonly property bool hasVoicemail: !!entry && !whatsapp && entry.voicemailId !== ""
    // The voicemail as it was fetched: the open entry's, or the one played from its row.
    readonly property VoicemailEntry voicemail: !hasVoicemail ? null
        : JournalController.selectedEntry.item && JournalController.selectedEntry.item.name === entry.name
          ? JournalController.selectedEntry.item.voicemailEntry
        : JournalController.playedEntry.item && JournalController.playedEntry.item.name === entry.name
          ? JournalController.playedEntry.item.voicemailEntry : null
    readonly property bool voicemailKnown: !!voicemail && voicemail.folder !== ""
    readonly property bool voicemailPlaying: !!voicemail && voicemail.state === AudioEntry.Playing

    // Plays the voicemail without opening the entry; its details are fetched first where needed.
    function playOrStop() {
        if (voicemailPlaying)
            voicemail.doStop();
        else
            JournalController.playVoicemail(entry.name);
    }

    // The parts that are not empty, between dots.
    function joinParts(parts): string {
        return parts.filter(part => part !== "").join(" · ");
    }

    function iconName(): string {
        if (!entry)
            return "call";
        if (whatsapp)
            return "chat";
        if (entry.answeredByVoicemailbox || entry.voicemailId !== "")
            return "voicemail";
        if (entry.isFax)
            return "fax";
        switch (entry.type) {
        case JournalEntry.JournalType.InboundFailed: return "call_missed";
        case JournalEntry.JournalType.OutboundFailed: return "call_missed_outgoing";
        case JournalEntry.JournalType.Outbound:
        case JournalEntry.JournalType.OutboundRedirected: return "call_made";
        }
        return "call_received";
    }

    objectName: "journalRow"
    implicitHeight: (contentItem as RowLayout).implicitHeight + 16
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
                      ? row.joinParts([row.entry.whatsappMessage, row.entry.displayName !== "" ? row.entry.number : ""])
                      : row.joinParts([row.entry.typeText, row.entry.displayName !== "" ? row.entry.number : "",
                                       row.entry.teamName])
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: QuveraTheme.text2
                font.pointSize: QuveraTheme.fontSmaller
            }
            RowLayout {
                objectName: "voicemailRowState"
                visible: row.hasVoicemail
                spacing: 4
                IconButton {
                    objectName: "voicemailRowPlayButton"
                    implicitWidth: 28
                    implicitHeight: 28
                    iconName: row.voicemailPlaying ? "stop" : "play_arrow"
                    enabled: row.voicemailPlaying || !row.voicemail || row.voicemail.state === AudioEntry.Stopped
                    onClicked: row.playOrStop()
                }
                Label {
                    text: !row.voicemailKnown ? qsTr("Voicemail")
                          : row.voicemail.isRead ? qsTr("Voicemail, %1 s, heard").arg(row.voicemail.duration)
                          : qsTr("Voicemail, %1 s, new").arg(row.voicemail.duration)
                    textFormat: Text.PlainText
                    font.bold: row.voicemailKnown && !row.voicemail.isRead
                    color: QuveraTheme.text2
                    font.pointSize: QuveraTheme.fontSmaller
                }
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
            text: row.entry ? TextConverter.shortDateTime(row.entry.time) : ""
            textFormat: Text.PlainText
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
        }
    }
}
