import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// A button of a notification: an icon, an optional text and its colours; the default actions
// are 50 pixels high and a third of the window wide.
Button {
    id: button

    property string iconName: ""
    property color backgroundColor: QuveraTheme.highlightGreen
    property color textColor: QuveraTheme.text3
    property string tooltipText: ""

    implicitHeight: 50
    implicitWidth: Math.max(44, button.implicitContentWidth + 20)
    PlainToolTip {
        visible: button.hovered && button.tooltipText !== ""
        text: button.tooltipText
    }
    contentItem: RowLayout {
        spacing: 6
        Item { Layout.fillWidth: true }
        MaterialIcon {
            visible: button.iconName !== ""
            icon: button.iconName
            size: 22
            color: button.textColor
        }
        Label {
            visible: button.text !== ""
            text: button.text
            textFormat: Text.PlainText
            color: button.textColor
        }
        Item { Layout.fillWidth: true }
    }
    background: Rectangle {
        radius: 3
        color: button.backgroundColor
        opacity: button.enabled ? (button.hovered ? 0.85 : 1) : 0.4
    }
}
