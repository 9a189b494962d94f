import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// The frame of the panes shown instead of the main layout: the product's name over a card.
Rectangle {
    id: pane

    property string heading: ""
    default property alias content: card.data

    color: QuveraTheme.background1

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(pane.width - 48, 420)
        spacing: 24

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "quvera"
            color: QuveraTheme.text1
            font.pointSize: QuveraTheme.fontHuge
            font.weight: Font.Bold
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            visible: pane.heading !== ""
            text: pane.heading
            textFormat: Text.PlainText
            color: QuveraTheme.text1
            font.pointSize: QuveraTheme.fontBigger
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(card.childrenRect.height + 48, 120)
            radius: 10
            color: QuveraTheme.background2
            border.color: QuveraTheme.highlightBorder

            Item {
                id: card
                anchors.fill: parent
                anchors.margins: 24
            }
        }
    }
}
