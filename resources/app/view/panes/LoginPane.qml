import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// Shown while there is no session: the login view that the login controller names.
PaneFrame {
    objectName: "LoginPane"
    heading: qsTr("Sign in")

    Loader {
        id: loginArea
        objectName: "loginArea"
        width: parent.width
        source: Qt.resolvedUrl("../../auth/" + LoginController.view + ".qml")
    }
}
