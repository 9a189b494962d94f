import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// Shown while the local store is created or migrated.
PaneFrame {
    objectName: "ClientInitializationPane"

    Column {
        width: parent.width
        spacing: 12
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Preparing the local data")
            color: QuveraTheme.text1
        }
    }
}
