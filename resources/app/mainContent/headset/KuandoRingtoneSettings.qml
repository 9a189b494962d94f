import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// The Busylight's ring sound and its volume, with a button that plays the chosen sound on the
// light and stops it again. Hiding the button stops a sound that plays.
GridLayout {
    id: ringtone

    // The Busylight integration (ui::headset::KuandoBusylight).
    property KuandoBusylight kuando: null
    property string ringtoneTitle: qsTr("Ringtone")
    property string volumeTitle: qsTr("Ringtone volume")
    readonly property bool playing: kuando ? kuando.ringtonePlaying : false

    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label {
        Layout.maximumWidth: 240
        wrapMode: Text.WordWrap
        text: ringtone.ringtoneTitle // qml-text: literal (the headline of the ring sounds)
        color: QuveraTheme.text2
    }
    ComboBox {
        objectName: "kuandoRingtone"
        Layout.fillWidth: true
        // As wide as its longest name, which its list shows whole too.
        implicitContentWidthPolicy: ComboBox.WidestText
        Layout.minimumWidth: implicitWidth
        Layout.maximumWidth: Math.max(320, implicitWidth)
        model: ringtone.kuando ? ringtone.kuando.ringtoneNames : [] // qml-text: literal (the light's sound names)
        currentIndex: ringtone.kuando ? ringtone.kuando.ringtoneIndex : 1
        onActivated: index => {
            if (ringtone.kuando)
                ringtone.kuando.ringtoneIndex = index;
        }
    }
    Label {
        Layout.maximumWidth: 240
        wrapMode: Text.WordWrap
        text: ringtone.volumeTitle // qml-text: literal (the headline of the volumes)
        color: QuveraTheme.text2
    }
    ComboBox {
        objectName: "kuandoRingtoneVolume"
        Layout.fillWidth: true
        // As wide as its longest name, which its list shows whole too.
        implicitContentWidthPolicy: ComboBox.WidestText
        Layout.minimumWidth: implicitWidth
        Layout.maximumWidth: Math.max(320, implicitWidth)
        model: ringtone.kuando ? ringtone.kuando.volumeNames : [] // qml-text: literal (the light's volume names)
        currentIndex: ringtone.kuando ? ringtone.kuando.ringtoneVolumeIndex : 0
        onActivated: index => {
            if (ringtone.kuando)
                ringtone.kuando.ringtoneVolumeIndex = index;
        }
    }
    Item { implicitWidth: 1 }
    Button {
        id: playButton
        objectName: "kuandoPlayRingtone"
        text: ringtone.playing ? qsTr("Stop") : qsTr("Play")
        icon.source: ""
        onClicked: {
            if (!ringtone.kuando)
                return;
            if (ringtone.playing)
                ringtone.kuando.stopRingtone();
            else
                ringtone.kuando.playRingtone();
        }
        onVisibleChanged: {
            if (!visible && ringtone.playing)
                ringtone.kuando.stopRingtone();
        }
        Component.onDestruction: {
            if (ringtone.kuando && ringtone.kuando.ringtonePlaying)
                ringtone.kuando.stopRingtone();
        }

        MaterialIcon {
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            icon: ringtone.playing ? "stop" : "play_arrow"
            size: 18
        }
        rightPadding: 30
    }
}
