import QtQuick
import QtQuick.Controls

// Asks for a restart of the client, with the button that restarts it.
Rectangle {
    id: frame

    property var toast: null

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
            width: frame.width - 36 - restartButton.width
            text: frame.toast ? frame.toast.text : ""
            textFormat: Text.PlainText
            color: "white"
            wrapMode: Text.Wrap
        }
        Button {
            id: restartButton
            objectName: "restartButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Restart")
            onClicked: MainFormController.restartApplication()
        }
    }
}
