import QtQuick
import QtQuick.Controls

// A flat round button showing one Material icon.
ToolButton {
    id: button

    property string iconName: ""
    property color iconColor: QuveraTheme.text1

    implicitWidth: 40
    implicitHeight: 40
    contentItem: MaterialIcon {
        icon: button.iconName
        size: 22
        color: button.iconColor
        opacity: button.enabled ? 1 : 0.35
    }
    background: Rectangle {
        radius: width / 2
        color: button.hovered ? QuveraTheme.highlightHover : "transparent"
    }
}
