import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// The account signed in with does not belong to the telephone system the client was set up for.
AuthView {
    objectName: "AuthInstanceNotMatching"
    message: qsTr("This account does not belong to the telephone system this client is set up for. "
                  + "To use it, reset the client: its local data (chats, history, settings) are deleted.")
    buttons: [
        Button {
            objectName: "resetButton"
            text: qsTr("Reset client")
            highlighted: true
            onClicked: LoginController.onNextState()
        }
    ]
}
