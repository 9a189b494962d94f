import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// Asks for a restart of the client, with the button that restarts it.
ToastFrame {
    closable: true

    Button {
        objectName: "restartButton"
        text: qsTr("Restart")
        onClicked: MainFormController.restartApplication()
    }
}
