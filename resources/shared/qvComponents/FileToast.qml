import QtQuick
import QtQuick.Controls.Universal
import net.quvera.calls

// A saved file, with buttons that open it or its folder.
ToastFrame {
    id: frame

    property string fileUrl: ""

    closable: true

    Button {
        text: qsTr("Open")
        onClicked: ClientController.doOpenFile(frame.fileUrl)
    }
    Button {
        text: qsTr("Show in folder")
        onClicked: ClientController.doOpenFolder(frame.fileUrl)
    }
}
