import QtQuick
import QtQuick.Controls

// A saved file, with buttons that open it or its folder.
ToastFrame {
    property string fileUrl: ""

    closable: true

    Button {
        text: qsTr("Open")
        onClicked: ClientController.doOpenFile(fileUrl)
    }
    Button {
        text: qsTr("Show in folder")
        onClicked: ClientController.doOpenFolder(fileUrl)
    }
}
