import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../qvComponents"
import "../../call"

// The user's calls on all of their devices: the dial field, then one row per call with the other
// party, the state, the device and the time connected, and the controls that fit the call.
Item {
    id: callView

    property string title: ""
    property string icon: ""
    readonly property var calls: account.calls
    readonly property var device: account.devices.selectedDevice
    readonly property var pickups: account.pickups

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

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            TextField {
                id: dialField
                objectName: "dialField"
                Layout.fillWidth: true
                placeholderText: qsTr("Enter a number or extension")
                inputMethodHints: Qt.ImhDialableCharactersOnly
                onAccepted: callView.dial()
            }
            Button {
                objectName: "dialButton"
                text: qsTr("Call")
                icon.name: "call"
                enabled: dialField.text.trim() !== "" && callView.device !== null
                onClicked: callView.dial()
            }
            IconButton {
                objectName: "voicemailButton"
                enabled: callView.device !== null
                iconName: "voicemail"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Call the voicemail box")
                onClicked: callView.calls.doDialVoicemailBox()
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
            visible: callView.device !== null && account.isOnline && callView.device.hasCapability("blfset")
            text: qsTr("Phone keys")
            flat: true
            onClicked: {
                BlfSetController.getBlfSetModelForDevice(callView.device.id);
                MainFormController.configureBlf();
            }
        }
        Label {
            Layout.fillWidth: true
            text: callView.device ? qsTr("Calls go out from %1").arg(callView.device.name)
                                  : qsTr("No phone selected")
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
            textFormat: Text.PlainText
        }

        ListView {
            id: callList
            objectName: "callList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8
            clip: true
            model: callView.calls
            delegate: CallRow {
                width: callList.width
                call: model.phonecall.item
                callProxy: model.phonecall
                calls: callView.calls
            }

            Label {
                anchors.centerIn: parent
                visible: callList.count === 0
                text: qsTr("No calls")
                color: QuveraTheme.text3
                font.pointSize: QuveraTheme.fontBigger
            }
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

                readonly property var entry: model.pickupEntryProxy.item
                readonly property var caller: entry ? entry.source.item : null
                readonly property var target: entry ? entry.target.item : null
                readonly property var team: entry ? entry.team.item : null

                width: pickupList.width
                spacing: 8

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "pickupText"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: {
                            const caller = pickupRow.caller ? (pickupRow.caller.fullName || pickupRow.caller.phoneNumber) : "";
                            const target = pickupRow.target ? pickupRow.target.fullName : "";
                            return pickupRow.team ? qsTr("%1 calls %2 via %3").arg(caller).arg(target).arg(pickupRow.team.fullName)
                                                  : qsTr("%1 calls %2").arg(caller).arg(target);
                        }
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
                    enabled: pickupRow.target !== null && callView.calls.callsCount < 2
                    onClicked: pickupRow.target.doPickupCall()
                }
            }
        }
    }
}
