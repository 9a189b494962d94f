import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import app
import net.quvera.shell
import net.quvera.calls
import net.quvera.contacts

// The user's calls on all of their devices: the dial field, then one row per call with the other
// party, the state, the device and the time connected, and the controls that fit the call. A
// second inbound call that rings while another is connected shows above the others as the waiting
// call, an outgoing call that rings above the others too; calls joined in a conference show as
// one conference, and a door intercom that calls shows its camera and door opener.
Item {
    id: callView

    property string title: ""
    property string icon: ""
    readonly property PhonecallList calls: CurrentAccount.calls
    readonly property Device device: CurrentAccount.devices.selectedDevice.item
    readonly property var pickups: CurrentAccount.pickups
    readonly property var mainForm: MainFormController
    readonly property PhonecallListProxyModel callProxy: PhonecallListController.callListProxyModel
    readonly property Phonecall activeCall: calls.activeCall.item
    // The list's waiting call; it shows above the others while it rings in.
    readonly property Phonecall listWaitingCall: calls.waitingCall.item
    readonly property Phonecall waitingCall: listWaitingCall && listWaitingCall.state === Phonecall.Ringing
                                             && !listWaitingCall.outbound && !calls.allRinging ? listWaitingCall : null
    readonly property bool conference: !waitingCall && calls.isInConference
    readonly property Phonecall outgoingCall: !waitingCall && !conference && !!activeCall
                                              && activeCall.outbound && activeCall.state === Phonecall.Ringing
                                              ? activeCall : null
    // The call the list leaves out because it shows above the list; -2 leaves none out.
    readonly property double leftOutId: waitingCall ? waitingCall.id : (outgoingCall ? outgoingCall.id : -2)
    readonly property int listMode: conference ? PhonecallListProxyModel.ShowConferenceCalls
                                               : PhonecallListProxyModel.ShowAll
    readonly property Doorbell doorbell: activeCall && activeCall.isDoorbellCall
                                         ? PhonecallListController.selectedDoorbell.item : null

    // The list's count follows only its settings: writing the mode again counts anew.
    function applyFilter() {
        if (!callProxy)
            return;
        callProxy.activeCallId = leftOutId;
        callProxy.filterMode = listMode;
    }
    onLeftOutIdChanged: applyFilter()
    onListModeChanged: applyFilter()
    Component.onCompleted: {
        applyFilter();
        takeNumber();
    }
    Connections {
        target: callView.calls
        function onCallsCountChanged() { callView.applyFilter() }
        function onActiveCallChanged() { callView.applyFilter() }
    }

    // A number handed to the dial field (a link from outside, a telephone link in a message) waits
    // there for the user; a view made after it was handed takes it when it is complete.
    function takeNumber() {
        const number = mainForm ? mainForm.takeDialpadNumber() : "";
        if (number === "")
            return;
        dialField.text = number;
        dialField.forceActiveFocus();
    }
    Connections {
        target: callView.mainForm
        function onInsertNumberToDialpad() { callView.takeNumber() }
        function onInsertNumberToAddNewCallDialpad() { callView.takeNumber() }
    }

    function dial() {
        if (dialField.text.trim() === "" || !device)
            return;
        device.dial(dialField.text.trim(), "");
        dialField.text = "";
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        // The number on a row of its own: the column is narrow, and the placeholder reads whole.
        FittingTextField {
            id: dialField
            objectName: "dialField"
            Layout.fillWidth: true
            hint: qsTr("Enter a number or extension")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            onAccepted: callView.dial()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Button {
                objectName: "dialButton"
                Layout.fillWidth: true
                text: qsTr("Call")
                icon.name: "call"
                enabled: dialField.text.trim() !== "" && callView.device !== null
                onClicked: callView.dial()
            }
            IconButton {
                objectName: "voicemailButton"
                enabled: !!callView.device
                iconName: "voicemail"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Call the voicemail box")
                onClicked: callView.calls.doDialVoicemailBox()
            }
            IconButton {
                objectName: "sendFaxButton"
                enabled: CurrentAccount.hasFaxDevice === true
                iconName: "print"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Send a fax")
                onClicked: {
                    if (CurrentAccount.isOffline) {
                        ToastController.warningQml("CallView", qsTr("Can't send the fax: you're offline."), "offlineSendFax");
                        return;
                    }
                    MainFormController.selectFaxFile("");
                }
            }
        }
        // The identity calls go out under, and the key set of the selected phone.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            OutboundRulesComboBox {
                Layout.fillWidth: true
            }
            Button {
                objectName: "allOutboundRules"
                text: qsTr("All routes")
                flat: true
                onClicked: MainFormController.openSelectOutboundRule()
            }
        }
        Button {
            objectName: "phoneKeysButton"
            // Only phones whose keys the server manages, and only online.
            visible: !!callView.device && CurrentAccount.isOnline && callView.device.hasCapability("blfset")
            text: qsTr("Phone keys")
            flat: true
            onClicked: {
                BlfSetController.getBlfSetModelForDevice(callView.device.id);
                MainFormController.configureBlf();
            }
        }
        Label {
            Layout.fillWidth: true
            text: callView.device ? qsTr("Calls go out from %1").arg(callView.device.caption)
                                  : qsTr("No phone selected")
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
            textFormat: Text.PlainText
        }

        // Each panel gets what it shows from the bindings beside its loader.
        Loader {
            id: doorbellLoader
            objectName: "doorbellLoader"
            Layout.fillWidth: true
            active: !!callView.doorbell
            visible: active
            sourceComponent: DoorbellPanel {}
        }
        Binding { target: doorbellLoader.item; property: "doorbell"; value: callView.doorbell }
        Binding { target: doorbellLoader.item; property: "call"; value: callView.activeCall }
        Loader {
            id: waitingCallLoader
            objectName: "waitingCallLoader"
            Layout.fillWidth: true
            active: !!callView.waitingCall
            visible: active
            sourceComponent: WaitingCallPanel {}
        }
        Binding { target: waitingCallLoader.item; property: "call"; value: callView.waitingCall }
        Binding { target: waitingCallLoader.item; property: "calls"; value: callView.calls }
        Loader {
            id: outgoingCallLoader
            objectName: "outgoingCallLoader"
            Layout.fillWidth: true
            active: !!callView.outgoingCall
            visible: active
            sourceComponent: CallRow {}
        }
        Binding { target: outgoingCallLoader.item; property: "call"; value: callView.outgoingCall }
        Binding { target: outgoingCallLoader.item; property: "callProxy"; value: callView.calls.activeCall }
        Binding { target: outgoingCallLoader.item; property: "calls"; value: callView.calls }
        Loader {
            id: conferenceLoader
            objectName: "conferenceLoader"
            Layout.fillWidth: true
            active: callView.conference && !!callView.callProxy
            visible: active
            sourceComponent: ConferencePanel {}
        }
        Binding { target: conferenceLoader.item; property: "model"; value: callView.callProxy }
        Binding { target: conferenceLoader.item; property: "calls"; value: callView.calls }
        Label {
            visible: callList.visible && callList.count > 0
                     && (!!callView.waitingCall || !!callView.outgoingCall)
            text: qsTr("Other calls")
            font.bold: true
            textFormat: Text.PlainText
        }

        ListView {
            id: callList
            objectName: "callList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Beside the waiting call only while there are others; the conference has its own rows.
            visible: !callView.conference && (!callView.waitingCall || (callView.callProxy ? callView.callProxy.count > 0 : count > 0))
            spacing: 8
            clip: true
            model: callView.callProxy ? callView.callProxy : callView.calls
            delegate: CallRow {
                // The list's entry is the call's proxy; its item is the call.
                required property phonecallQmlProxy phonecall
                width: ListView.view.width
                call: phonecall.item
                callProxy: phonecall
                calls: CurrentAccount.calls
            }

            Label {
                objectName: "noCalls"
                anchors.centerIn: parent
                visible: callList.count === 0 && !callView.outgoingCall
                text: qsTr("No calls")
                color: QuveraTheme.text2
                font.pointSize: QuveraTheme.fontBigger
                textFormat: Text.PlainText
            }
        }
        Item {
            Layout.fillHeight: true
            visible: !callList.visible
        }

        // Colleagues' ringing calls that the user may take over.
        Label {
            visible: pickupList.count > 0
            text: qsTr("Calls to pick up")
            font.bold: true
            textFormat: Text.PlainText
        }
        ListView {
            id: pickupList
            objectName: "pickupList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 240)
            visible: count > 0
            spacing: 4
            clip: true
            model: callView.pickups
            delegate: RowLayout {
                id: pickupRow

                required property pickupEntryQmlProxy pickupEntryProxy
                readonly property PickupEntry entry: pickupEntryProxy.item
                readonly property Contact caller: entry ? entry.source.item : null
                readonly property RosterUser target: entry ? entry.target.item : null
                readonly property RosterItem team: entry ? entry.team.item : null
                readonly property string callerName: caller ? (caller.fullName || caller.phoneNumber) : ""
                readonly property string targetName: target ? target.fullName : ""

                width: ListView.view.width
                spacing: 8

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "pickupText"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: pickupRow.team
                              ? Texts.fill(qsTr("%1 calls %2 via %3"), pickupRow.callerName, pickupRow.targetName,
                                           pickupRow.team.fullName)
                              : Texts.fill(qsTr("%1 calls %2"), pickupRow.callerName, pickupRow.targetName)
                    }
                    LabelChips {
                        Layout.fillWidth: true
                        labels: pickupRow.entry ? pickupRow.entry.labels : null
                    }
                }
                Button {
                    objectName: "pickupButton"
                    text: qsTr("Pick up")
                    icon.name: "call"
                    enabled: !!pickupRow.target && CurrentAccount.calls.callsCount < 2
                    onClicked: pickupRow.target.doPickupCall()
                }
            }
        }
    }
}
