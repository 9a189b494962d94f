import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// Shown when the local database could not be opened, or stores nothing any more (a full disk).
PaneFrame {
    objectName: "StoreFailedPane"

    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("The local data could not be opened or stored. Please restart the client.")
        color: QuveraTheme.highlightRed
    }
}
