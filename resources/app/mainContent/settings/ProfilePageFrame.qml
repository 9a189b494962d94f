import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The frame of the profile editor's pages: a title, the page's content, and at the bottom a
// failure text, "Cancel" and, where the page saves, "Save". "Cancel" (and Escape) asks "Really
// cancel?" first when the page says there is something to lose; `cancelled` follows the answer.
Popup {
    id: frame

    property string title: ""
    property string subtitle: ""
    property bool showSave: true
    property bool saveEnabled: true
    property bool askBeforeCancel: false
    property string failure: ""
    property string cancelText: qsTr("Cancel")
    // Given by the main window to popups that report back; these pages do not.
    property var callback: null
    default property alias content: body.data

    signal saveClicked()
    signal cancelled()

    function cancel() {
        if (frame.askBeforeCancel)
            confirmCancel.open();
        else
            frame.cancelled();
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(760, parent ? parent.width - 40 : 760)
    height: Math.min(700, parent ? parent.height - 40 : 700)
    modal: true
    focus: true
    padding: 16
    // Nothing closes the page behind the user's back: Escape is "Cancel".
    closePolicy: Popup.NoAutoClose
    Component.onCompleted: open()

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    FocusScope {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: frame.cancel()

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        objectName: "pageTitle"
                        Layout.fillWidth: true
                        text: frame.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.weight: Font.DemiBold
                        font.pointSize: QuveraTheme.fontBigger
                        color: QuveraTheme.text1
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: frame.subtitle !== ""
                        text: frame.subtitle
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text2
                    }
                }
                IconButton {
                    objectName: "closePage"
                    iconName: "close"
                    onClicked: frame.cancel()
                }
            }

            Item {
                id: body

                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Label {
                objectName: "pageFailure"
                Layout.fillWidth: true
                visible: frame.failure !== ""
                text: frame.failure
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: QuveraTheme.highlightRed
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "cancelPage"
                    text: frame.cancelText // qml-text: literal (the page's own caption)
                    onClicked: frame.cancel()
                }
                Button {
                    objectName: "savePage"
                    visible: frame.showSave
                    enabled: frame.saveEnabled
                    text: qsTr("Save")
                    highlighted: true
                    onClicked: frame.saveClicked()
                }
            }
        }
    }

    Dialog {
        id: confirmCancel

        objectName: "confirmCancelDialog"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(380, parent ? parent.width - 32 : 380)
        modal: true
        title: qsTr("Cancel")

        Label {
            width: parent ? parent.width : 0
            text: qsTr("Really cancel?")
            wrapMode: Text.WordWrap
        }
        footer: Pane {
            RowLayout {
                anchors.fill: parent
                spacing: 8
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "keepEditing"
                    text: qsTr("No")
                    onClicked: confirmCancel.reject()
                }
                Button {
                    objectName: "confirmCancel"
                    text: qsTr("Yes")
                    highlighted: true
                    onClicked: confirmCancel.accept()
                }
            }
        }
        onAccepted: frame.cancelled()
    }
}
