import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// The server no longer accepts the stored sign-in.
AuthView {
    objectName: "AuthInvalid"
    message: qsTr("Your sign-in has expired or was revoked. Please sign in again.")
    buttons: [
        Button {
            objectName: "signInButton"
            text: qsTr("Sign in")
            highlighted: true
            onClicked: LoginController.onNextState()
        }
    ]
}
