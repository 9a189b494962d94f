import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// The door intercom whose call is the active one: its name, the still image of its camera (fetched
// from the intercom itself, with the credentials its address carries) and, once the call is
// connected, the door opener, which tells whether the door opened.
Rectangle {
    id: panel

    property Doorbell doorbell: null
    property Phonecall call: null
    property bool opening: false

    objectName: "doorbellPanel"
    implicitHeight: content.implicitHeight + 24
    radius: 8
    color: QuveraTheme.background1
    border.color: QuveraTheme.highlightBorder

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            MaterialIcon {
                icon: "doorbell"
                size: 28
                color: QuveraTheme.highlightBlue2
            }
            Label {
                objectName: "doorbellTitle"
                Layout.fillWidth: true
                text: panel.doorbell ? qsTr("Doorbell: %1").arg(panel.doorbell.fullName) : ""
                color: QuveraTheme.text1
                font.pointSize: QuveraTheme.fontBigger
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Button {
                objectName: "openVideoButton"
                visible: !!panel.doorbell && VideoFormController.isWebAddress(panel.doorbell.videoUrl)
                text: qsTr("Open video")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Show the door's camera")
                onClicked: VideoFormController.openDoorbellVideo(panel.doorbell.fullName, panel.doorbell.videoUrl)
            }
            Button {
                objectName: "openDoorButton"
                visible: !!panel.doorbell && panel.doorbell.canOpen
                         && !!panel.call && panel.call.state === Phonecall.Busy
                enabled: !panel.opening
                text: qsTr("Open")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Open the door")
                onClicked: {
                    panel.opening = true;
                    panel.doorbell.doOpenDoor(openCallback);
                }
            }
        }
        Image {
            id: still
            objectName: "doorbellImage"
            Layout.fillWidth: true
            Layout.preferredHeight: status === Image.Ready ? Math.min(160, width * sourceSize.height / Math.max(1, sourceSize.width)) : 0
            visible: status === Image.Ready
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            asynchronous: true
            // Each view of the intercom shows its camera as it is now.
            cache: false
            source: !!panel.doorbell && VideoFormController.isWebAddress(panel.doorbell.imageUrl)
                    ? "image://asyncHttp/" + panel.doorbell.imageUrl : ""
        }
    }

    Callback {
        id: openCallback
        objectName: "openDoorCallback"
        onDone: panel.opening = false
        onSuccess: ToastController.successQml(panel.objectName, qsTr("The door was opened."))
        onFailure: ToastController.warningQml(panel.objectName, qsTr("The door could not be opened."))
    }
}
