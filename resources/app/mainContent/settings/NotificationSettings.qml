import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// Which events raise a notification, how long message notifications stay, the notification
// tone, and where the desktop offers its own notifications, whether those are used.
ColumnLayout {
    id: page

    objectName: "NotificationSettings"
    spacing: 8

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
        visible: NotificationController.nativeAvailable
        text: NotificationController.onLinux ? qsTr("Native notifications Linux") : qsTr("Native notifications")
        checked: NotificationController.nativeEnabled
        onToggled: NotificationController.nativeEnabled = checked
    }
    WrappingSwitch {
        objectName: "suppressGroupSwitch"
        text: qsTr("Suppress notifications while I'm in a group call")
        checked: NotificationController.notificationsSuppressedGroup
        onToggled: NotificationController.notificationsSuppressedGroup = checked
    }
    WrappingSwitch {
        objectName: "suppressScreenshareSwitch"
        text: qsTr("Suppress notifications while I'm sharing my screen")
        checked: NotificationController.notificationsSuppressedScreenshare
        onToggled: NotificationController.notificationsSuppressedScreenshare = checked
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
        currentIndex: NotificationController.callNotificationIndex
        onActivated: index => NotificationController.callNotificationIndex = index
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
        currentIndex: NotificationController.missedCallNotificationIndex
        onActivated: index => NotificationController.missedCallNotificationIndex = index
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
        checked: NotificationController.pickupNotificationEnabled
        onToggled: NotificationController.pickupNotificationEnabled = checked
    }
    WrappingSwitch {
        objectName: "groupCallSwitch"
        text: qsTr("Group call notifications")
        checked: NotificationController.groupCallNotificationEnabled
        onToggled: NotificationController.groupCallNotificationEnabled = checked
    }
    WrappingSwitch {
        objectName: "messagesSwitch"
        text: qsTr("Incoming messages")
        checked: NotificationController.messagesEnabled
        onToggled: NotificationController.messagesEnabled = checked
    }
    WrappingSwitch {
        objectName: "whatsappSwitch"
        text: qsTr("WhatsApp messages")
        checked: NotificationController.whatsappNotificationEnabled
        onToggled: NotificationController.whatsappNotificationEnabled = checked
    }
    RowLayout {
        Layout.fillWidth: true
        visible: !NotificationController.nativeEnabled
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
            text: String(NotificationController.messagesDuration)
            validator: RegularExpressionValidator { regularExpression: NotificationController.durationPattern }
            onTextEdited: {
                if (acceptableInput)
                    NotificationController.messagesDuration = parseInt(text, 10);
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
        checked: NotificationController.messagetoneEnabled
        onToggled: NotificationController.messagetoneEnabled = checked
    }
    RowLayout {
        visible: toneSwitch.checked
        spacing: 8
        PlainComboBox {
            objectName: "notificationtoneCombo"
            Layout.preferredWidth: 260
            model: DesktopAudioController.notificationtones
            textRole: "shortDisplay"
            currentIndex: DesktopAudioController.notificationtoneIndex
            onActivated: index => DesktopAudioController.notificationtoneIndex = index
        }
        Button {
            id: playButton
            objectName: "playNotificationtone"
            text: qsTr("Play")
            onClicked: {
                playButton.enabled = false;
                DesktopAudioController.playNotificationSound();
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
