import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.quvera.audioEntry 1.0
import net.quvera.journalEntry 1.0
import qvComponents

// One call of the history: direction and outcome, the other party and number, the team, the time,
// the labels and the latest note; bold while unread. A WhatsApp conversation shows its newest
// message instead of the call's kind. A voicemail plays from its row; whether it was heard is known
// once its details are fetched, which opening the entry does.
ItemDelegate {
    id: row

    // The entry's details show what the row cuts short.
    readonly property bool detailsShowWholeText: true

    property var entry: null
    property bool selected: false
    readonly property bool unread: entry && entry.annotatable && entry.handled < 1
    readonly property bool whatsapp: entry && entry.sourceType === JournalEntry.SourceType.Whatsapp
    readonly property bool missed: entry && !whatsapp && (entry.type === JournalEntry.JournalType.InboundFailed
                                             || entry.type === JournalEntry.JournalType.OutboundFailed)
    readonly property bool hasVoicemail: entry !== null && !whatsapp && entry.voicemailId !== ""
    // The voicemail as the details fetched it: the open entry's, when this row is the open one.
    readonly property var voicemail: hasVoicemail && selected && JournalController.selectedEntry
                                     && JournalController.selectedEntry.name === entry.name
                                     ? JournalController.selectedEntry.voicemailEntry : null
    readonly property bool voicemailKnown: voicemail !== null && voicemail.folder !== ""
    readonly property bool voicemailPlaying: voicemail !== null && voicemail.state === AudioEntry.Playing
    // Play pressed before the voicemail's details were there: it plays once they are. Kept on the
    // list (its rows are made again when the list is read again, as opening an entry does) when
    // the list has room for it, else on the row.
    readonly property var listView: ListView.view
    readonly property bool listKeepsPlay: listView !== null && listView.pendingVoicemailPlay !== undefined
    property bool playWhenFetched: false

    function playOrStop() {
        if (voicemailPlaying) {
            voicemail.doStop();
        } else if (voicemailKnown) {
            voicemail.doPlay();
        } else {
            if (listKeepsPlay)
                listView.pendingVoicemailPlay = entry.name;
            else
                playWhenFetched = true;
            if (selected)
                JournalController.updateSelectedEntry();
            else
                JournalController.selectEntry(entry.name);
        }
    }
    function playPending() {
        if (!voicemailKnown || !entry)
            return;
        if (listKeepsPlay && listView.pendingVoicemailPlay === entry.name)
            listView.pendingVoicemailPlay = "";
        else if (playWhenFetched)
            playWhenFetched = false;
        else
            return;
        // Once the fetch's own handlers have handed the voicemail to the player.
        Qt.callLater(function () {
            if (row.voicemail && row.voicemail.state === AudioEntry.Stopped)
                row.voicemail.doPlay();
        });
    }

    onVoicemailKnownChanged: playPending()
    Component.onCompleted: playPending()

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
        case JournalEntry.JournalType.InboundFailed: return "call_missed";
        case JournalEntry.JournalType.OutboundFailed: return "call_missed_outgoing";
        case JournalEntry.JournalType.Outbound:
        case JournalEntry.JournalType.OutboundRedirected: return "call_made";
        }
        return "call_received";
    }

    objectName: "journalRow"
    implicitHeight: contentItem.implicitHeight + 16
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
                      ? [row.entry.whatsappMessage, row.entry.displayName !== "" ? row.entry.number : ""].filter(
                            function (t) { return t !== ""; }).join(" · ")
                      : [row.entry.typeText, row.entry.displayName !== "" ? row.entry.number : "",
                                   row.entry.teamName].filter(function (t) { return t !== ""; }).join(" · ")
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
            text: row.entry ? row.entry.time.toLocaleString(Qt.locale(), Locale.ShortFormat) : ""
            textFormat: Text.PlainText
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
        }
    }
}
