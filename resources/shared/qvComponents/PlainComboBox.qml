import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// A combo box whose list shows its entries as plain text. The style's own list draws an entry with
// a label that reads anything looking like HTML as rich text; names from the PBX or other users
// (phonebooks, labels, roles, devices) must never be styled or load the images they name.
ComboBox {
    id: control

    delegate: ItemDelegate {
        id: choice
        width: ListView.view ? ListView.view.width : implicitWidth
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                               : modelData
        font.weight: control.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        contentItem: Text {
            text: choice.text
            textFormat: Text.PlainText
            font: choice.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: control.Universal.foreground
            opacity: choice.enabled ? 1.0 : 0.2
        }
    }
}
