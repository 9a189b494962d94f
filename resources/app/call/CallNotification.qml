import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// A call, ringing or going on: who calls, in which state, and its controls (accept, hold or
// resume, hang up). Closes itself when the call ends.
Notification {
    id: callNotification

    property phonecallQmlProxy phonecallProxy
    readonly property Phonecall phonecall: phonecallProxy.item
    readonly property phonecallQmlProxy activePhonecallProxy: CurrentAccount.calls.activeCall
    readonly property phonecallQmlProxy waitingPhonecallProxy: CurrentAccount.calls.waitingCall
    readonly property string number: phonecall ? phonecall.participantNumber : ""
    readonly property Device device: phonecall ? phonecall.preferredDevice.item : null
    readonly property bool isWaiting: !!phonecall && waitingPhonecallProxy.item === phonecall
    readonly property bool isActive: !!phonecall && activePhonecallProxy.item === phonecall
    readonly property bool blocked: MainFormController.callButtonsBlocked
    readonly property bool deviceRule: !!device && (device.isSoftphone || CurrentAccount.calls.callsCount === 1)
    // The height of one row of label chips (their text and padding).
    readonly property real labelRowHeight: labelMetrics.height + 4

    // The title for the call's state, with how long it has been connected.
    function stateTitle(duration: string): string {
        if (!phonecall)
            return "";
        switch (phonecall.state) {
        case 0: // Busy
            return phonecall.isTeamCall ? qsTr("Active team call (%1)").arg(duration)
                 : phonecall.isForwarded ? qsTr("Active forwarded call (%1)").arg(duration)
                 : qsTr("Active call (%1)").arg(duration);
        case 2: // Hold
            return phonecall.isTeamCall ? qsTr("Team call on hold (%1)").arg(duration)
                 : phonecall.isForwarded ? qsTr("Forwarded call on hold (%1)").arg(duration)
                 : qsTr("Call on hold (%1)").arg(duration);
        case 1: // Ringing
            if (phonecall.outbound || phonecall.originateDial)
                return qsTr("Outgoing call");
            if (callNotification.isWaiting)
                return qsTr("Waiting call");
            return phonecall.isTeamCall ? qsTr("Incoming team call")
                 : phonecall.isForwarded ? qsTr("Incoming forwarded call") : qsTr("Incoming call");
        }
        return "";
    }

    objectName: "CallNotification"
    entryProxy: phonecall ? phonecall.participant : null
    title: stateTitle(phonecall ? phonecall.formattedDuration : "")
    subTitleIcon: phonecall && phonecall.isTeamCall ? "headset" : phonecall && phonecall.isForwarded ? "phone_forwarded" : ""
    subTitle: phonecall && phonecall.isTeamCall ? phonecall.teamName : phonecall && phonecall.isForwarded ? phonecall.fromFullName : ""
    onClickedOnNotification: MainFormController.openCurrentCall()

    Connections {
        target: callNotification.phonecall
        function onFinished() { callNotification.close(false); }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2
        Label {
            objectName: "callDisplayName"
            Layout.fillWidth: true
            text: callNotification.phonecall ? callNotification.phonecall.callDisplayNameWithoutNumber : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: QuveraTheme.text1
        }
        // The number and where it is from; a copy takes all of it.
        TextEdit {
            objectName: "callNumber"
            Layout.fillWidth: true
            text: callNotification.phonecall ? callNotification.phonecall.formattedNumberAndLocation : ""
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            clip: true
            font.pointSize: QuveraTheme.fontSmaller
            color: QuveraTheme.text2
            onSelectedTextChanged: {
                if (selectedText !== "" && selectedText !== text)
                    selectAll();
            }
        }
        // One row of the call's labels; "Show details" where they need more.
        RowLayout {
            Layout.fillWidth: true
            visible: !!callNotification.phonecall && !!callNotification.phonecall.labels
                     && callNotification.phonecall.labels.count > 0
            spacing: 4
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(callLabels.childrenRect.height, callNotification.labelRowHeight)
                clip: true
                LabelChips {
                    id: callLabels
                    objectName: "callNotificationLabels"
                    width: parent.width
                    labels: callNotification.phonecall ? callNotification.phonecall.labels : null
                }
            }
            IconButton {
                objectName: "showDetailsButton"
                visible: callLabels.childrenRect.height > callNotification.labelRowHeight + 1
                implicitHeight: callNotification.labelRowHeight
                iconName: "more_horiz"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Show details")
                onClicked: SystemTrayController.onDialAction()
            }
        }
        // The rows from the top.
        Item { Layout.fillHeight: true }
    }
    FontMetrics {
        id: labelMetrics
        font.pointSize: QuveraTheme.fontSmaller
    }
    buttons: [
        // The favourite, the second and "More actions" of the user's actions, run with this call.
        ActionButtons {
            objectName: "callNotificationActions"
            allowed: !!callNotification.phonecall && !callNotification.phonecall.isGroupCall
            callProxy: callNotification.phonecallProxy
            menuAbove: true
        },
        NotificationButton {
            objectName: "holdButton"
            readonly property bool held: !!callNotification.phonecall && callNotification.phonecall.state === 2
            visible: !!callNotification.phonecall && callNotification.isActive && !CurrentAccount.calls.isInConference
                     && (callNotification.phonecall.state === 0 || held)
                     && !!callNotification.device && callNotification.device.hasCapability("hold")
                     && !callNotification.phonecall.isSystemCall && !callNotification.phonecall.isGroupCall
            enabled: callNotification.deviceRule && !callNotification.blocked
            implicitHeight: 40
            text: held ? qsTr("Resume") : qsTr("Hold")
            tooltipText: held ? qsTr("Resume the call") : qsTr("Hold the call")
            iconName: held ? "play_arrow" : "pause"
            backgroundColor: QuveraTheme.background2
            textColor: QuveraTheme.text1
            onClicked: {
                MainFormController.restartCallButtonsCooldownTimer();
                if (held)
                    callNotification.phonecall.doUnhold();
                else
                    callNotification.phonecall.doHold();
            }
        },
        NotificationButton {
            objectName: "hangupAndAcceptButton"
            visible: callNotification.isWaiting && callNotification.phonecall.state === 1
            enabled: callNotification.deviceRule && !callNotification.blocked
            implicitHeight: 40
            text: qsTr("Hangup and accept")
            tooltipText: qsTr("Hangup and accept the waiting call")
            iconName: "phone"
            onClicked: {
                MainFormController.restartCallButtonsCooldownTimer();
                CurrentAccount.calls.hangupOtherCalls(callNotification.phonecall.id);
                callNotification.phonecall.doAccept();
            }
        }
    ]

    defaultAction: [
        NotificationButton {
            objectName: "acceptButton"
            readonly property bool ringingInbound: !!callNotification.phonecall && callNotification.phonecall.state === 1
                                                   && !callNotification.phonecall.outbound && !callNotification.phonecall.originateDial
            anchors.left: parent.left
            width: callNotification.width / 3 - 10
            visible: ringingInbound && !!callNotification.device && callNotification.device.hasCapability("offhook")
            enabled: !callNotification.blocked && (!callNotification.isWaiting || (callNotification.deviceRule
                     && !CurrentAccount.calls.isSystemCallInvolved && !CurrentAccount.calls.allRinging))
            iconName: callNotification.isWaiting ? "phone_paused" : "phone"
            tooltipText: callNotification.isWaiting ? qsTr("Hold and accept the waiting call") : qsTr("Accept the call")
            onClicked: {
                MainFormController.restartCallButtonsCooldownTimer();
                callNotification.phonecall.doAccept();
            }
        },
        NotificationButton {
            objectName: "hangupButton"
            anchors.right: parent.right
            width: callNotification.width / 3 - 10
            visible: !!callNotification.phonecall
            enabled: !callNotification.blocked
            iconName: "call_end"
            tooltipText: qsTr("Hangup the call")
            backgroundColor: QuveraTheme.highlightRed
            onClicked: {
                MainFormController.restartCallButtonsCooldownTimer();
                callNotification.phonecall.doHangup();
            }
        }
    ]
}
