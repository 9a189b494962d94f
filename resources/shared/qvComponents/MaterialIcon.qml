import QtQuick
import net.quvera.shell

// One Material icon by its name, in the icon font.
Text {
    property string icon: ""
    property real size: 24

    // No icon name: nothing drawn (the place stays).
    text: icon !== "" ? TextConverter.materialCodePoint(icon) : ""
    font.family: "Material Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    color: QuveraTheme.text1
}
