import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// Follow-me: for each of the user's devices in the current locations, which calls ring it
// (internal, external, queue) and after how many seconds. The choices stay on this client until
// "Save" sends them to the PBX.
ColumnLayout {
    id: page

    property var devices: []

    function reload() {
        devices = DeviceController.allDevices();
    }

    // What the label under the title says: which kinds of calls ring no device.
    function stateText(): string {
        if (FollowMeController.allOff)
            return qsTr("No device rings for any call.");
        // One whole sentence for each set of kinds that rings nowhere.
        const internalOff = FollowMeController.internalOff;
        const externalOff = FollowMeController.externalOff;
        const queueOff = FollowMeController.queueOff;
        if (internalOff && externalOff && queueOff)
            return qsTr("No device rings for internal, external and queue calls.");
        if (internalOff && externalOff)
            return qsTr("No device rings for internal and external calls.");
        if (internalOff && queueOff)
            return qsTr("No device rings for internal and queue calls.");
        if (externalOff && queueOff)
            return qsTr("No device rings for external and queue calls.");
        if (internalOff)
            return qsTr("No device rings for internal calls.");
        if (externalOff)
            return qsTr("No device rings for external calls.");
        if (queueOff)
            return qsTr("No device rings for queue calls.");
        return qsTr("Your devices ring for every kind of call.");
    }

    // For one kind of calls (internal, external, queue) of a device: whether they ring it, and after
    // how many seconds.
    component CallClassRow: RowLayout {
        id: callClass

        required property string key
        required property string title
        property Device device: null

        Layout.fillWidth: true
        Layout.maximumWidth: 420
        spacing: 8
        enabled: !!device && device.configurable

        CheckBox {
            objectName: "enabled" + callClass.key
            Layout.fillWidth: true
            text: callClass.title // qml-text: literal (the call classes)
            checked: callClass.device ? callClass.device["enabled" + callClass.key] === 1 : false
            onToggled: PropertyWriter.write(callClass.device, "enabled" + callClass.key, checked)
        }
        Label {
            text: qsTr("after")
            color: QuveraTheme.text2
        }
        PlainComboBox {
            objectName: "delay" + callClass.key
            Layout.preferredWidth: 76
            model: FollowMeController.delayModel
            textRole: "name"
            valueRole: "val"
            currentIndex: callClass.device
                ? FollowMeController.getCurrentDelayIndex(FollowMeController.delayModel,
                                                          callClass.device["delay" + callClass.key])
                : -1
            onActivated: PropertyWriter.write(callClass.device, "delay" + callClass.key, currentValue)
        }
        Label {
            text: qsTr("sec")
            color: QuveraTheme.text2
        }
    }

    objectName: "followMeSettings"
    spacing: 10
    Component.onCompleted: reload()

    Connections {
        target: DeviceController

        function onListChanged() { page.reload() }
    }

    Label {
        text: qsTr("Follow-me")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        objectName: "followMeState"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: FollowMeController.allOff ? QuveraTheme.highlightRed : QuveraTheme.text2
        text: page.stateText()
    }

    ScrollView {
        id: scroller

        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 14

            Label {
                visible: DeviceController.deviceCount === 0
                text: qsTr("No devices in your current locations")
                color: QuveraTheme.text2
            }

            Repeater {
                model: page.devices

                delegate: ColumnLayout {
                    id: deviceBlock

                    required property Device modelData
                    readonly property Device device: modelData

                    objectName: "followMeDevice_" + (device ? device.name : "")
                    Layout.fillWidth: true
                    spacing: 4

                    Label {
                        Layout.fillWidth: true
                        text: deviceBlock.device ? deviceBlock.device.caption : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: QuveraTheme.text1
                        font.weight: Font.DemiBold
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: deviceBlock.device && !deviceBlock.device.configurable
                        text: qsTr("The PBX does not let you change this device.")
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text2
                    }

                    CallClassRow {
                        key: "Internal"
                        title: qsTr("Internal calls")
                        device: deviceBlock.device
                    }
                    CallClassRow {
                        key: "External"
                        title: qsTr("External calls")
                        device: deviceBlock.device
                    }
                    CallClassRow {
                        key: "Queue"
                        title: qsTr("Queue calls")
                        device: deviceBlock.device
                    }
                }
            }
        }
    }

    RowLayout {
        spacing: 10

        Button {
            objectName: "saveFollowMe"
            text: qsTr("Save")
            enabled: DeviceController.deviceCount > 0
            onClicked: {
                CurrentAccount.devices.doSaveConfiguration();
                savedLabel.visible = true;
            }
        }
        Label {
            id: savedLabel

            visible: false
            text: qsTr("Sent to the PBX")
            color: QuveraTheme.text2
        }
    }
}
