import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// The account the user signed in with has no telephone system.
AuthView {
    objectName: "AuthNoInstance"
    message: qsTr("Your account has no access to a telephone system. Ask your administrator, or sign in with another account.")
    buttons: [
        Button {
            objectName: "signInButton"
            text: qsTr("Sign in with another account")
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
