import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// The sign-in in the browser ended without an account.
AuthView {
    objectName: "AuthFailure"
    message: qsTr("The sign-in did not complete. Check your network connection and try again.")
    buttons: [
        Button {
            objectName: "retryButton"
            text: qsTr("Try again")
            highlighted: true
            onClicked: LoginController.onNextState()
        },
        Button {
            objectName: "proxyButton"
            text: qsTr("Proxy settings")
            flat: true
            onClicked: LoginController.onConfigureProxySettings()
        }
    ]
}
