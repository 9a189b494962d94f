import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import net.quvera.shell

// A question to confirm; the callback learns success on confirmation.
Popup {
    id: popup

    property string title: ""
    property string question: ""
    property var callback: null

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 20
    Component.onCompleted: open()

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    ColumnLayout {
        spacing: 12
        Label {
            text: popup.title
            textFormat: Text.PlainText
            font.weight: Font.DemiBold
            color: QuveraTheme.text1
        }
        Label {
            Layout.maximumWidth: 420
            text: popup.question
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: QuveraTheme.text1
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                text: qsTr("Cancel")
                onClicked: popup.close()
            }
            Button {
                objectName: "confirmButton"
                text: qsTr("OK")
                highlighted: true
                onClicked: {
                    if (popup.callback)
                        popup.callback.success({});
                    popup.close();
                }
            }
        }
    }
}
