import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// The user's mobile telephones (those used through the mobile application): whether each is paired,
// pairing one (the QR code popup) and unpairing one after asking.
ColumnLayout {
    id: section

    objectName: "mobileDevices"

    function mobileRowAdded(row: MobileRow) {
        row.unpairAsked.connect(unpairDialog.ask);
        row.pairAsked.connect((name, caption) => {
            pairingPopup.deviceName = name;
            pairingPopup.deviceCaption = caption;
            pairingPopup.open();
        });
    }

    // A mobile telephone: whether it is paired, and the button that pairs or unpairs it.
    component MobileRow: RowLayout {
        id: row

        required property Device modelData
        readonly property string name: modelData.name
        readonly property bool paired: modelData.paired
        readonly property string caption: modelData.caption !== "" ? modelData.caption : name

        // Pairing or unpairing was clicked; the list pairs or asks first.
        signal pairAsked(string name, string caption)
        signal unpairAsked(string name, string caption)

        objectName: "mobileDevice_" + row.name
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        spacing: 8

        MaterialIcon {
            icon: "smartphone"
            size: 20
            color: row.paired ? QuveraTheme.highlightGreen : QuveraTheme.text2
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                Layout.fillWidth: true
                text: row.caption
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: QuveraTheme.text1
            }
            Label {
                objectName: "pairingState"
                Layout.fillWidth: true
                text: row.paired ? qsTr("Paired") : qsTr("Not paired")
                color: QuveraTheme.text2
                font.pixelSize: 12
            }
        }
        Button {
            objectName: row.paired ? "unpairDevice" : "pairDevice"
            text: row.paired ? qsTr("Unpair") : qsTr("Pair")
            onClicked: {
                if (row.paired)
                    row.unpairAsked(row.name, row.caption);
                else
                    row.pairAsked(row.name, row.caption);
            }
        }
    }

    visible: mobiles.count > 0
    spacing: 6

    Label {
        Layout.topMargin: 10
        text: qsTr("Mobile devices")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Repeater {
        id: mobiles

        // The devices of the list that are mobile telephones, looked up again at every change of the list.
        model: CurrentAccount.devices.mobilePhones

        delegate: MobileRow {}
        onItemAdded: (index, item) => section.mobileRowAdded(item)
    }

    PairingPopup {
        id: pairingPopup
    }

    // Unpairing asks first: the mobile app stops working for the user at once.
    Dialog {
        id: unpairDialog

        property string deviceName: ""
        property string deviceCaption: ""

        function ask(name: string, caption: string) {
            unpairDialog.deviceName = name;
            unpairDialog.deviceCaption = caption;
            unpairDialog.open();
        }

        objectName: "unpairDialog"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(420, parent ? parent.width - 32 : 420)
        modal: true
        title: qsTr("Unpair device")

        Label {
            width: parent ? parent.width : 0
            text: qsTr("Do you really want to unpair %1? The mobile app can no longer use it.")
                  .arg(unpairDialog.deviceCaption)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
        footer: Pane {
            RowLayout {
                anchors.fill: parent
                spacing: 8
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "cancelUnpair"
                    text: qsTr("No")
                    onClicked: unpairDialog.reject()
                }
                Button {
                    objectName: "confirmUnpair"
                    text: qsTr("Yes")
                    highlighted: true
                    onClicked: unpairDialog.accept()
                }
            }
        }
        onAccepted: PairDeviceController.unpairDevice(unpairDialog.deviceName)
    }
}
