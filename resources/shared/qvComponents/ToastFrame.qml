import QtQuick
import QtQuick.Controls

// The frame of a toast: its colour, its text and, unless it is persistent, a close button.
Rectangle {
    id: frame

    property var toast: null
    property string text: toast ? toast.text : ""

    implicitWidth: 360
    implicitHeight: row.implicitHeight + 16
    radius: 4
    color: toast ? toast.color : "gray"

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 12
        spacing: 8

        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: frame.width - 24 - (closeButton.visible ? closeButton.width + 8 : 0)
            text: frame.text
            color: "white"
            wrapMode: Text.Wrap
        }
        ToolButton {
            id: closeButton
            anchors.verticalCenter: parent.verticalCenter
            visible: frame.toast !== null && !frame.toast.persistent
            text: "\u2715"
            onClicked: ToastController.close(frame.toast)
        }
    }
}
