import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// The frame of every toast: a strip in the toast's colour with its message and, when it stays
// until closed, a close button. Toast components put their buttons into `actions`. A click opens
// the toast's details popup, the frame's own or the one the toast's options name.
Rectangle {
    id: frame

    // The toast as a value; its item is the toast.
    property toastQmlProxy toast
    readonly property Toast item: toast.item
    property string text: item ? item.message : ""
    property bool closable: !!item && item.interval === -1
    // The popup with the toast's details, under the views' root; none when empty.
    property string detailsPopupPath: ""
    default property alias actions: actionRow.data

    implicitWidth: 360
    implicitHeight: Math.max(44, row.implicitHeight + 16)
    radius: 6
    color: item && item.color !== "" ? item.color : "grey"

    function close() {
        ToastController.removeToast(item);
    }

    MouseArea {
        anchors.fill: parent
        onClicked: MainFormController.openToastPopup(frame.toast, frame.detailsPopupPath)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 6
        spacing: 8

        Label {
            objectName: "toastText"
            Layout.fillWidth: true
            // Wide enough for a long word: the text wraps between words, not inside one.
            Layout.minimumWidth: Math.min(implicitWidth, 160)
            text: frame.text
            textFormat: Text.PlainText
            color: frame.item && (frame.item.type === 3 || frame.item.type === 4) ? "#ffffff" : "#3b3b3b"
            wrapMode: Text.Wrap
        }
        Row {
            id: actionRow
            spacing: 4
        }
        ToolButton {
            objectName: "toastClose"
            visible: frame.closable
            text: "\u2715"
            onClicked: frame.close()
        }
    }
}
