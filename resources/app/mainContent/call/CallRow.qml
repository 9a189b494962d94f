import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls
import net.quvera.contacts
import net.quvera.history

// One call: who, in which state on which device and for how long, with accept, hang up, hold,
// transfer (also to the held call, or of both parties), moving the call to another of the user's
// devices, swap, conference, record, mute and a DTMF pad.
Rectangle {
    id: row

    property Phonecall call: null
    // The call as the controllers take it.
    property phonecallQmlProxy callProxy
    property PhonecallList calls: null
    readonly property bool ringing: call && call.state === Phonecall.Ringing
    readonly property bool busy: call && call.state === Phonecall.Busy
    readonly property bool held: call && call.state === Phonecall.Hold
    // A dialled number that names nobody shows the number in the name's place.
    readonly property bool numberAsName: !!call && call.outbound && call.formattedNumberAndLocation !== ""
                                         && (!call.participant.item || call.participant.item.fullName === "")
    // The one the list puts first.
    readonly property bool active: !!call && !!calls && calls.activeCall.item === call
    property bool showPad: false
    property bool showTransfer: false
    property bool showSaveEntry: false
    // The list moves its active call when it is connected, or when it is the only call and held.
    readonly property bool canSwitchDevice: active && (busy || (held && calls.callsCount === 1))
    // A call whose other party is no phonebook entry yet, and whose chain the PBX knows.
    readonly property bool canSaveEntry: call && !call.isGroupCall && !call.phonebookEntry.item
                                         && call.callChain && call.callChain.id() !== ""
                                         && call.participantNumber !== ""

    // Stores the other party in the user's private phonebook; the call shows the name at once.
    function saveEntry(name: string) {
        const book = CurrentAccount.phonebooks.byName("QuveraPrivatePhonebook");
        if (!book)
            return;
        book.createPhonebookEntry();
        const entry = book.selectedEntry.item;
        if (!entry)
            return;
        entry.fullName = name;
        entry.phoneNumber = call.participantNumber;
        entry.doCreateOrUpdateFromPhonecall(call.callChain.id(), call.participantNumber, false);
        showSaveEntry = false;
    }

    // The parts that are not empty, between dots.
    function joinParts(parts): string {
        return parts.filter(part => part !== "").join(" · ");
    }

    function stateText(): string {
        if (!call)
            return "";
        switch (call.state) {
        case Phonecall.Ringing:
            return call.outbound ? qsTr("Calling…") : qsTr("Incoming call");
        case Phonecall.Busy:
            return call.inConference ? qsTr("In conference") : qsTr("Connected");
        case Phonecall.Hold:
            return qsTr("On hold");
        case Phonecall.Precall:
            return qsTr("Setting up");
        case Phonecall.Postcall:
            return qsTr("Ended");
        }
        return "";
    }

    // The other party's phonebook entry, asked for once when the call shows.
    Component.onCompleted: {
        if (callProxy.item)
            JournalController.fetchPhonebookEntry(callProxy);
    }

    objectName: "callRow"
    implicitHeight: content.implicitHeight + 24
    radius: 8
    color: ringing && !call.outbound ? QuveraTheme.highlightTransparent : QuveraTheme.background1
    border.color: ringing ? QuveraTheme.highlightBlue2 : QuveraTheme.highlightBorder

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            MaterialIcon {
                icon: row.held ? "pause_circle" : (row.call && row.call.outbound ? "call_made" : "call_received")
                size: 28
                color: row.ringing ? QuveraTheme.highlightBlue2 : (row.held ? QuveraTheme.highlightYellow
                                                                               : QuveraTheme.highlightGreen)
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "callName"
                    Layout.fillWidth: true
                    text: row.numberAsName ? row.call.formattedNumberAndLocation
                                           : (row.call ? row.call.callDisplayNameWithoutNumber : "")
                    color: QuveraTheme.text1
                    font.pointSize: QuveraTheme.fontBigger
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Label {
                    objectName: "callDetails"
                    Layout.fillWidth: true
                    text: row.call ? row.joinParts([row.numberAsName ? "" : row.call.formattedNumberAndLocation, row.stateText(),
                                                    row.call.currentDevice.item ? row.call.currentDevice.item.caption : ""])
                                   : ""
                    color: QuveraTheme.text2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                LabelChips {
                    objectName: "callLabels"
                    Layout.fillWidth: true
                    labels: row.call ? row.call.labels : null
                }
            }
            Label {
                objectName: "callDuration"
                text: row.call ? row.call.formattedDuration : ""
                textFormat: Text.PlainText
                color: QuveraTheme.text2
                font.pointSize: QuveraTheme.fontBigger
            }
        }

        // Wraps in a narrow pane instead of widening the row past it.
        Flow {
            Layout.fillWidth: true
            spacing: 4

            Button {
                objectName: "acceptButton"
                // Only a phone that the client can take off the hook answers from here.
                visible: row.ringing && !row.call.outbound && !!row.call.preferredDevice.item
                         && row.call.preferredDevice.item.hasCapability("offhook")
                text: qsTr("Accept")
                icon.name: "call"
                onClicked: row.call.doAccept()
            }
            Button {
                objectName: "hangupButton"
                text: row.ringing && !row.call.outbound ? qsTr("Decline") : qsTr("Hang up")
                onClicked: row.call.doHangup()
            }
            IconButton {
                objectName: "holdButton"
                visible: row.busy || row.held
                iconName: row.held ? "play_arrow" : "pause"
                ToolTip.visible: hovered
                ToolTip.text: row.held ? qsTr("Resume") : qsTr("Hold")
                onClicked: row.held ? row.call.doUnhold() : row.call.doHold()
            }
            IconButton {
                objectName: "transferButton"
                visible: row.busy || row.held || (row.ringing && !row.call.outbound)
                iconName: "phone_forwarded"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Transfer")
                onClicked: row.showTransfer = !row.showTransfer
            }
            IconButton {
                id: attendedTransferButton
                objectName: "attendedTransferButton"
                visible: row.busy && row.active && row.calls.attendedTransferAvailable
                iconName: "call_merge"
                onClicked: row.call.doAttendedTransfer()
                // Names the other party: plain text.
                PlainToolTip {
                    visible: attendedTransferButton.hovered
                    text: qsTr("Connect with %1").arg(row.calls.transferCandidateNameOrNumber)
                }
            }
            IconButton {
                id: switchDeviceButton
                objectName: "switchDeviceButton"
                visible: row.canSwitchDevice
                iconName: "phonelink"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Switch device")
                // The PBX rings the user's other devices with the call; the one that answers takes it.
                onClicked: row.calls.switchDevice(CurrentAccount.phoneNumber)
            }
            IconButton {
                objectName: "swapButton"
                visible: row.held && row.calls.canSwap
                iconName: "swap_calls"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Swap calls")
                onClicked: row.calls.swapCalls()
            }
            IconButton {
                objectName: "saveEntryButton"
                visible: row.canSaveEntry
                iconName: "person_add"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Save to phonebook")
                onClicked: row.showSaveEntry = !row.showSaveEntry
            }
            IconButton {
                objectName: "callNoteButton"
                visible: row.call && !row.call.isTemporaryCall && (!row.ringing || row.call.outbound)
                iconName: "edit_note"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Note")
                onClicked: notePopup.use(popup => popup.open())
            }
            IconButton {
                objectName: "conferenceButton"
                visible: row.busy && row.calls && row.calls.isConferencePossible
                iconName: "groups"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Conference")
                onClicked: row.call.doConference()
            }
            IconButton {
                objectName: "dtmfButton"
                visible: row.busy
                iconName: "dialpad"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Keypad")
                onClicked: row.showPad = !row.showPad
            }
            IconButton {
                objectName: "recordButton"
                visible: row.busy && row.call.canRecord
                iconName: row.call && row.call.recording ? "stop_circle" : "fiber_manual_record"
                iconColor: row.call && row.call.recording ? QuveraTheme.highlightRed : QuveraTheme.text1
                ToolTip.visible: hovered
                ToolTip.text: row.call && row.call.recording ? qsTr("Stop recording") : qsTr("Record")
                onClicked: row.call.recording ? row.call.doStopRecord() : row.call.doStartRecord()
            }
            // The user's actions, run with this call (not for group calls).
            ActionButtons {
                allowed: !!row.callProxy.item && !!row.call && !row.call.isGroupCall
                callProxy: row.callProxy
            }
            // The video of the call: camera and screen sharing in the video window.
            IconButton {
                objectName: "videoButton"
                visible: row.active && row.busy && !row.call.isDoorbellCall
                iconName: "videocam"
                iconColor: VideoFormController.vidoraActive ? QuveraTheme.highlightBlue2 : QuveraTheme.text1
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Video")
                onClicked: VideoFormController.requestVidora()
            }
            IconButton {
                objectName: "muteButton"
                visible: row.busy && row.call.mySoftphone
                iconName: row.calls && row.calls.muted ? "mic_off" : "mic"
                ToolTip.visible: hovered
                ToolTip.text: row.calls && row.calls.muted ? qsTr("Unmute") : qsTr("Mute")
                onClicked: row.calls.muted ? row.calls.doUnmute() : row.calls.doMute()
            }
        }

        RowLayout {
            visible: row.showTransfer
            Layout.fillWidth: true
            spacing: 8
            TextField {
                id: transferField
                objectName: "transferField"
                Layout.fillWidth: true
                Layout.minimumWidth: 140
                placeholderText: qsTr("Transfer to")
                onAccepted: transferNow.clicked()
                onTextChanged: RosterController.rosterProxyModelTransferTarget.filter = text.trim()
            }
            Button {
                id: transferNow
                text: qsTr("Transfer")
                enabled: transferField.text.trim() !== ""
                onClicked: {
                    row.call.doTransfer(transferField.text.trim());
                    row.showTransfer = false;
                }
            }
            // Hands the call over together with the user's side of it.
            Button {
                objectName: "transferBothButton"
                text: qsTr("Transfer both")
                enabled: transferField.text.trim() !== ""
                onClicked: {
                    row.call.doTransferBoth(transferField.text.trim());
                    row.showTransfer = false;
                }
            }
        }

        // The colleagues and groups whose name or number holds the typed text; a click takes the
        // number into the field.
        TargetList {
            objectName: "transferTargets"
            visible: row.showTransfer && transferField.text.trim() !== ""
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 160)
            clip: true
            model: visible ? RosterController.rosterProxyModelTransferTarget : null
            delegate: ItemDelegate {
                id: target
                required property rosterItemProxy rosterItem
                readonly property RosterItem entry: rosterItem.item

                width: ListView.view.width
                enabled: !!entry && entry.phoneNumber !== ""
                text: entry ? entry.fullName + "  " + entry.phoneNumber : ""
                contentItem: Text {
                    text: target.text
                    textFormat: Text.PlainText
                    font: target.font
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    color: target.Universal.foreground
                    opacity: target.enabled ? 1.0 : 0.2
                }
                // The list as its rows reach it.
                readonly property var list: ListView.view
                onClicked: list.picked(entry.phoneNumber)
            }
            onPicked: number => transferField.text = number
        }

        RowLayout {
            visible: row.showSaveEntry && row.canSaveEntry
            Layout.fillWidth: true
            spacing: 8
            TextField {
                id: entryNameField
                objectName: "entryNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Name")
                onAccepted: saveEntryNow.clicked()
            }
            Button {
                id: saveEntryNow
                objectName: "saveEntryNow"
                text: qsTr("Save to phonebook")
                enabled: entryNameField.text.trim() !== ""
                onClicked: row.saveEntry(entryNameField.text.trim())
            }
        }

        PopupLoader {
            id: notePopup
            sourceComponent: CallNotePopup {}
        }
        // Beside the row, for its call.
        Binding {
            target: notePopup.item
            property: "parent"
            value: notePopup.parent
        }
        Binding {
            target: notePopup.item
            property: "call"
            value: row.call
        }

        DtmfPad {
            objectName: "dtmfPad"
            call: row.call
            visible: row.showPad && row.busy
            columns: 3
            rowSpacing: 4
            columnSpacing: 4
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]
                delegate: Button {
                    required property string modelData
                    text: modelData // qml-text: literal (the keys of the pad)
                    implicitWidth: 48
                    // The pad's keys are children of the pad.
                    readonly property var pad: parent
                    onClicked: pad.call.doSendDtmf(modelData)
                }
            }
        }
    }

    // The colleagues to transfer to; a pick takes the number into the transfer field.
    component TargetList: ListView {
        signal picked(string number)
    }
    // The keys of the pad send their tones in the pad's call.
    component DtmfPad: GridLayout {
        property Phonecall call: null
    }
}
