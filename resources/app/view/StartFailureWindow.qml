import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts

// Tells the user why the client cannot start (its data folder cannot be written, or its disk is
// full), before any other view exists: the client ends once the window is closed.
ApplicationWindow {
    id: window

    required property string message

    objectName: "StartFailureWindow"
    title: qsTr("quvera Client")
    visible: true
    width: 480
    height: content.implicitHeight + 48
    minimumWidth: 320

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            objectName: "startFailureMessage"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: window.message
        }
        Button {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close")
            focus: true
            onClicked: window.close()
        }
    }

    Shortcut {
        sequences: ["Escape", "Return", "Enter"]
        onActivated: window.close()
    }
}
