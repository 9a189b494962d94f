import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The device that rings for the user and, for the integrated softphone, whether it is registered
// with the PBX.
ColumnLayout {
    id: page

    readonly property var device: account.devices.selectedDevice.item

    spacing: 10

    Label {
        text: qsTr("Selected device")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Label {
            objectName: "selectedDeviceName"
            Layout.fillWidth: true
            text: page.device ? page.device.name : qsTr("No device selected")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: QuveraTheme.text2
        }
        Label {
            objectName: "sipRegistration"
            visible: page.device !== null && page.device.isIntegratedSoftphone
            text: SoftphoneController.sipRegistered ? qsTr("registered") : qsTr("not registered")
            color: SoftphoneController.sipRegistered ? QuveraTheme.text2 : QuveraTheme.highlightRed
        }
    }
}
