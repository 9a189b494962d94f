import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import qvComponents

// The start page: a greeting and the way into the areas.
Item {
    id: start

    property string title: ""
    property string icon: ""

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            icon: "waving_hand"
            size: 64
            color: QuveraTheme.highlightBlue2
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: account.fullName !== "" ? qsTr("Welcome, %1").arg(account.fullName) : qsTr("Welcome")
            textFormat: Text.PlainText
            color: QuveraTheme.text1
            font.pointSize: QuveraTheme.fontBigger2
        }
    }
}
