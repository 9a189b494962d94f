import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// Shown during the first synchronisation with the server.
PaneFrame {
    objectName: "ClientSynchronizationPane"

    Column {
        width: parent.width
        spacing: 12
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Synchronising with the server")
            color: QuveraTheme.text1
        }
        ProgressBar {
            width: parent.width
            from: 0
            to: 100
            value: CurrentAccount.syncPercentage
        }
    }
}
