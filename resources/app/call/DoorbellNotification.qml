import QtQuick
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// A call from a door intercom: its picture, the door opener and the video.
Notification {
    id: doorbellNotification

    property phonecallQmlProxy phonecallProxy
    readonly property Phonecall phonecall: phonecallProxy.item
    readonly property doorbellQmlProxy doorbellProxy: PhonecallListController.selectedDoorbell
    readonly property Doorbell doorbell: doorbellProxy.item

    title: doorbell ? qsTr("Doorbell: %1").arg(doorbell.fullName) : ""
    onClickedOnNotification: MainFormController.openCurrentCall()

    Connections {
        target: doorbellNotification.phonecall
        function onFinished() { doorbellNotification.close(false); }
    }

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: doorbellNotification.doorbell && /^https?:\/\//i.test(doorbellNotification.doorbell.imageUrl)
                ? "image://asyncHttp/" + doorbellNotification.doorbell.imageUrl : ""
    }

    Callback {
        id: openCallback
        onSuccess: ToastController.successQml("doorbellNotification", qsTr("The door was opened."))
        onFailure: ToastController.warningQml("doorbellNotification", qsTr("The door could not be opened."))
    }

    buttons: [
        NotificationButton {
            objectName: "openDoorButton"
            visible: !!doorbellNotification.doorbell && !!doorbellNotification.phonecall
                     && doorbellNotification.phonecall.state === 0 && doorbellNotification.doorbell.canOpen
            implicitHeight: 40
            text: qsTr("Open")
            tooltipText: qsTr("Open the door")
            iconName: "lock_open"
            onClicked: doorbellNotification.doorbell.doOpenDoor(openCallback)
        },
        NotificationButton {
            objectName: "openVideoButton"
            visible: !!doorbellNotification.doorbell
            enabled: !!doorbellNotification.doorbell && doorbellNotification.doorbell.videoUrl !== ""
            implicitHeight: 40
            text: qsTr("Open video")
            tooltipText: qsTr("Open the door intercom's video in a window of its own")
            iconName: "fullscreen"
            backgroundColor: QuveraTheme.background2
            textColor: QuveraTheme.text1
            onClicked: VideoFormController.openDoorbellVideo(doorbellNotification.doorbell.fullName, doorbellNotification.doorbell.videoUrl)
        }
    ]

    defaultAction: [
        NotificationButton {
            objectName: "acceptButton"
            anchors.left: parent.left
            width: doorbellNotification.width / 3 - 10
            visible: !!doorbellNotification.phonecall && doorbellNotification.phonecall.state !== 0
            enabled: !MainFormController.callButtonsBlocked
            iconName: "phone"
            tooltipText: qsTr("Accept the call")
            onClicked: {
                MainFormController.restartCallButtonsCooldownTimer();
                doorbellNotification.phonecall.doAccept();
            }
        },
        NotificationButton {
            objectName: "hangupButton"
            anchors.right: parent.right
            width: doorbellNotification.width / 3 - 10
            visible: !!doorbellNotification.phonecall
            enabled: !MainFormController.callButtonsBlocked
            iconName: "call_end"
            tooltipText: qsTr("Hangup call")
            backgroundColor: QuveraTheme.highlightRed
            onClicked: {
                MainFormController.restartCallButtonsCooldownTimer();
                doorbellNotification.phonecall.doHangup();
            }
        }
    ]
}
