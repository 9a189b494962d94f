import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// The toast of a failed update download: check again now, or close it and wait for the next
// automatic check. The frame draws it in the colours of its kind like every other toast.
ToastFrame {
    id: frame

    closable: false

    Button {
        objectName: "retryButton"
        text: qsTr("Retry")
        onClicked: {
            ToastController.removeByTag("UpdateInfo");
            UpdateController.doCheck(true, false);
        }
    }
    Button {
        objectName: "closeButton"
        text: qsTr("Close")
        onClicked: frame.close()
    }
}
