import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import app
import net.quvera.shell
import net.quvera.calls

// Location and devices: the location the user is in (the recent ones and every other), the device
// on which the user's calls are placed, the user's mobile telephones with their pairing, and, for the
// integrated softphone, whether it is registered with the PBX.
ColumnLayout {
    id: page

    readonly property Device device: CurrentAccount.devices.selectedDevice.item
    // The integrated softphone is one of the user's devices (with its SIP account or still without).
    readonly property bool hasSoftphone: CurrentAccount.devices.hasIntegratedSoftphone

    spacing: 10

    Label {
        text: qsTr("Location")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    LocationChooser {
        Layout.fillWidth: true
        Layout.maximumWidth: 420
    }

    Label {
        Layout.topMargin: 10
        text: qsTr("Selected device")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    DeviceChooser {
        objectName: "settingsDeviceChooser"
        Layout.fillWidth: true
        Layout.maximumWidth: 420
    }
    Label {
        objectName: "selectedDeviceName"
        Layout.fillWidth: true
        text: page.device ? qsTr("Calls are placed on: %1").arg(page.device.caption)
                          : qsTr("No device selected")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: QuveraTheme.text2
    }

    MobileDevices {
        Layout.fillWidth: true
    }

    Label {
        Layout.topMargin: 10
        visible: page.hasSoftphone
        text: qsTr("Softphone")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    RowLayout {
        visible: page.hasSoftphone
        spacing: 8

        Rectangle {
            width: 10
            height: 10
            radius: 5
            color: SoftphoneController.sipRegistered ? QuveraTheme.highlightGreen : QuveraTheme.highlightRed
        }
        Label {
            objectName: "sipRegistration"
            text: SoftphoneController.sipRegistered ? qsTr("Registered with the PBX") : qsTr("Not registered")
            color: SoftphoneController.sipRegistered ? QuveraTheme.text2 : QuveraTheme.highlightRed
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
