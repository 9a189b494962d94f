import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import net.quvera.theme 1.0
import net.quvera.shell

// The modal pane over the window while a blocking request is on its way to the server.
Popup {
    id: lockPane

    // Shown while a blocking request runs.
    property bool locked: false

    objectName: "lockPane"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    z: Quvera.ZPopup
    padding: 24
    visible: locked

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    BusyIndicator {
        running: lockPane.visible
    }
}
