import QtQuick
import qvComponents
import net.quvera.calls

// The device on which the user's calls are placed: a combo box of the devices the client can place
// calls on, each shown by its caption ("Desk phone"). Picking one makes it the user's device.
PlainComboBox {
    id: chooser

    objectName: "deviceChooser"

    property var devices: []

    function reload() {
        devices = DeviceController.allDevices();
    }

    function indexOfSelected() {
        for (let i = 0; i < devices.length; ++i) {
            if (devices[i] && devices[i].name === DeviceController.selectedDeviceName)
                return i;
        }
        return -1;
    }

    function captionOf(device) {
        return device ? (device.caption !== "" ? device.caption : device.name) : "";
    }

    model: devices.map(device => ({ "caption": captionOf(device), "name": device ? device.name : "" }))
    textRole: "caption"
    currentIndex: indexOfSelected()
    displayText: currentIndex < 0 ? qsTr("No device selected") : currentText
    enabled: devices.length > 0
    onActivated: (index) => DeviceController.selectedDeviceName = devices[index].name

    Component.onCompleted: reload()

    Connections {
        target: DeviceController

        function onListChanged() { chooser.reload() }
        function onSelectedDeviceNameChanged() { chooser.currentIndex = chooser.indexOfSelected() }
    }

    // Not over the open list (which keeps the box down).
    HoverToolTip {
        shown: chooser.hovered && !chooser.down
        text: qsTr("The device that places your calls")
    }
}
