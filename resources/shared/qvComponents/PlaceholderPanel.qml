import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// The empty place of an area whose view is not there yet: its icon and title, and optionally the
// search field such an area starts with.
Item {
    id: panel

    property string title: ""
    property string icon: ""
    property bool withSearch: false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            visible: panel.withSearch
            text: panel.title
            textFormat: Text.PlainText
            color: QuveraTheme.text1
            font.pointSize: QuveraTheme.fontBigger
            font.weight: Font.DemiBold
        }
        TextField {
            visible: panel.withSearch
            Layout.fillWidth: true
            placeholderText: qsTr("Search")
            enabled: false
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                anchors.centerIn: parent
                spacing: 8
                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: panel.icon
                    size: 56
                    color: QuveraTheme.highlightGrey
                    opacity: 0.5
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !panel.withSearch
                    text: panel.title
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                }
            }
        }
    }
}
