import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The proxy through which the client reaches the sign-in and the telephone system.
AuthView {
    id: view

    readonly property var environment: account.environment

    objectName: "AuthProxySettings"
    message: qsTr("Enter the proxy server of your network, or leave the server empty to connect directly.")

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        rowSpacing: 8

        Label { text: qsTr("Server"); color: QuveraTheme.text2 }
        TextField {
            id: serverField
            objectName: "serverField"
            Layout.fillWidth: true
            text: view.environment.proxyDetailsServer
        }
        Label { text: qsTr("Port"); color: QuveraTheme.text2 }
        TextField {
            id: portField
            objectName: "portField"
            Layout.fillWidth: true
            text: view.environment.proxyDetailsPort > 0 ? view.environment.proxyDetailsPort : ""
            validator: IntValidator { bottom: 1; top: 65535 }
        }
        Label { text: qsTr("User"); color: QuveraTheme.text2 }
        TextField {
            id: userField
            objectName: "userField"
            Layout.fillWidth: true
            text: view.environment.proxyDetailsUser
        }
        Label { text: qsTr("Password"); color: QuveraTheme.text2 }
        TextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            text: view.environment.proxyDetailsPassword
        }
    }

    buttons: [
        Button {
            objectName: "saveButton"
            text: qsTr("Save")
            highlighted: true
            onClicked: {
                view.environment.proxyDetailsServer = serverField.text.trim();
                view.environment.proxyDetailsPort = parseInt(portField.text) || 0;
                view.environment.proxyDetailsUser = userField.text;
                view.environment.proxyDetailsPassword = passwordField.text;
                LoginController.onProxyConfigured();
            }
        },
        Button {
            objectName: "backButton"
            text: qsTr("Back")
            flat: true
            onClicked: LoginController.onProxyConfigured()
        }
    ]
}
