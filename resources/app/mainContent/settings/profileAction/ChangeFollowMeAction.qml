import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// Which phones the action changes (a type of device or one of the user's devices), and for
// internal, external and queue calls whether they ring and after how many seconds ("Keep" leaves
// the phones' delay as it is).
ColumnLayout {
    id: fields

    property ProfileChangeFollowMeAction action: null
    // The device's resource name, or the type's number as the device box names it.
    readonly property string deviceValue: action ? (action.deviceName !== "" ? action.deviceName
                                                                            : String(action.deviceFamily)) : ""

    // A device's resource name ("devices/...") picks that device, a type's number the type.
    function deviceChosen(value: string) {
        if (value.startsWith("devices")) {
            action.deviceName = value;
            action.deviceDisplayName = FollowMeController.getDeviceDisplayName(value);
        } else {
            action.deviceFamily = parseInt(value);
        }
    }

    spacing: 8

    Label {
        text: qsTr("Phones")
        color: QuveraTheme.text2
    }
    PlainComboBox {
        id: deviceBox

        objectName: "followMeDevice"
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        model: FollowMeController.deviceFamilyModel
        textRole: "name"
        valueRole: "val"
        currentIndex: FollowMeController.getCurrentDeviceFamilyIndex(fields.deviceValue)
        onActivated: fields.deviceChosen(String(currentValue))
    }
    Label {
        Layout.fillWidth: true
        visible: !!fields.action && !fields.action.isValid
        text: qsTr("The PBX does not let you change this device.")
        wrapMode: Text.Wrap
        color: QuveraTheme.highlightRed
    }

    // For internal, external and queue calls: whether they ring, and after how many seconds.
    component CallClassRow: RowLayout {
        id: callClass

        required property string key
        required property string title
        property var action: null

        Layout.fillWidth: true
        Layout.maximumWidth: 420
        spacing: 8

        CheckBox {
            objectName: "enable" + callClass.key
            Layout.fillWidth: true
            text: callClass.title // qml-text: literal (the call classes)
            checked: callClass.action ? callClass.action["enable" + callClass.key] : false
            onToggled: PropertyWriter.write(callClass.action, "enable" + callClass.key, checked)
        }
        Label {
            text: qsTr("after")
            color: QuveraTheme.text2
        }
        PlainComboBox {
            objectName: "delay" + callClass.key
            Layout.preferredWidth: 90
            enabled: callClass.action !== null && callClass.action["enable" + callClass.key]
            model: FollowMeController.profileDelayModel
            textRole: "name"
            valueRole: "val"
            currentIndex: callClass.action
                ? FollowMeController.getCurrentDelayIndex(FollowMeController.profileDelayModel,
                                                          callClass.action["delay" + callClass.key])
                : -1
            onActivated: PropertyWriter.write(callClass.action, "delay" + callClass.key, currentValue)
        }
        Label {
            text: qsTr("sec")
            color: QuveraTheme.text2
        }
    }

    CallClassRow {
        key: "Internal"
        title: qsTr("Internal calls")
        action: fields.action
    }
    CallClassRow {
        key: "External"
        title: qsTr("External calls")
        action: fields.action
    }
    CallClassRow {
        key: "Queue"
        title: qsTr("Queue calls")
        action: fields.action
    }
}
