import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// A second inbound call that rings while another is connected: who calls, and the choice to end
// the other calls and take this one, to take it while the others are held, or to reject it.
Rectangle {
    id: panel

    property Phonecall call: null
    property PhonecallList calls: null
    readonly property Device device: call ? call.preferredDevice.item : null
    readonly property bool onSoftphone: !!call && call.mySoftphone
    // The client controls several calls only on its own softphone; another phone only while it
    // carries a single call.
    readonly property bool deviceAllows: onSoftphone || (!!calls && calls.callsCount === 1)
    // A phone that holds and goes off-hook on request takes the waiting call while it carries
    // others: the client holds the connected call and answers this one on it.
    readonly property bool phoneHoldsAndAnswers: !onSoftphone && !!device && device.hasCapability("hold")
                                                 && device.hasCapability("offhook")
    readonly property bool blocked: MainFormController.callButtonsBlocked

    objectName: "waitingCallPanel"
    implicitHeight: content.implicitHeight + 24
    radius: 8
    color: QuveraTheme.highlightTransparent
    border.color: QuveraTheme.highlightBlue2

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        Label {
            objectName: "waitingCallTitle"
            text: qsTr("Waiting call")
            color: QuveraTheme.text1
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            MaterialIcon {
                icon: "ring_volume"
                size: 28
                color: QuveraTheme.highlightBlue2
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "waitingCallName"
                    Layout.fillWidth: true
                    text: panel.call ? panel.call.callDisplayNameWithoutNumber : ""
                    color: QuveraTheme.text1
                    font.pointSize: QuveraTheme.fontBigger
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Label {
                    Layout.fillWidth: true
                    text: panel.call ? panel.call.formattedNumberAndLocation : ""
                    color: QuveraTheme.text2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                LabelChips {
                    Layout.fillWidth: true
                    labels: panel.call ? panel.call.labels : null
                }
            }
        }
        RowLayout {
            spacing: 4

            Button {
                objectName: "hangupAndAcceptButton"
                text: qsTr("Hangup and accept")
                enabled: panel.deviceAllows && !panel.blocked
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Hangup and accept the waiting call")
                onClicked: {
                    MainFormController.restartCallButtonsCooldownTimer();
                    panel.calls.hangupAndAcceptPhonecallById(panel.call.id);
                }
            }
            Button {
                objectName: "holdAndAcceptButton"
                visible: !!panel.calls && !panel.calls.allRinging
                         && (panel.onSoftphone || panel.calls.callsCount === 1 || panel.phoneHoldsAndAnswers)
                enabled: (panel.deviceAllows || panel.phoneHoldsAndAnswers) && !panel.blocked && !!panel.device
                         && panel.device.hasCapability("offhook") && !panel.calls.isSystemCallInvolved
                text: qsTr("Hold and accept")
                icon.name: "phone_paused"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Hold and accept the waiting call")
                onClicked: {
                    MainFormController.restartCallButtonsCooldownTimer();
                    panel.call.doAccept();
                }
            }
            IconButton {
                objectName: "waitingHangupButton"
                enabled: !panel.blocked
                iconName: "call_end"
                iconColor: QuveraTheme.highlightRed
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Hangup the call")
                onClicked: {
                    MainFormController.restartCallButtonsCooldownTimer();
                    panel.call.doHangup();
                }
            }
        }
    }
}
