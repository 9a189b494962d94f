import QtQuick
import QtQuick.Controls.Universal
import qvComponents
import net.quvera.shell
import net.quvera.contacts
import net.quvera.chat

// A group call started in one of the user's groups; the button joins it.
Notification {
    id: groupCall

    property string participant: ""
    // The group whose call started.
    readonly property RosterItem group: entry

    title: qsTr("Group call")
    onClickedOnNotification: {
        MainFormController.showMainForm();
        MainFormController.openMainLayout();
        ChatController.openConversation(groupCall.group.name);
    }

    Label {
        objectName: "groupCallText"
        anchors.left: parent.left
        anchors.right: parent.right
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: QuveraTheme.text1
        text: groupCall.group ? Texts.fill(qsTr("%1 started a group call in %2"), groupCall.participant, groupCall.group.fullName)
                              : qsTr("New group call started")
    }

    defaultAction: [
        NotificationButton {
            objectName: "joinGroupCallButton"
            anchors.left: parent.left
            width: groupCall.width / 3 - 10
            iconName: "phone"
            tooltipText: qsTr("Join group call")
            onClicked: {
                groupCall.group.doDial();
                groupCall.close(false);
            }
        }
    ]
}
