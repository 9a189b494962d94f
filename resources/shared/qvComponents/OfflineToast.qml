import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// The toast shown when no connection came about for a while: it stays until the client is
// online again or it is closed; "Try reconnect" asks for a connection at once.
ToastFrame {
    id: frame

    Button {
        objectName: "tryReconnectButton"
        text: qsTr("Try reconnect")
        onClicked: LoginController.login()
    }
}
