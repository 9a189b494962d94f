import QtQuick
import QtQuick.Controls.Universal

// A text field whose hint (shown while it is empty) is drawn smaller where the field is too narrow
// for it at the field's font, down to four fifths of it, and beyond that ends in an ellipsis with
// the whole hint in a tooltip. Set hint instead of placeholderText.
TextField {
    id: field

    property string hint: ""

    Accessible.description: hint
    // The field's own hint stays empty: the text below draws the hint.
    placeholderText: "" // qml-text: literal (no text: the hint is drawn below)

    Text {
        id: hintText
        objectName: "fittingHint"
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: field.length === 0 && field.preeditText === ""
        text: field.hint
        textFormat: Text.PlainText
        font: field.font
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: Math.max(1, field.font.pointSize * 0.8)
        minimumPixelSize: Math.max(1, Math.round(field.font.pixelSize * 0.8))
        elide: Text.ElideRight
        verticalAlignment: field.verticalAlignment
        horizontalAlignment: field.horizontalAlignment
        color: field.placeholderTextColor
        opacity: field.enabled ? 1 : 0.6

        HoverHandler { id: hintHover }
        PlainToolTip {
            visible: hintHover.hovered && hintText.truncated
            text: field.hint
        }
    }
}
