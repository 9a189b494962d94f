import QtQuick
import QtQuick.Controls

// Shown when the local database could not be opened.
PaneFrame {
    objectName: "StoreFailedPane"

    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("The local data could not be opened. Please restart the client.")
        color: QuveraTheme.highlightRed
    }
}
