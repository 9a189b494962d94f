import QtQuick
import QtQuick.Controls

// Shown while there is no session. The login views take the place of `loginArea`; until they
// come, it says what belongs here.
PaneFrame {
    objectName: "LoginPane"
    heading: qsTr("Sign in")

    Item {
        id: loginArea
        objectName: "loginArea"
        width: parent.width
        height: 72

        Label {
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Sign in to your telephone system.")
            color: QuveraTheme.text2
        }
    }
}
