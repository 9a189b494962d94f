import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The audio settings: the devices of calls, tones and handsfree mode, the ringtones with their
// test, the notification tone, and the rescan of the devices.
ColumnLayout {
    id: page

    property string playbackError: ""

    spacing: 10

    Connections {
        target: DesktopAudioController
        function onPlaybackFailed() {
            page.playbackError = qsTr("Something went wrong with playing the tone.");
        }
        function onIsTestingRingtoneChanged() {
            page.playbackError = "";
        }
    }
    // A ringtone under test stops with the page, unless a call rings it.
    Component.onDestruction: {
        if (CurrentAccount.calls.rowCount() === 0)
            DesktopAudioController.stopTestingRingtone();
    }

    Label {
        text: qsTr("Devices")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    AudioDeviceSelector {
        objectName: "microphoneSelector"
        Layout.fillWidth: true
        label: qsTr("Microphone")
        list: DesktopAudioController.microphones
        proxy: DesktopAudioController.microphonesProxy
        current: DesktopAudioController.microphone
    }
    AudioDeviceSelector {
        objectName: "speakerSelector"
        Layout.fillWidth: true
        label: qsTr("Speaker")
        list: DesktopAudioController.speakers
        proxy: DesktopAudioController.speakersProxy
        current: DesktopAudioController.speaker
    }
    AudioDeviceSelector {
        objectName: "ringtoneSpeakerSelector"
        Layout.fillWidth: true
        label: qsTr("Ringtone speaker")
        list: DesktopAudioController.ringtoneSpeakers
        proxy: DesktopAudioController.ringtoneSpeakersProxy
        current: DesktopAudioController.ringtoneSpeaker
    }
    AudioDeviceSelector {
        objectName: "handsfreeMicrophoneSelector"
        Layout.fillWidth: true
        label: qsTr("Handsfree microphone")
        list: DesktopAudioController.handsfreeMicrophones
        proxy: DesktopAudioController.handsfreeMicrophonesProxy
        current: DesktopAudioController.handsfreeMicrophone
        onPicked: DesktopAudioController.handsfreeConfigured = true
    }
    AudioDeviceSelector {
        objectName: "handsfreeSpeakerSelector"
        Layout.fillWidth: true
        label: qsTr("Handsfree speaker")
        list: DesktopAudioController.handsfreeSpeakers
        proxy: DesktopAudioController.handsfreeSpeakersProxy
        current: DesktopAudioController.handsfreeSpeaker
        onPicked: DesktopAudioController.handsfreeConfigured = true
    }

    Label {
        text: qsTr("Ringtones")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Switch {
        id: differentRingtones
        objectName: "useDifferentRingtones"
        // Its long text wraps in a narrow column instead of widening the whole page or being cut.
        Layout.fillWidth: true
        text: qsTr("Different ringtones for internal, external, doorbell and team calls")
        checked: DesktopAudioController.useDifferentRingtones
        onToggled: DesktopAudioController.useDifferentRingtones = checked
        contentItem: Label {
            leftPadding: differentRingtones.indicator.width + differentRingtones.spacing
            text: differentRingtones.text // qml-text: literal (the switch's own text)
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }
    RingtoneSelector {
        objectName: "ringtone"
        Layout.fillWidth: true
        visible: !DesktopAudioController.useDifferentRingtones
        label: qsTr("Ringtone")
        currentIndex: DesktopAudioController.ringtoneIndex
        testing: DesktopAudioController.isTestingRingtone
        onChosen: index => DesktopAudioController.ringtoneIndex = index
        onTest: DesktopAudioController.testRingtone()
    }
    RingtoneSelector {
        Layout.fillWidth: true
        visible: DesktopAudioController.useDifferentRingtones
        label: qsTr("Internal calls")
        currentIndex: DesktopAudioController.ringtoneInternalIndex
        testing: DesktopAudioController.isTestingInternalRingtone
        onChosen: index => DesktopAudioController.ringtoneInternalIndex = index
        onTest: DesktopAudioController.testInternalRingtone()
    }
    RingtoneSelector {
        Layout.fillWidth: true
        visible: DesktopAudioController.useDifferentRingtones
        label: qsTr("External calls")
        currentIndex: DesktopAudioController.ringtoneExternalIndex
        testing: DesktopAudioController.isTestingExternalRingtone
        onChosen: index => DesktopAudioController.ringtoneExternalIndex = index
        onTest: DesktopAudioController.testExternalRingtone()
    }
    RingtoneSelector {
        Layout.fillWidth: true
        visible: DesktopAudioController.useDifferentRingtones
        label: qsTr("Doorbell calls")
        currentIndex: DesktopAudioController.ringtoneDoorbellIndex
        testing: DesktopAudioController.isTestingDoorbellRingtone
        onChosen: index => DesktopAudioController.ringtoneDoorbellIndex = index
        onTest: DesktopAudioController.testDoorbellRingtone()
    }
    RingtoneSelector {
        Layout.fillWidth: true
        visible: DesktopAudioController.useDifferentRingtones
        label: qsTr("Team calls")
        currentIndex: DesktopAudioController.ringtoneTeamIndex
        testing: DesktopAudioController.isTestingTeamRingtone
        onChosen: index => DesktopAudioController.ringtoneTeamIndex = index
        onTest: DesktopAudioController.testTeamRingtone()
    }
    Label {
        visible: page.playbackError !== ""
        text: page.playbackError
        textFormat: Text.PlainText
        color: "#c62828"
    }

    Label {
        text: qsTr("Notifications")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Notification tone")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        PlainComboBox {
            objectName: "notificationtoneCombo"
            Layout.fillWidth: true
            model: DesktopAudioController.notificationtones
            textRole: "shortDisplay"
            currentIndex: DesktopAudioController.notificationtoneIndex
            onActivated: index => DesktopAudioController.notificationtoneIndex = index
        }
        Button {
            text: qsTr("Play")
            onClicked: DesktopAudioController.playNotificationSound()
        }
    }

    Button {
        objectName: "rescanAudioDevices"
        text: qsTr("Rescan audio devices")
        enabled: CurrentAccount.calls.rowCount() === 0 && !CurrentAccount.environment.isRdpMode
        onClicked: DesktopAudioController.resetAudioDevices()
    }
}
