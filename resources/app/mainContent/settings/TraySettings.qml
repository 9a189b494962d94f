import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// The client's icon in the desktop's tray: whether it shows, whether closing the window leaves the
// client running there, and whether the client starts with its window hidden in it. Without a
// tray host the last two cannot work and the page says so.
ColumnLayout {
    id: page

    spacing: 14

    // A switch whose long text wraps in a narrow column instead of being cut.
    component WrappingSwitch: Switch {
        id: control
        Layout.fillWidth: true
        contentItem: Label {
            leftPadding: control.indicator.width + control.spacing
            text: control.text // qml-text: literal (the switch's own text)
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }

    Label {
        objectName: "trayUnavailable"
        Layout.fillWidth: true
        visible: !SystemTrayController.trayAvailable
        text: qsTr("This desktop shows no tray: closing the window quits the client.")
        wrapMode: Text.WordWrap
        color: QuveraTheme.highlightRed
    }

    WrappingSwitch {
        objectName: "trayIconShown"
        text: qsTr("Show the icon in the tray")
        checked: SystemTrayController.iconShown
        onToggled: SystemTrayController.iconShown = checked
    }
    WrappingSwitch {
        objectName: "trayCloseToTray"
        text: qsTr("Closing the window keeps the client running in the tray")
        enabled: SystemTrayController.iconShown && SystemTrayController.trayAvailable
        checked: SystemTrayController.closeToTray
        onToggled: SystemTrayController.closeToTray = checked
    }
    WrappingSwitch {
        objectName: "trayStartMinimized"
        text: qsTr("Start with the window hidden in the tray")
        enabled: SystemTrayController.iconShown && SystemTrayController.trayAvailable
        checked: SystemTrayController.startMinimized
        onToggled: SystemTrayController.startMinimized = checked
    }
}
