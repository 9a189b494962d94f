import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.settings

// The proxy through which the client reaches the sign-in and the telephone system.
AuthView {
    id: view

    readonly property Environment environment: CurrentAccount.environment

    objectName: "AuthProxySettings"

    // Keeps what the user entered and goes on with the sign-in.
    function save() {
        // Read before the first write: each write re-binds every field to the environment.
        const port = ProxyController.parsePort(portField.text);
        const server = serverField.text.trim();
        const user = userField.text;
        const passwordChanged = passwordField.changed;
        const password = passwordField.text;
        view.environment.proxyDetailsServer = server;
        view.environment.proxyDetailsPort = port > 0 ? port : 3128;
        view.environment.proxyDetailsUser = user;
        if (passwordChanged)
            view.environment.setProxyDetailsPassword(password);
        ProxyController.persistProxySettings();
        passwordField.reset();
        LoginController.onProxyConfigured();
    }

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
            validator: RegularExpressionValidator { regularExpression: ProxyController.portPattern }
            color: ProxyController.parsePort(text) > 0 || text === "" ? QuveraTheme.text1 : QuveraTheme.highlightRed
        }
        Label { text: qsTr("User"); color: QuveraTheme.text2 }
        TextField {
            id: userField
            objectName: "userField"
            Layout.fillWidth: true
            text: view.environment.proxyDetailsUser
        }
        Label { text: qsTr("Password"); color: QuveraTheme.text2 }
        StoredPasswordField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            stored: view.environment.hasProxyDetailsPassword
        }
    }

    buttons: [
        Button {
            objectName: "saveButton"
            text: qsTr("Save")
            highlighted: true
            // A port outside 1 to 65535 is refused, not cut down to another port.
            enabled: ProxyController.parsePort(portField.text) > 0 || portField.text === ""
            onClicked: view.save()
        },
        Button {
            objectName: "backButton"
            text: qsTr("Back")
            flat: true
            onClicked: LoginController.onProxyConfigured()
        }
    ]
}
