import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// The sign-in runs in the web browser.
AuthView {
    objectName: "AuthBrowser"
    busy: true
    message: qsTr("Continue the sign-in in your web browser. This window takes over once you have signed in.")
    buttons: [
        Button {
            objectName: "reopenButton"
            text: qsTr("Open the sign-in page again")
            onClicked: LoginController.startAuth()
        },
        Button {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            flat: true
            onClicked: LoginController.onCancel()
        }
    ]
}
