import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// A flat round button showing one Material icon.
ToolButton {
    id: button

    property string iconName: ""
    property color iconColor: QuveraTheme.text1
    // A tooltip drawn as plain text, for a text that may hold a name or number from outside.
    property string plainToolTip: ""

    function attachToolTip(tip: PlainToolTip) {
        tip.parent = button;
        tip.text = Qt.binding(() => button.plainToolTip);
        tip.visible = true;
    }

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
    // Made only while the pointer is on a button that has one.
    Loader {
        active: button.hovered && button.plainToolTip !== ""
        sourceComponent: PlainToolTip {}
        onLoaded: button.attachToolTip(item as PlainToolTip)
    }
}
