import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../qvComponents"

// The user's calls on all of their devices: the dial field, then one row per call with the other
// party, the state, the device and the time connected, and the controls that fit the call.
Item {
    id: callView

    property string title: ""
    property string icon: ""
    readonly property var calls: account.calls
    readonly property var device: account.devices.selectedDevice

    function dial() {
        if (dialField.text.trim() === "" || !device)
            return;
        device.doDial(dialField.text.trim(), "");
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
        }
        // The key set of the selected phone, in its editor.
        Button {
            objectName: "phoneKeysButton"
            visible: callView.device !== null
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
    }
}
