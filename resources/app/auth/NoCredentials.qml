import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// No account yet: the sign-in opens the web browser.
AuthView {
    objectName: "NoCredentials"
    message: qsTr("Sign in with your quvera account. The sign-in page opens in your web browser.")
    buttons: [
        Button {
            objectName: "signInButton"
            text: qsTr("Sign in")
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
