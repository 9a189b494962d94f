import QtQuick
import QtQuick.Controls
import net.quvera.theme 1.0

// The modal pane over the window while a blocking request is on its way to the server.
Popup {
    id: lockPane

    objectName: "lockPane"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    z: Quvera.ZPopup
    padding: 24

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    BusyIndicator {
        running: lockPane.visible
    }

    Connections {
        target: typeof UIRequestController !== "undefined" ? UIRequestController : null
        ignoreUnknownSignals: true
        function onLockUi() { lockPane.open() }
        function onUnlockUi() { lockPane.close() }
    }
}
