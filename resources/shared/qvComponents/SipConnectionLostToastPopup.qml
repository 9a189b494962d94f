import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import net.quvera.shell
import net.quvera.calls

// The details of the toast of a softphone without its SIP registration: the toast's text and the
// same button that registers this client again. It closes once this client is registered.
Popup {
    id: popup

    // The toast as a value.
    property toastQmlProxy toast
    readonly property Toast item: toast.item

    objectName: "sipConnectionLostPopup"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 420
    modal: true
    padding: 20
    Component.onCompleted: open()

    Connections {
        target: SoftphoneController
        function onSipConnectionStateChanged(registered: bool, thisClient: bool) {
            if (registered && thisClient)
                popup.close();
        }
    }

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        Label {
            objectName: "sipConnectionLostText"
            Layout.fillWidth: true
            text: popup.item ? popup.item.message : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.weight: Font.DemiBold
            color: QuveraTheme.text1
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                text: qsTr("Close")
                flat: true
                onClicked: popup.close()
            }
            Button {
                id: reconnect
                objectName: "reconnectButton"
                highlighted: true
                text: SoftphoneController.thisClientRegistered || SoftphoneController.softphoneRegistrationErrorOccured
                      ? qsTr("Reconnect now") : qsTr("Answer incoming calls here")
                onClicked: {
                    reconnect.enabled = false;
                    rest.start();
                    SoftphoneController.checkSoftphoneRegistration();
                }
                Timer {
                    id: rest
                    interval: 3000
                    onTriggered: reconnect.enabled = true
                }
            }
        }
    }
}
