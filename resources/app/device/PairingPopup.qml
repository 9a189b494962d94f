import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// Pairs a mobile telephone with the mobile application: the QR code to scan with the app, how long
// it stays valid (a new one is asked for when a minute is left, or with "Regenerate"), and the
// outcome once the PBX reports the telephone paired. The QR code is a picture made by the client.
Popup {
    id: popup

    objectName: "pairingPopup"

    // The device being paired: its name (what the PBX knows it by) and its caption.
    property string deviceName: ""
    property string deviceCaption: ""
    property int remaining: 0
    property bool done: false
    readonly property string validText: Texts.fill(qsTr("Still %1:%2 minutes valid"), Math.floor(popup.remaining / 60),
                                                   String(popup.remaining % 60).padStart(2, "0"))

    function requestCode() {
        PairDeviceController.startPairing(popup.deviceName, pairingCallback);
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 20
    width: Math.min(440, parent ? parent.width - 32 : 440)
    height: Math.min(560, parent ? parent.height - 32 : 560)

    onAboutToShow: {
        popup.done = false;
        popup.remaining = 0;
        countdown.stop();
    }
    // Once open: a request that fails at once (offline) can close the popup again.
    onOpened: popup.requestCode()
    onClosed: countdown.stop()

    Callback {
        id: pairingCallback
        objectName: "pairingCallback"
        onSuccess: {
            popup.remaining = PairDeviceController.lifeTime;
            countdown.restart();
        }
        onFailure: {
            popup.close();
            ToastController.warningQml(popup.objectName,
                                       qsTr("Pairing not possible at the moment, please contact your administrator!"));
        }
    }
    Timer {
        id: countdown
        interval: 1000
        repeat: true
        onTriggered: {
            popup.remaining = Math.max(0, popup.remaining - 1);
            if (popup.remaining === 60)
                popup.requestCode();
            if (popup.remaining === 0)
                countdown.stop();
        }
    }
    Connections {
        target: PairDeviceController
        function onPairingDone() {
            countdown.stop();
            popup.done = true;
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: popup.done ? 1 : 0

        ColumnLayout {
            objectName: "pairingCodePage"
            spacing: 10

            Label {
                Layout.fillWidth: true
                text: qsTr("Pair %1").arg(popup.deviceCaption)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: QuveraTheme.text1
                font.weight: Font.DemiBold
                font.pixelSize: 18
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Scan this code with the mobile app to use this telephone with your account.")
                wrapMode: Text.Wrap
                color: QuveraTheme.text2
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 120

                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height)
                    height: width
                    color: "white"
                    visible: qrImage.status === Image.Ready

                    Image {
                        id: qrImage
                        objectName: "pairingQrCode"
                        anchors.fill: parent
                        // A PNG data image made by the client, never the PBX's text.
                        source: PairDeviceController.qrImage
                        fillMode: Image.PreserveAspectFit
                        smooth: false
                        cache: false
                    }
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    running: qrImage.status !== Image.Ready
                }
            }
            Label {
                objectName: "pairingValidity"
                Layout.alignment: Qt.AlignHCenter
                visible: popup.remaining > 0
                text: popup.validText
                textFormat: Text.PlainText
                color: popup.remaining <= 60 ? QuveraTheme.highlightRed : QuveraTheme.text2
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "regeneratePairingCode"
                    text: qsTr("Regenerate")
                    onClicked: popup.requestCode()
                }
                Button {
                    objectName: "cancelPairing"
                    text: qsTr("Cancel")
                    onClicked: popup.close()
                }
            }
        }

        ColumnLayout {
            objectName: "pairingDonePage"
            spacing: 12

            Item { Layout.fillHeight: true }
            MaterialIcon {
                Layout.alignment: Qt.AlignHCenter
                icon: "task_alt"
                size: 64
                color: QuveraTheme.highlightGreen
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("%1 is paired").arg(popup.deviceCaption)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: QuveraTheme.text1
                font.weight: Font.DemiBold
                font.pixelSize: 18
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("The mobile app can now place and take your calls.")
                wrapMode: Text.Wrap
                color: QuveraTheme.text2
            }
            Item { Layout.fillHeight: true }
            Button {
                objectName: "closePairing"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Done")
                highlighted: true
                onClicked: popup.close()
            }
        }
    }
}
