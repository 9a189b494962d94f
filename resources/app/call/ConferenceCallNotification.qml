import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls
import net.quvera.contacts

// The conference the user's calls joined: its participants and a button that ends it.
Notification {
    id: conference

    readonly property PhonecallListProxyModel callListProxyModel: PhonecallListController.callListProxyModel

    objectName: "ConferenceCallNotification"
    title: qsTr("Conference with %n participant(s)", "", conferenceList.count)
    onClickedOnNotification: MainFormController.openCurrentCall()
    Component.onCompleted: conference.callListProxyModel.filterMode = 3

    ParticipantList {
        id: conferenceList
        // Once two calls were listed, the conference has ended when fewer are.
        property bool joined: false
        anchors.fill: parent
        model: conference.callListProxyModel
        interactive: false
        onCallEnded: conference.close(false)
        onCountChanged: {
            if (count >= 2)
                joined = true;
            else if (joined)
                conference.close(false);
        }
        delegate: RowLayout {
            id: participantRow
            // The list's entry is the call's proxy; its item is the call.
            required property phonecallQmlProxy phonecall
            readonly property Phonecall call: phonecall.item
            readonly property Contact participant: call ? call.participant.item : null
            readonly property string avatarId: participant && participant.avatarId ? participant.avatarId : ""
            objectName: "conferenceParticipant"
            width: ListView.view.width
            // The list, kept from the row's start: a row whose call ended may be on its way out.
            property var list: null
            Component.onCompleted: list = ListView.view
            function endConference() {
                if (list)
                    list.callEnded();
            }
            Connections {
                target: participantRow.call
                function onFinished() { participantRow.endConference() }
                function onStateChanged() { participantRow.endConference() }
            }
            // The participant's picture, the initial until it shows.
            Rectangle {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                radius: 12
                color: QuveraTheme.background2
                Label {
                    anchors.centerIn: parent
                    visible: participantAvatar.status !== Image.Ready
                    text: participantRow.call && participantRow.call.callDisplayName !== ""
                          ? participantRow.call.callDisplayName.charAt(0).toUpperCase() : ""
                    textFormat: Text.PlainText
                    font.pointSize: QuveraTheme.fontSmaller
                    color: QuveraTheme.text1
                }
                Image {
                    id: participantAvatar
                    objectName: "conferenceParticipantAvatar"
                    anchors.fill: parent
                    sourceSize.width: 24
                    sourceSize.height: 24
                    fillMode: Image.PreserveAspectCrop
                    source: participantRow.avatarId !== "" ? "image://avatar/" + participantRow.avatarId : ""
                    asynchronous: true
                }
            }
            Label {
                objectName: "conferenceParticipantName"
                Layout.fillWidth: true
                text: participantRow.call ? participantRow.call.callDisplayName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: QuveraTheme.text1
            }
        }
    }

    defaultAction: [
        NotificationButton {
            objectName: "hangupConferenceButton"
            anchors.right: parent.right
            width: conference.width / 3 - 10
            iconName: "call_end"
            tooltipText: qsTr("Hangup the conference")
            backgroundColor: QuveraTheme.highlightRed
            onClicked: CurrentAccount.calls.hangupAllCalls()
        }
    ]

    // The participants' calls; a row tells the list when its call has ended or changed.
    component ParticipantList: ListView {
        signal callEnded()
    }
}
