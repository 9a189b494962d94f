import QtQuick
import QtQuick.Controls

// The question whether newly plugged audio devices are to be used: "Yes" and "No" answer through
// the callback of the toast's options and close the toast.
Rectangle {
    id: frame

    property var toast: null
    readonly property var callback: toast ? toast.options.callback : null

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 16
    radius: 4
    color: toast ? toast.color : "gray"

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        spacing: 6

        Label {
            width: parent.width
            text: frame.toast ? frame.toast.text : ""
            textFormat: Text.PlainText
            color: "white"
            wrapMode: Text.Wrap
        }
        Row {
            spacing: 8
            Button {
                objectName: "audioDeviceToastYes"
                text: qsTr("Yes")
                onClicked: {
                    const toast = frame.toast;
                    if (frame.callback)
                        frame.callback.success();
                    ToastController.removeByTag(toast.tag);
                }
            }
            Button {
                objectName: "audioDeviceToastNo"
                text: qsTr("No")
                onClicked: {
                    const toast = frame.toast;
                    if (frame.callback)
                        frame.callback.failure();
                    ToastController.removeByTag(toast.tag);
                }
            }
        }
    }
}
