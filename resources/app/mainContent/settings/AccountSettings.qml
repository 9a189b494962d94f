import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.calls
import net.quvera.shell

// The user's account: the PIN, looked up on the server when asked for, a new password (where the
// server keeps the password itself) and where the calls go, with the way to the redirection
// settings, and "Quit", which ends the client. The server's refusals of a password come as toasts.
ColumnLayout {
    id: page

    property string pin: ""
    property bool pinLoading: false
    property string passwordMessage: ""
    property bool passwordFailed: false
    readonly property string redirection: CurrentAccount.phoneState.item ? CurrentAccount.phoneState.item.redirection : ""

    // Asks the settings view to show another of its sections.
    signal openSection(string name)

    function changePassword() {
        if (newPassword.text !== repeatPassword.text) {
            passwordFailed = true;
            page.passwordMessage = qsTr("The passwords do not match.");
            return;
        }
        passwordFailed = false;
        page.passwordMessage = "";
        CurrentAccount.doChangePassword(newPassword.text, passwordCallback);
    }

    objectName: "accountSettings"
    spacing: 12

    Callback {
        id: pinCallback
        objectName: "pinCallback"
        onSuccess: function () {
            page.pinLoading = false;
            page.pin = arguments[0].pin;
        }
    }
    Callback {
        id: passwordCallback
        objectName: "passwordCallback"
        onSuccess: {
            newPassword.clear();
            repeatPassword.clear();
            page.passwordFailed = false;
            page.passwordMessage = qsTr("Password has been changed");
        }
    }

    Label {
        text: qsTr("PIN")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Label {
            objectName: "pinText"
            Layout.fillWidth: true
            text: page.pin !== "" ? page.pin : (page.pinLoading ? qsTr("Loading...") : "\u2022\u2022\u2022\u2022")
            textFormat: Text.PlainText
            font.pixelSize: 18
            color: QuveraTheme.text1
        }
        Button {
            objectName: "showPin"
            text: page.pin !== "" ? qsTr("Hide PIN") : qsTr("Show PIN")
            onClicked: {
                if (page.pin !== "") {
                    page.pin = "";
                    return;
                }
                page.pinLoading = true;
                CurrentAccount.doGetPin(pinCallback);
            }
        }
    }

    Label {
        Layout.topMargin: 8
        text: qsTr("Password")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        Layout.fillWidth: true
        visible: !CurrentAccount.environment.canChangePassword
        text: qsTr("Your password is managed outside the telephone system and cannot be changed here.")
        wrapMode: Text.Wrap
        color: QuveraTheme.text2
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: CurrentAccount.environment.canChangePassword
        spacing: 4

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("New password")
        }
        TextField {
            id: newPassword
            objectName: "newPassword"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            maximumLength: 49
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 4
            wrapMode: Text.Wrap
            text: qsTr("Repeat the new password")
        }
        TextField {
            id: repeatPassword
            objectName: "repeatPassword"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            maximumLength: 49
            onAccepted: page.changePassword()
        }
    }
    Label {
        Layout.fillWidth: true
        visible: CurrentAccount.environment.canChangePassword
        text: qsTr("At least 8 and at most 49 characters.")
        wrapMode: Text.Wrap
        color: QuveraTheme.text2
    }
    RowLayout {
        Layout.fillWidth: true
        visible: CurrentAccount.environment.canChangePassword
        spacing: 12

        Button {
            objectName: "changePassword"
            text: qsTr("Change password")
            highlighted: true
            enabled: newPassword.text !== ""
            onClicked: page.changePassword()
        }
        Label {
            objectName: "passwordMessage"
            Layout.fillWidth: true
            text: page.passwordMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: page.passwordFailed ? QuveraTheme.highlightRed : QuveraTheme.text1
        }
    }

    Label {
        Layout.topMargin: 8
        text: qsTr("Call redirection")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        objectName: "redirectionState"
        Layout.fillWidth: true
        text: page.redirection !== "" ? qsTr("Your calls are redirected to %1.").arg(page.redirection)
                                      : qsTr("Your calls are not redirected.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: QuveraTheme.text2
    }
    Button {
        objectName: "openRedirection"
        text: qsTr("Change call redirection")
        onClicked: page.openSection("redirection")
    }

    // Ends the client, also during a call, like the tray's "Quit".
    Button {
        objectName: "quitClient"
        Layout.topMargin: 8
        visible: CurrentAccount.environment.systemTrayControllerAvailable
        flat: true
        text: qsTr("Quit")
        onClicked: SystemTrayController.onQuitAction()
    }
}
