import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.history
import net.quvera.calls
import net.quvera.contacts

// The details of one history entry: the call, its labels, its notes and annotations, and the
// fields to add a note or a label. Every user text is shown as plain text.
Pane {
    id: details

    property JournalEntry entry: null
    // False once the details could not be asked for (no connection): what comes from the PBX
    // (phonebook entry, call path, voicemail, recordings) is hidden until they can.
    property bool serverData: true
    readonly property PhonecallRecord ownHop: serverData && entry && entry.callChain ? entry.callChain.myPhonecallRecord : null
    // The symbols a note can carry, as the controller names them.
    readonly property var symbols: [symbolOf(1), symbolOf(2), symbolOf(3), symbolOf(4), symbolOf(5)]
    function symbolOf(symbol: int): var {
        return { name: JournalController.getName(symbol), icon: JournalController.getIcon(symbol), value: symbol };
    }

    // A hop of the call's path: who, where, on which device, for how long.
    component HopLabel: Label {
        required property PhonecallRecord phonecallRecord
        property PhonecallRecord ownRecord: null
        objectName: "callPathHop"
        Layout.fillWidth: true
        text: joinParts([phonecallRecord.name || phonecallRecord.number, phonecallRecord.location, phonecallRecord.device,
                         qsTr("%1 s").arg(phonecallRecord.connectedDuration)])
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.bold: !!ownRecord && ownRecord === phonecallRecord
        function joinParts(parts): string {
            return parts.filter(part => part !== "").join(" · ");
        }
    }

    // A label of the entry, with the cross that asks to remove it.
    component LabelChip: RoundButton {
        id: labelChip
        required property string displayName
        required property string value
        signal removeAsked(string name, string shownText)
        objectName: "labelChip"
        text: value !== "" ? displayName + ": " + value : displayName
        // A long label wraps inside the row; its cross stays in view.
        width: Math.min(implicitWidth, parent.width)
        radius: 10
        font.pointSize: QuveraTheme.fontSmaller
        contentItem: RowLayout {
            spacing: 6
            Text {
                Layout.fillWidth: true
                text: labelChip.text
                textFormat: Text.PlainText
                font: labelChip.font
                color: labelChip.Universal.foreground
                opacity: labelChip.enabled ? 1.0 : 0.2
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                objectName: "labelChipRemove"
                text: "✕" // qml-text: literal (a symbol, not a word: the chip's name says what it removes)
                textFormat: Text.PlainText
                font: labelChip.font
                color: labelChip.Universal.foreground
                opacity: labelChip.enabled ? 1.0 : 0.2
            }
        }
        // The chip's text names the label as it is shown.
        onClicked: removeAsked(displayName, text)
    }

    // The user's own hop is bold.
    function hopAdded(hop: HopLabel) {
        hop.ownRecord = Qt.binding(() => details.ownHop);
    }
    // Removing a label asks first, about the entry shown when the cross was clicked.
    function labelChipAdded(chip: LabelChip) {
        chip.removeAsked.connect((name, shownText) => {
            const entryName = details.entry ? details.entry.name : "";
            removeLabel.use(dialog => dialog.ask(name, shownText, entryName));
        });
    }

    objectName: "journalDetails"
    padding: 16

    // The parts that are not empty, between dots.
    function joinParts(parts): string {
        return parts.filter(part => part !== "").join(" · ");
    }

    function seconds(value: double): string {
        return TextConverter.formatSecondsAsTimestamp(String(value));
    }

    // Syncing, fast-forward or a short loss: the states in which the details are asked for.
    function asksForDetails(state: int): bool {
        return state === 9 || state === 10 || state === 12;
    }
    onEntryChanged: serverData = asksForDetails(CurrentAccount.connectionState)
    Connections {
        target: JournalController
        function onFetchDetailsFailed() { details.serverData = false; }
    }
    // Hidden or gone, the details show nobody: their people are no longer watched.
    onVisibleChanged: if (!visible) JournalController.onJournalDetailsClosed()
    Component.onDestruction: JournalController.onJournalDetailsClosed()

    // What needs the PBX (voicemail, recordings) is asked for again once the connection is back.
    Connections {
        target: CurrentAccount
        function onConnectionStateChanged() {
            if (CurrentAccount.connectionState === 10) { // fast-forward: requests go out again
                details.serverData = true;
                JournalController.updateSelectedEntry();
            }
        }
    }
    background: Rectangle { color: QuveraTheme.background1 }

    Label {
        anchors.centerIn: parent
        visible: !details.entry
        text: qsTr("Select an entry to see its details")
        color: QuveraTheme.textPlaceholder
    }

    // The details scroll as a whole when they are taller than the pane.
    ScrollView {
        id: scroller
        objectName: "journalDetailsScroller"
        anchors.fill: parent
        visible: !!details.entry
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 10

            Label {
                Layout.fillWidth: true
                text: details.entry ? details.entry.otherParty : ""
                textFormat: Text.PlainText
                font.pointSize: QuveraTheme.fontBigger
                font.bold: true
                elide: Text.ElideRight
            }
            GridLayout {
                columns: 2
                columnSpacing: 12
                rowSpacing: 4
                Label { text: qsTr("Number"); color: QuveraTheme.text2 }
                Label {
                    text: !details.entry ? "" : details.entry.formattedNumberAndLocation !== ""
                                                ? details.entry.formattedNumberAndLocation : details.entry.number
                    textFormat: Text.PlainText
                }
                Label { text: qsTr("Call"); color: QuveraTheme.text2 }
                Label { text: details.entry ? details.entry.typeText : ""; textFormat: Text.PlainText }
                Label { text: qsTr("Time"); color: QuveraTheme.text2 }
                Label { text: details.entry ? TextConverter.shortDateTime(details.entry.time) : ""; textFormat: Text.PlainText }
                Label { text: qsTr("Duration"); color: QuveraTheme.text2 }
                Label {
                    objectName: "durationText"
                    text: details.entry ? details.seconds(details.entry.duration) : ""
                    textFormat: Text.PlainText
                }
                Label { text: qsTr("Team"); color: QuveraTheme.text2; visible: details.entry && details.entry.teamName !== "" }
                Label {
                    visible: details.entry && details.entry.teamName !== ""
                    text: details.entry ? details.entry.teamName : ""
                    textFormat: Text.PlainText
                }
                // The other party's phonebook entry, once the details fetched it.
                Label {
                    text: qsTr("Phonebook")
                    color: QuveraTheme.text2
                    visible: phonebookName.visible
                }
                Label {
                    id: phonebookName
                    objectName: "phonebookEntryName"
                    visible: details.serverData && text !== ""
                    text: details.entry && details.entry.phonebookEntry.item
                          ? details.joinParts([details.entry.phonebookEntry.item.fullName,
                                               details.entry.phonebookEntry.item.sourceName])
                          : ""
                    textFormat: Text.PlainText
                }
                // The user's own hop of the call: where it rang, with which prefix, how long it rang
                // and was held.
                Label { text: qsTr("Location"); color: QuveraTheme.text2; visible: ownLocation.visible }
                Label {
                    id: ownLocation
                    objectName: "ownHopLocation"
                    visible: text !== ""
                    text: details.ownHop ? details.joinParts([details.ownHop.location, details.ownHop.device]) : ""
                    textFormat: Text.PlainText
                }
                Label { text: qsTr("Prefix"); color: QuveraTheme.text2; visible: ownPrefix.visible }
                Label {
                    id: ownPrefix
                    objectName: "ownHopPrefix"
                    visible: text !== ""
                    text: details.ownHop ? details.ownHop.prefix : ""
                    textFormat: Text.PlainText
                }
                Label { text: qsTr("Ringing time"); color: QuveraTheme.text2; visible: !!details.ownHop }
                Label {
                    objectName: "ownHopRinging"
                    visible: !!details.ownHop
                    text: details.ownHop ? details.seconds(details.ownHop.ringingDuration) : ""
                    textFormat: Text.PlainText
                }
                Label { text: qsTr("Hold time"); color: QuveraTheme.text2; visible: !!details.ownHop }
                Label {
                    objectName: "ownHopHold"
                    visible: !!details.ownHop
                    text: details.ownHop ? details.seconds(details.ownHop.holdDuration) : ""
                    textFormat: Text.PlainText
                }
                Label { text: qsTr("Call ID"); color: QuveraTheme.text2; visible: callId.visible }
                Label {
                    id: callId
                    objectName: "callId"
                    visible: text !== ""
                    text: details.entry && details.entry.callChain ? details.entry.callChain.id() : ""
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                }
            }
            // Wraps in a narrow window instead of cutting the last buttons off.
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Button {
                    objectName: "callBackButton"
                    text: qsTr("Call back")
                    icon.name: "call"
                    enabled: !!details.entry && details.entry.number !== ""
                    onClicked: OutboundRuleController.requestCall(JournalController.selectedEntry)
                }
                Button {
                    objectName: "toggleReadButton"
                    text: details.entry && details.entry.handled > 0 ? qsTr("Mark as unread") : qsTr("Mark as read")
                    enabled: details.entry && details.entry.annotatable
                    onClicked: JournalController.toggleHandled(details.entry.name, !(details.entry.handled > 0))
                }
                Button {
                    objectName: "copyDetailsButton"
                    text: qsTr("Copy details")
                    onClicked: ClientController.copyTextToClipboard(details.entry.getDetails())
                }
                Button {
                    objectName: "mailDetailsButton"
                    text: qsTr("Send by e-mail")
                    onClicked: Qt.openUrlExternally(details.entry.generateEmail(CurrentAccount.fullName))
                }
                // The user's actions, run with this entry.
                ActionButtons {
                    entryProxy: JournalController.selectedEntry
                }
            }

            // The voicemail message: its length, whether it was heard, and the player.
            Flow {
                id: voicemailRow
                readonly property VoicemailEntry voicemail: details.entry ? details.entry.voicemailEntry : null
                objectName: "voicemailPlayer"
                visible: details.serverData && !!voicemail
                Layout.fillWidth: true
                spacing: 8
                MaterialIcon { icon: "voicemail"; size: 20; color: QuveraTheme.text2; height: 32 }
                Label {
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                    text: !voicemailRow.voicemail ? ""
                        : voicemailRow.voicemail.folder === "" ? qsTr("Voicemail")
                        : voicemailRow.voicemail.isRead ? qsTr("Voicemail, %1 s, heard").arg(voicemailRow.voicemail.duration)
                        : qsTr("Voicemail, %1 s, new").arg(voicemailRow.voicemail.duration)
                    textFormat: Text.PlainText
                    font.bold: voicemailRow.voicemail && voicemailRow.voicemail.folder !== "" && !voicemailRow.voicemail.isRead
                }
                Button {
                    objectName: "voicemailPlayButton"
                    readonly property bool playing: voicemailRow.voicemail && voicemailRow.voicemail.state === AudioEntry.Playing
                    text: playing ? qsTr("Stop") : qsTr("Play")
                    enabled: !!voicemailRow.voicemail
                             && (playing || voicemailRow.voicemail.state === AudioEntry.Stopped)
                    onClicked: playing ? voicemailRow.voicemail.doStop() : voicemailRow.voicemail.doPlay()
                }
                // Where the playback is, of the whole message; dragging moves it while it plays.
                Slider {
                    id: voicemailSeek
                    objectName: "voicemailPosition"
                    readonly property int length: !voicemailRow.voicemail ? 0
                        : voicemailRow.voicemail.length > 0 ? voicemailRow.voicemail.length
                        : voicemailRow.voicemail.duration * 1000
                    width: 160
                    height: 32
                    from: 0
                    to: Math.max(length, 1)
                    enabled: !!voicemailRow.voicemail && voicemailRow.voicemail.state === AudioEntry.Playing
                    Binding on value {
                        when: !voicemailSeek.pressed
                        value: voicemailRow.voicemail ? voicemailRow.voicemail.position : 0
                        restoreMode: Binding.RestoreNone
                    }
                    onMoved: voicemailRow.voicemail.doSeek(Math.round(value))
                }
                Label {
                    objectName: "voicemailTime"
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                    text: voicemailRow.voicemail // qml-text: literal (two times)
                          ? Texts.fill(qsTr("%1 of %2"), details.seconds(Math.floor(voicemailSeek.value / 1000)),
                                       details.seconds(Math.round(voicemailSeek.length / 1000)))
                          : ""
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                }
                Label {
                    objectName: "voicemailFileName"
                    width: Math.min(implicitWidth, voicemailRow.width)
                    height: 32
                    elide: Text.ElideMiddle
                    verticalAlignment: Text.AlignVCenter
                    text: voicemailRow.voicemail ? voicemailRow.voicemail.expectedFileName() + ".wav" : ""
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                }
                Button {
                    text: qsTr("Download")
                    enabled: !!voicemailRow.voicemail
                    onClicked: voicemailRow.voicemail.doDownload()
                }
                Button {
                    objectName: "voicemailOpenButton"
                    text: qsTr("Open in the default player")
                    enabled: !!voicemailRow.voicemail
                    onClicked: voicemailRow.voicemail.doOpenInApp()
                }
                Button {
                    text: voicemailRow.voicemail && voicemailRow.voicemail.isRead ? qsTr("Mark as new") : qsTr("Mark as heard")
                    enabled: !!voicemailRow.voicemail && voicemailRow.voicemail.folder !== ""
                    onClicked: voicemailRow.voicemail.isRead ? voicemailRow.voicemail.doMarkAsUnread()
                                                             : voicemailRow.voicemail.doMarkAsRead()
                }
            }

            // A received fax: its document is fetched from the PBX, saved and opened.
            Flow {
                objectName: "receivedFax"
                visible: !!details.entry && details.entry.isFax && details.entry.inbound
                Layout.fillWidth: true
                spacing: 8
                MaterialIcon { icon: "fax"; size: 20; color: QuveraTheme.text2; height: 32 }
                Label {
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Received fax")
                }
                Button {
                    objectName: "downloadFaxButton"
                    text: qsTr("Download fax")
                    enabled: !!details.entry && !!details.entry.callChain
                    onClicked: details.entry.doDownloadFax()
                }
            }

            // The hops of the call through the PBX, the entry's own hop in bold, as the PBX lists them.
            Label {
                text: qsTr("Call path")
                font.bold: true
                visible: details.serverData && hops.count > 0
            }
            Repeater {
                id: hops
                model: details.serverData && details.entry ? details.entry.callChain : null
                delegate: HopLabel {}
                onItemAdded: (index, item) => details.hopAdded(item)
            }

            // The call's recordings, fetched when the details open: each with its length and player.
            Repeater {
                objectName: "recordings"
                model: details.serverData && details.entry ? details.entry.recordings : null
                delegate: Flow {
                    id: recordingRow
                    required property Record record
                    required property int index
                    Layout.fillWidth: true
                    spacing: 8
                    MaterialIcon { icon: "mic"; size: 20; color: QuveraTheme.text2; height: 32 }
                    Label {
                        height: 32
                        verticalAlignment: Text.AlignVCenter
                        text: Texts.fill(qsTr("Recording %1, %2 s"), recordingRow.index + 1, recordingRow.record.duration)
                        textFormat: Text.PlainText
                    }
                    Button {
                        readonly property bool playing: recordingRow.record.state === AudioEntry.Playing
                        text: playing ? qsTr("Stop") : qsTr("Play")
                        enabled: playing || recordingRow.record.state === AudioEntry.Stopped
                        onClicked: playing ? recordingRow.record.doStop() : recordingRow.record.doPlay()
                    }
                    Button {
                        text: qsTr("Download")
                        onClicked: recordingRow.record.doDownload()
                    }
                    Button {
                        objectName: "recordingOpenButton"
                        text: qsTr("Open in the default player")
                        onClicked: recordingRow.record.doOpenInApp()
                    }
                }
            }

            Label { text: qsTr("Notes"); font.bold: true }
            ListView {
                id: notes
                objectName: "journalNotes"
                Layout.fillWidth: true
                // As tall as its notes: the pane scrolls, not the list.
                Layout.preferredHeight: Math.max(90, contentHeight)
                interactive: false
                spacing: 8
                model: details.entry ? details.entry.journalAnnotationList : null
                // A note shows its author's picture, its symbol, author and time above the text; a line
                // the system wrote (a label set, a read mark) is one centred line without a picture.
                delegate: Item {
                    id: noteRow
                    required property journalAnnotationQmlProxy journalAnnotation
                    required property bool meta
                    readonly property JournalAnnotation annotation: journalAnnotation.item
                    readonly property Contact author: annotation ? annotation.author.item : null
                    // The icon of the note's symbol; a recording's transcription and a WhatsApp
                    // message have their own.
                    function symbolIcon(value: int): string {
                        if (value >= 1 && value <= 5)
                            return JournalController.getIcon(value);
                        if (value === 6)
                            return "graphic_eq";
                        if (value === 7)
                            return "chat";
                        return "";
                    }
                    width: ListView.view.width
                    implicitHeight: meta ? systemLine.implicitHeight : note.implicitHeight

                    Label {
                        id: systemLine
                        objectName: "systemAnnotation"
                        visible: noteRow.meta
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: noteRow.annotation ? Texts.fill(qsTr("%1 (%2)"), noteRow.annotation.text,
                                                              TextConverter.shortDateTime(noteRow.annotation.time))
                                                 : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text2
                        font.pointSize: QuveraTheme.fontSmaller
                        font.italic: true
                    }
                    RowLayout {
                        id: note
                        objectName: "noteAnnotation"
                        visible: !noteRow.meta
                        width: parent.width
                        spacing: 8
                        Rectangle {
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: 32
                            implicitHeight: 32
                            radius: 16
                            color: QuveraTheme.background2
                            clip: true
                            Image {
                                id: avatar
                                anchors.fill: parent
                                source: noteRow.author && noteRow.author.avatarId !== ""
                                        ? "image://avatar/" + noteRow.author.avatarId : ""
                                fillMode: Image.PreserveAspectCrop
                                visible: status === Image.Ready
                            }
                            MaterialIcon {
                                anchors.centerIn: parent
                                visible: !avatar.visible
                                icon: "person"
                                size: 20
                                color: QuveraTheme.text2
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 4
                                MaterialIcon {
                                    objectName: "noteSymbol"
                                    visible: icon !== ""
                                    icon: noteRow.annotation ? noteRow.symbolIcon(noteRow.annotation.symbol) : ""
                                    size: 16
                                    color: QuveraTheme.text2
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: noteRow.annotation
                                          ? Texts.fill(qsTr("%1 wrote (%2)"), noteRow.author ? noteRow.author.fullName : qsTr("Unknown"),
                                                       TextConverter.shortDateTime(noteRow.annotation.time))
                                          : ""
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: QuveraTheme.text2
                                    font.pointSize: QuveraTheme.fontSmaller
                                }
                            }
                            Label {
                                Layout.fillWidth: true
                                text: noteRow.annotation ? noteRow.annotation.text : ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
                Label {
                    anchors.centerIn: parent
                    visible: notes.count === 0
                    text: qsTr("No notes")
                    color: QuveraTheme.textPlaceholder
                }
            }
            RowLayout {
                Layout.fillWidth: true
                PlainComboBox {
                    id: symbol
                    model: details.symbols
                    textRole: "name"
                    valueRole: "value"
                }
                TextField {
                    id: noteText
                    objectName: "noteField"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 80
                    placeholderText: qsTr("Write a note")
                    onAccepted: if (addNote.enabled) addNote.clicked()
                }
                Button {
                    id: addNote
                    Layout.minimumWidth: implicitWidth
                    text: qsTr("Add note")
                    enabled: noteText.text.trim() !== "" && details.entry && details.entry.annotatable
                    onClicked: {
                        JournalController.doSendJournalNote(details.entry.name, noteText.text.trim(), symbol.currentValue);
                        noteText.text = "";
                    }
                }
            }
            Label { text: qsTr("Labels"); font.bold: true }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: details.entry ? details.entry.labelListPtr : null
                    delegate: LabelChip {}
                    onItemAdded: (index, item) => details.labelChipAdded(item)
                }
                Label {
                    visible: details.entry && details.entry.labelListPtr.count === 0
                    text: qsTr("No labels")
                    color: QuveraTheme.textPlaceholder
                }
            }
            RowLayout {
                Layout.fillWidth: true
                // The PBX's label catalogue, fetched again each time the list opens; a name may also be typed.
                PlainComboBox {
                    id: labelName
                    readonly property string text: editText
                    objectName: "labelCatalogue"
                    Layout.fillWidth: true
                    editable: true
                    model: CurrentAccount.allLabels
                    textRole: "displayName"
                    onPressedChanged: if (pressed) CurrentAccount.allLabels.doRefresh()
                }
                TextField {
                    id: labelValue
                    Layout.fillWidth: true
                    Layout.minimumWidth: 60
                    placeholderText: qsTr("Value")
                }
                Button {
                    Layout.minimumWidth: implicitWidth
                    text: qsTr("Add label")
                    enabled: labelName.text.trim() !== "" && labelValue.text.trim() !== ""
                    onClicked: {
                        JournalController.doSendJournalLabel(details.entry.name, labelName.text.trim(), labelValue.text);
                        labelName.editText = "";
                        labelValue.text = "";
                    }
                }
            }
        }
    }

    // Removing a label asks first: the chip's cross is easily hit when reading the labels. The
    // dialog is made when it is first asked for.
    PopupLoader {
        id: removeLabel
        sourceComponent: Dialog {
            id: removeLabelDialog
            // The label asked about, and the entry it was asked for (the entry may change meanwhile).
            property string labelName: ""
            property string entryName: ""
            property string shownLabel: ""

            function ask(name: string, shownText: string, entry: string) {
                removeLabelDialog.labelName = name;
                removeLabelDialog.shownLabel = shownText;
                removeLabelDialog.entryName = entry;
                removeLabelDialog.open();
            }

            objectName: "removeLabelDialog"
            parent: T.Overlay.overlay
            anchors.centerIn: parent
            width: Math.min(420, parent ? parent.width - 32 : 420)
            modal: true
            title: qsTr("Remove label")

            ColumnLayout {
                anchors.fill: parent
                spacing: 4
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Remove this label from the call?")
                    wrapMode: Text.WordWrap
                }
                Label {
                    objectName: "removeLabelName"
                    Layout.fillWidth: true
                    text: removeLabelDialog.shownLabel
                    textFormat: Text.PlainText
                    font.bold: true
                    elide: Text.ElideRight
                }
            }
            footer: Pane {
                RowLayout {
                    anchors.fill: parent
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    Button {
                        objectName: "cancelRemoveLabel"
                        text: qsTr("Cancel")
                        onClicked: removeLabelDialog.reject()
                    }
                    Button {
                        objectName: "confirmRemoveLabel"
                        text: qsTr("Remove")
                        highlighted: true
                        onClicked: removeLabelDialog.accept()
                    }
                }
            }
            onAccepted: if (removeLabelDialog.entryName !== "")
                            JournalController.doRemoveJournalLabel(removeLabelDialog.entryName, removeLabelDialog.labelName)
        }
    }
}
