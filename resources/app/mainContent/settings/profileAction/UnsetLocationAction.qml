import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// Nothing to choose for this kind of action.
Label {
    property var action: null

    text: qsTr("This action needs no settings.")
    wrapMode: Text.Wrap
    color: QuveraTheme.text2
}
