import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// A tab whose title reads on the tab bar also while the tab is not the current one: the style
// draws the other tabs' titles too faint to read on a light background. Titles are the client's
// own texts (and counts), shown as plain text.
TabButton {
    id: tab

    contentItem: Text {
        text: tab.text // qml-text: literal (the client's own tab titles)
        textFormat: Text.PlainText
        font: tab.font
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: tab.checked ? tab.Universal.foreground : QuveraTheme.text2
        opacity: tab.enabled ? 1.0 : 0.2
    }
}
