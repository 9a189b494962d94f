import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// The toast of a connection the server refused for good (an unsupported version, an unknown
// instance): it stays until closed, and "Retry login" asks for a connection at once.
ToastFrame {
    id: frame

    Button {
        objectName: "retryLoginButton"
        text: qsTr("Retry login")
        onClicked: {
            frame.close();
            LoginController.login();
        }
    }
}
