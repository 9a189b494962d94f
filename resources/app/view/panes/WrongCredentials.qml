import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// Shown when the server refused the stored credentials; the login views take its place.
PaneFrame {
    objectName: "WrongCredentials"
    heading: qsTr("Sign in")

    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("The user name or the password is not correct.")
        color: QuveraTheme.highlightRed
    }
}
