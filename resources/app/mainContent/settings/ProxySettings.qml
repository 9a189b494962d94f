import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.settings

// The HTTP proxy through which the client reaches its server: server, port, user and password.
// The fields start from the details in use, the password field empty with whether one is stored;
// "Apply proxy settings" stores them (the password only when typed or removed) and the client
// takes the new route at once. An empty server means a direct connection (or the system's proxy).
ColumnLayout {
    id: page

    readonly property Environment environment: CurrentAccount.environment
    // 1 to 65535, or 0 while the field holds anything else.
    readonly property int port: ProxyController.parsePort(portField.text)
    readonly property bool portValid: port > 0 || portField.text.trim() === ""
    property string message: ""

    function apply() {
        if (!portValid)
            return;
        // Read before the first write: each write re-binds every field to the environment.
        const server = serverField.text.trim();
        const chosenPort = port > 0 ? port : 3128;
        const user = userField.text;
        const passwordChanged = passwordField.changed;
        const password = passwordField.text;
        environment.proxyDetailsServer = server;
        environment.proxyDetailsPort = chosenPort;
        environment.proxyDetailsUser = user;
        if (passwordChanged)
            environment.setProxyDetailsPassword(password);
        ProxyController.persistProxySettings();
        passwordField.reset();
        page.message = server === "" ? qsTr("Proxy removed, connecting directly.") : qsTr("Proxy settings applied.");
    }

    objectName: "proxySettings"
    spacing: 12

    Label {
        text: qsTr("Proxy")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: QuveraTheme.text2
        text: qsTr("Enter the HTTP proxy of your network, or leave the server empty to connect directly.")
    }

    GridLayout {
        Layout.fillWidth: true
        Layout.maximumWidth: 560
        columns: 2
        columnSpacing: 12
        rowSpacing: 8

        Label { text: qsTr("Server"); color: QuveraTheme.text2 }
        TextField {
            id: serverField
            objectName: "proxyServerField"
            Layout.fillWidth: true
            placeholderText: qsTr("proxy.example.com")
            placeholderTextColor: QuveraTheme.textPlaceholder
            text: CurrentAccount.environment.proxyDetailsServer
            onTextEdited: page.message = ""
        }
        Label { text: qsTr("Port"); color: QuveraTheme.text2 }
        TextField {
            id: portField
            objectName: "proxyPortField"
            Layout.fillWidth: true
            placeholderText: "3128"
            placeholderTextColor: QuveraTheme.textPlaceholder
            text: page.environment.proxyDetailsPort > 0 ? String(page.environment.proxyDetailsPort) : ""
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: ProxyController.portPattern }
            color: page.portValid ? QuveraTheme.text1 : QuveraTheme.highlightRed
            onTextEdited: page.message = ""
        }
        Label { text: qsTr("User"); color: QuveraTheme.text2 }
        TextField {
            id: userField
            objectName: "proxyUserField"
            Layout.fillWidth: true
            text: CurrentAccount.environment.proxyDetailsUser
            onTextEdited: page.message = ""
        }
        Label { text: qsTr("Password"); color: QuveraTheme.text2 }
        StoredPasswordField {
            id: passwordField
            objectName: "proxyPasswordField"
            Layout.fillWidth: true
            stored: CurrentAccount.environment.hasProxyDetailsPassword
            onEdited: page.message = ""
        }
    }

    Label {
        objectName: "proxyPortError"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        visible: !page.portValid
        color: QuveraTheme.highlightRed
        text: qsTr("The port must be a number from 1 to 65535.")
    }

    RowLayout {
        spacing: 12

        Button {
            objectName: "applyProxySettings"
            text: qsTr("Apply proxy settings")
            highlighted: true
            enabled: page.portValid
            onClicked: page.apply()
        }
        Label {
            objectName: "proxyMessage"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: QuveraTheme.text2
            text: page.message // qml-text: literal (the page's own confirmation)
        }
    }
}
