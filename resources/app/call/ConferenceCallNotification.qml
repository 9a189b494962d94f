import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import qvComponents

// The conference the user's calls joined: its participants and a button that ends it.
Notification {
    id: conference

    readonly property var callListProxyModel: PhonecallListController.callListProxyModel

    objectName: "ConferenceCallNotification"
    title: qsTr("Conference with %1 participants").arg(conferenceList.count)
    onClickedOnNotification: MainFormController.openCurrentCall()
    Component.onCompleted: conference.callListProxyModel.filterMode = 3

    ListView {
        id: conferenceList
        anchors.fill: parent
        model: conference.callListProxyModel
        interactive: false
        delegate: RowLayout {
            required property var phonecall
            width: ListView.view.width
            Connections {
                target: phonecall
                function onFinished() { conference.close(false); }
                function onStateChanged() { conference.close(false); }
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
