import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// Which events raise a notification, how long message notifications stay, the notification
// tone, and where the desktop offers its own notifications, whether those are used.
ColumnLayout {
    id: page

    readonly property var controller: NotificationController
    readonly property var audio: DesktopAudioController

    objectName: "NotificationSettings"
    spacing: 8
    enabled: page.controller !== null

    // A switch whose long text wraps in a narrow column instead of being cut.
    component WrappingSwitch: Switch {
        id: control
        Layout.fillWidth: true
        contentItem: Label {
            leftPadding: control.indicator.width + control.spacing
            text: control.text // qml-text: literal (the switch's own text)
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }

    Label {
        text: qsTr("Notification settings")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    WrappingSwitch {
        objectName: "nativeSwitch"
        visible: page.controller !== null && page.controller.nativeAvailable
        text: Qt.platform.os === "linux" ? qsTr("Native notifications Linux") : qsTr("Native notifications")
        checked: page.controller !== null && page.controller.nativeEnabled
        onToggled: page.controller.nativeEnabled = checked
    }
    WrappingSwitch {
        objectName: "suppressGroupSwitch"
        text: qsTr("Suppress notifications while I'm in a group call")
        checked: page.controller !== null && page.controller.notificationsSuppressedGroup
        onToggled: page.controller.notificationsSuppressedGroup = checked
    }
    WrappingSwitch {
        objectName: "suppressScreenshareSwitch"
        text: qsTr("Suppress notifications while I'm sharing my screen")
        checked: page.controller !== null && page.controller.notificationsSuppressedScreenshare
        onToggled: page.controller.notificationsSuppressedScreenshare = checked
    }

    Label {
        text: qsTr("Call notifications")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    ComboBox {
        objectName: "callNotificationCombo"
        Layout.preferredWidth: 260
        model: [qsTr("Always"), qsTr("During ringing only"), qsTr("Off")]
        currentIndex: page.controller ? page.controller.callNotificationIndex : 0
        onActivated: index => page.controller.callNotificationIndex = index
    }
    Label {
        text: qsTr("Missed call notifications")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    ComboBox {
        objectName: "missedCallNotificationCombo"
        Layout.preferredWidth: 260
        model: [qsTr("All calls"), qsTr("Direct calls only"), qsTr("Team calls only"), qsTr("Off")]
        currentIndex: page.controller ? page.controller.missedCallNotificationIndex : 0
        onActivated: index => page.controller.missedCallNotificationIndex = index
    }

    Label {
        text: qsTr("Other notifications")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    WrappingSwitch {
        objectName: "pickupSwitch"
        text: qsTr("Pickup notifications")
        checked: page.controller !== null && page.controller.pickupNotificationEnabled
        onToggled: page.controller.pickupNotificationEnabled = checked
    }
    WrappingSwitch {
        objectName: "groupCallSwitch"
        text: qsTr("Group call notifications")
        checked: page.controller !== null && page.controller.groupCallNotificationEnabled
        onToggled: page.controller.groupCallNotificationEnabled = checked
    }
    WrappingSwitch {
        objectName: "messagesSwitch"
        text: qsTr("Incoming messages")
        checked: page.controller !== null && page.controller.messagesEnabled
        onToggled: page.controller.messagesEnabled = checked
    }
    WrappingSwitch {
        objectName: "whatsappSwitch"
        text: qsTr("WhatsApp messages")
        checked: page.controller !== null && page.controller.whatsappNotificationEnabled
        onToggled: page.controller.whatsappNotificationEnabled = checked
    }
    RowLayout {
        Layout.fillWidth: true
        visible: page.controller !== null && !page.controller.nativeEnabled
        spacing: 8
        Label {
            Layout.fillWidth: true
            text: qsTr("Duration for incoming messages")
            color: QuveraTheme.text1
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        TextField {
            objectName: "messagesDurationField"
            Layout.minimumWidth: 50
            horizontalAlignment: TextInput.AlignHCenter
            text: page.controller ? String(page.controller.messagesDuration) : ""
            validator: RegularExpressionValidator { regularExpression: /^[1-9]\d{0,8}$/ }
            onTextEdited: {
                if (acceptableInput)
                    page.controller.messagesDuration = parseInt(text, 10);
            }
        }
    }

    Label {
        text: qsTr("Notification tone")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    WrappingSwitch {
        id: toneSwitch
        objectName: "toneSwitch"
        text: qsTr("Tone")
        checked: page.controller !== null && page.controller.messagetoneEnabled
        onToggled: page.controller.messagetoneEnabled = checked
    }
    RowLayout {
        visible: toneSwitch.checked && page.audio !== null
        spacing: 8
        PlainComboBox {
            objectName: "notificationtoneCombo"
            Layout.preferredWidth: 260
            model: page.audio ? page.audio.notificationtones : null
            textRole: "shortDisplay"
            currentIndex: page.audio ? page.audio.notificationtoneIndex : -1
            onActivated: index => page.audio.notificationtoneIndex = index
        }
        Button {
            id: playButton
            objectName: "playNotificationtone"
            text: qsTr("Play")
            onClicked: {
                playButton.enabled = false;
                page.audio.playNotificationSound();
                playAgain.start();
            }
            Timer {
                id: playAgain
                interval: 1000
                onTriggered: playButton.enabled = true
            }
        }
    }
}
