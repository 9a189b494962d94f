import QtQuick
import QtQuick.Controls.Universal

// A tooltip that shows its text as plain text, for a text that holds a name from the PBX or another
// user: the style's tooltip (and so the attached ToolTip.text) reads anything looking like HTML as
// rich text. Declared inside the item it belongs to, e.g.
//     PlainToolTip { visible: button.hovered; text: qsTr("Connect with %1").arg(name) }
ToolTip {
    id: tip
    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.Universal.foreground
        opacity: tip.enabled ? 1.0 : 0.2
    }
}
