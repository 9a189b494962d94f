import QtQuick
import qvComponents
import net.quvera.calls

// The device on which the user's calls are placed: a combo box of the devices the client can place
// calls on, each shown by its caption ("Desk phone"). Picking one makes it the user's device.
PlainComboBox {
    id: chooser

    objectName: "deviceChooser"

    model: DeviceController.deviceCaptions
    currentIndex: DeviceController.selectedDeviceIndex
    displayText: currentIndex < 0 ? qsTr("No device selected") : currentText
    enabled: DeviceController.deviceNames.length > 0
    onActivated: (index) => DeviceController.selectedDeviceName = DeviceController.deviceNames[index]

    Connections {
        target: DeviceController

        function onSelectedDeviceNameChanged() { chooser.currentIndex = DeviceController.selectedDeviceIndex }
    }

    // Not over the open list (which keeps the box down).
    HoverToolTip {
        shown: chooser.hovered && !chooser.down
        text: qsTr("The device that places your calls")
    }
}
