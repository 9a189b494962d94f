import QtQuick
import net.quvera.calls

// Configuring the Busylight: enabling as for every integration, then its ring sound and volume.
// A sound still playing stops when the popup closes.
HeadsetPopup {
    id: popup

    objectName: "kuandoPopup"
    doneText: qsTr("Please configure your Kuando Busylight.")
    doneContent: KuandoRingtoneSettings {}

    function ringtoneLoaded(settings: KuandoRingtoneSettings) {
        settings.kuando = Qt.binding(() => popup.headset);
    }

    onDoneContentLoaded: content => popup.ringtoneLoaded(content)

    // The Busylight this popup configures, as its own type.
    readonly property KuandoBusylight busylight: HeadsetController.kuando

    onClosed: {
        if (busylight && busylight.ringtonePlaying)
            busylight.stopRingtone();
    }
}
