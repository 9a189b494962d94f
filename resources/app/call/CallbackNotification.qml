import QtQuick
import qvComponents
import net.quvera.shell

// A colleague the user asked to be told about is available now; the button calls them.
Notification {
    id: callback

    objectName: "CallbackNotification"
    title: qsTr("Callback")
    onClickedOnNotification: SystemTrayController.onDialAction()

    TextEdit {
        objectName: "callbackText"
        anchors.left: parent.left
        anchors.right: parent.right
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        color: QuveraTheme.text1
        text: callback.entry ? Texts.fill(qsTr("%1 (%2) is now available"), callback.entry.fullName, callback.entry.phoneNumber) : ""
    }

    defaultAction: [
        NotificationButton {
            objectName: "callbackCallButton"
            anchors.left: parent.left
            width: callback.width / 3 - 10
            iconName: "phone"
            tooltipText: qsTr("Start call")
            enabled: !MainFormController.callButtonsBlocked
            onClicked: {
                MainFormController.restartCallButtonsCooldownTimer();
                if (!NotificationController.checkSelectedDevice(callback.objectName))
                    return;
                callback.entry.doDial();
                callback.close(true);
            }
        }
    ]
}
