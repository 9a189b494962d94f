import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// Which phones the action changes (a type of device or one of the user's devices), and for
// internal, external and queue calls whether they ring and after how many seconds ("Keep" leaves
// the phones' delay as it is).
ColumnLayout {
    id: fields

    property var action: null
    readonly property var followMe: FollowMeController
    // The device's resource name, or the type's number as the device box names it.
    readonly property string deviceValue: action ? (action.deviceName !== "" ? action.deviceName
                                                                            : String(action.deviceFamily)) : ""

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
        model: fields.followMe ? fields.followMe.deviceFamilyModel : null
        textRole: "name"
        valueRole: "val"
        currentIndex: fields.followMe ? fields.followMe.getCurrentDeviceFamilyIndex(fields.deviceValue) : -1
        onActivated: {
            const value = String(currentValue);
            if (value.startsWith("devices")) {
                fields.action.deviceName = value;
                fields.action.deviceDisplayName = fields.followMe.getDeviceDisplayName(value);
            } else {
                fields.action.deviceFamily = parseInt(value);
            }
        }
    }
    Label {
        Layout.fillWidth: true
        visible: fields.action !== null && !fields.action.isValid
        text: qsTr("The PBX does not let you change this device.")
        wrapMode: Text.Wrap
        color: QuveraTheme.highlightRed
    }

    Repeater {
        model: [
            { key: "Internal", title: qsTr("Internal calls") },
            { key: "External", title: qsTr("External calls") },
            { key: "Queue", title: qsTr("Queue calls") }
        ]

        delegate: RowLayout {
            id: callClass

            required property var modelData
            readonly property string key: modelData.key

            Layout.fillWidth: true
            Layout.maximumWidth: 420
            spacing: 8

            CheckBox {
                objectName: "enable" + callClass.key
                Layout.fillWidth: true
                text: callClass.modelData.title // qml-text: literal (the call classes)
                checked: fields.action ? fields.action["enable" + callClass.key] : false
                onToggled: fields.action["enable" + callClass.key] = checked
            }
            Label {
                text: qsTr("after")
                color: QuveraTheme.text2
            }
            PlainComboBox {
                objectName: "delay" + callClass.key
                Layout.preferredWidth: 90
                enabled: fields.action !== null && fields.action["enable" + callClass.key]
                model: fields.followMe ? fields.followMe.profileDelayModel : null
                textRole: "name"
                valueRole: "val"
                currentIndex: fields.followMe && fields.action
                    ? fields.followMe.getCurrentDelayIndex(fields.followMe.profileDelayModel,
                                                           fields.action["delay" + callClass.key])
                    : -1
                onActivated: fields.action["delay" + callClass.key] = currentValue
            }
            Label {
                text: qsTr("sec")
                color: QuveraTheme.text2
            }
        }
    }
}
