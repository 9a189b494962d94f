import QtQuick
import QtQuick.Controls.Universal
import qvComponents
import net.quvera.shell

// The question whether newly plugged audio devices are to be used: "Yes" and "No" answer through
// the callback of the toast's options and close the toast.
ToastFrame {
    id: frame

    // From the toast's options.
    property var callback: null

    Button {
        objectName: "audioDeviceToastYes"
        text: qsTr("Yes")
        onClicked: {
            const tag = frame.item ? frame.item.tag : "";
            if (frame.callback)
                frame.callback.success();
            ToastController.removeByTag(tag);
        }
    }
    Button {
        objectName: "audioDeviceToastNo"
        text: qsTr("No")
        onClicked: {
            const tag = frame.item ? frame.item.tag : "";
            if (frame.callback)
                frame.callback.failure();
            ToastController.removeByTag(tag);
        }
    }
}
