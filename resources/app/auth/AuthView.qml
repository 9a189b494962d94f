import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// The frame of one login view: its message, optional content, and its buttons in a row, the
// first one the main action.
ColumnLayout {
    id: view

    property string message: ""
    property bool busy: false
    default property alias content: contentArea.data
    property alias buttons: buttonRow.data

    width: parent ? parent.width : 360
    spacing: 16

    BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        visible: view.busy
        running: view.busy
    }
    Label {
        objectName: "message"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: view.message
        textFormat: Text.PlainText
        color: QuveraTheme.text1
    }
    ColumnLayout {
        id: contentArea
        Layout.fillWidth: true
        spacing: 8
    }
    RowLayout {
        id: buttonRow
        Layout.alignment: Qt.AlignHCenter
        spacing: 12
    }
}
