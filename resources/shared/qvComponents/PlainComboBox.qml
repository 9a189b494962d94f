import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T

// A combo box whose list shows its entries as plain text. The style's own list draws an entry with
// a label that reads anything looking like HTML as rich text; names from the PBX or other users
// (phonebooks, labels, roles, devices) must never be styled or load the images they name.
ComboBox {
    id: control

    // The popup's list as the style makes it, with what its entries show of the box.
    component ChoiceList: ListView {
        property string textRole: ""
        property bool arrayModel: false
        property int chosenIndex: -1
        property bool entriesHover: true
    }

    // The least width of the list of choices; it is never narrower than the box.
    property real listWidth: 0

    // The list of choices as the style draws it, made when the box first opens it (a combo box
    // makes its popup when it is first asked for): a view holds many boxes that are never opened.
    popup: T.Popup {
        width: Math.max(control.width, control.listWidth)
        height: Math.min(implicitContentHeight, control.Window.height - topMargin - bottomMargin)
        topMargin: 8
        bottomMargin: 8

        Universal.theme: control.Universal.theme
        Universal.accent: control.Universal.accent

        contentItem: ChoiceList {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            ScrollIndicator.vertical: ScrollIndicator { }
            textRole: control.textRole
            arrayModel: Array.isArray(control.model)
            chosenIndex: control.currentIndex
            entriesHover: control.hoverEnabled
        }

        background: Rectangle {
            color: control.Universal.chromeMediumLowColor
            border.color: control.Universal.chromeHighColor
            border.width: 1
        }
    }

    delegate: ItemDelegate {
        id: choice

        required property var model
        required property int index
        readonly property var list: ListView.view

        width: ListView.view ? ListView.view.width : implicitWidth
        text: !list ? "" : list.textRole ? (list.arrayModel ? model.modelData[list.textRole] : model[list.textRole])
                                         : model.modelData
        font.weight: list && list.chosenIndex === index ? Font.DemiBold : Font.Normal
        highlighted: ListView.isCurrentItem
        hoverEnabled: !list || list.entriesHover
        contentItem: Text {
            text: choice.text
            textFormat: Text.PlainText
            font: choice.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: choice.Universal.foreground
            opacity: choice.enabled ? 1.0 : 0.2
        }
    }
}
