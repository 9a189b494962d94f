import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import qvComponents

// The conference the user's calls joined: its participants and a button that ends it.
Notification {
    id: conference

    readonly property var callListProxyModel: PhonecallListController.callListProxyModel

    objectName: "ConferenceCallNotification"
    title: qsTr("Conference with %n participant(s)", "", conferenceList.count)
    onClickedOnNotification: MainFormController.openCurrentCall()
    Component.onCompleted: conference.callListProxyModel.filterMode = 3

    ListView {
        id: conferenceList
        // Once two calls were listed, the conference has ended when fewer are.
        property bool joined: false
        anchors.fill: parent
        model: conference.callListProxyModel
        interactive: false
        onCountChanged: {
            if (count >= 2)
                joined = true;
            else if (joined)
                conference.close(false);
        }
        delegate: RowLayout {
            required property var phonecall
            width: ListView.view.width
            Connections {
                target: phonecall
                function onFinished() { conference.close(false); }
                function onStateChanged() { conference.close(false); }
            }
            // The participant's picture, the initial until it shows.
            Rectangle {
                readonly property var participant: phonecall && phonecall.participant ? phonecall.participant.item : null
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                radius: 12
                color: QuveraTheme.background2
                Label {
                    anchors.centerIn: parent
                    visible: participantAvatar.status !== Image.Ready
                    text: phonecall && phonecall.callDisplayName !== "" ? phonecall.callDisplayName.charAt(0).toUpperCase() : ""
                    textFormat: Text.PlainText
                    font.pointSize: QuveraTheme.fontSmaller
                    color: QuveraTheme.text1
                }
                Image {
                    id: participantAvatar
                    anchors.fill: parent
                    sourceSize.width: 24
                    sourceSize.height: 24
                    source: parent.participant && parent.participant.avatarId ? "image://avatar/" + parent.participant.avatarId : ""
                    asynchronous: true
                }
            }
            Label {
                Layout.fillWidth: true
                text: phonecall ? phonecall.callDisplayName : ""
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
            onClicked: account.calls.hangupAllCalls()
        }
    ]
}
