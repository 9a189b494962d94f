import QtQuick
import QtQuick.Controls.Universal
import qvComponents
import net.quvera.shell
import net.quvera.calls

// The question whether newly plugged audio devices are to be used: "Yes" and "No" answer through
// the callback of the toast's options and close the toast.
ToastFrame {
    id: frame

    // From the toast's options.
    property Callback callback: null

    // Answers through the callback and closes the toast.
    function answer(yes: bool) {
        const tag = frame.item ? frame.item.tag : "";
        if (frame.callback) {
            if (yes)
                frame.callback.success();
            else
                frame.callback.failure();
        }
        ToastController.removeByTag(tag);
    }

    Button {
        objectName: "audioDeviceToastYes"
        text: qsTr("Yes")
        onClicked: frame.answer(true)
    }
    Button {
        objectName: "audioDeviceToastNo"
        text: qsTr("No")
        onClicked: frame.answer(false)
    }
}
