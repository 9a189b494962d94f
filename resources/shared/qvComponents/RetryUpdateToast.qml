import QtQuick
import QtQuick.Controls

// The toast of a failed update download: check again now, or close it and wait for the next
// automatic check.
Rectangle {
    id: frame

    property var toast: null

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
        spacing: 4

        Label {
            width: parent.width
            text: frame.toast ? frame.toast.text : ""
            textFormat: Text.PlainText
            color: "white"
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "retryButton"
                text: qsTr("Retry")
                onClicked: {
                    ToastController.removeByTag("UpdateInfo")
                    UpdateController.doCheck(true, false)
                }
            }
            Button {
                objectName: "closeButton"
                text: qsTr("Close")
                onClicked: ToastController.close(frame.toast)
            }
        }
    }
}
