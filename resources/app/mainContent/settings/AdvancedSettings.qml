import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The advanced settings: the softphone's HD audio.
ColumnLayout {
    spacing: 10

    Label {
        text: qsTr("Softphone")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Switch {
        objectName: "hdAudioSwitch"
        text: qsTr("HD audio")
        checked: SoftphoneController.hdAudio
        onToggled: SoftphoneController.hdAudio = checked
    }
}
