import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls
import net.quvera.contacts

// The user's calls joined in a conference: one row per participant with the avatar and name, and
// the button that ends the whole conference.
Rectangle {
    id: panel

    // The call views' filtered call list, showing the conference calls.
    property PhonecallListProxyModel model: null
    property PhonecallList calls: null

    objectName: "conferencePanel"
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
                icon: "groups"
                size: 28
                color: QuveraTheme.highlightGreen
            }
            Label {
                objectName: "conferenceTitle"
                Layout.fillWidth: true
                text: qsTr("Conference with %n participant(s)", "", participants.count)
                color: QuveraTheme.text1
                font.pointSize: QuveraTheme.fontBigger
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            IconButton {
                objectName: "conferenceMuteButton"
                visible: !!panel.calls && panel.calls.allCallsOnSoftphone
                iconName: panel.calls && panel.calls.muted ? "mic_off" : "mic"
                ToolTip.visible: hovered
                ToolTip.text: panel.calls && panel.calls.muted ? qsTr("Unmute") : qsTr("Mute")
                onClicked: panel.calls.muted ? panel.calls.doUnmute() : panel.calls.doMute()
            }
            IconButton {
                objectName: "conferenceHangupButton"
                enabled: !MainFormController.callButtonsBlocked
                iconName: "call_end"
                iconColor: QuveraTheme.highlightRed
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Hangup the conference")
                onClicked: {
                    MainFormController.restartCallButtonsCooldownTimer();
                    panel.calls.hangupAllCalls();
                }
            }
        }

        Repeater {
            id: participants
            objectName: "conferenceParticipants"
            model: panel.model

            delegate: RowLayout {
                id: participantRow

                required property phonecallQmlProxy phonecall
                readonly property Phonecall call: phonecall.item
                readonly property Contact contact: call ? call.participant.item : null

                Layout.fillWidth: true
                spacing: 8

                Item {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24

                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: QuveraTheme.background3
                        visible: avatar.status !== Image.Ready

                        Label {
                            anchors.centerIn: parent
                            text: participantRow.call ? participantRow.call.callDisplayNameWithoutNumber.substring(0, 1) : ""
                            textFormat: Text.PlainText
                            color: QuveraTheme.text2
                            font.pointSize: QuveraTheme.fontSmaller
                        }
                    }
                    Image {
                        id: avatar
                        anchors.fill: parent
                        sourceSize.width: 24
                        sourceSize.height: 24
                        source: participantRow.contact && participantRow.contact.avatarId !== ""
                                ? "image://avatar/" + participantRow.contact.avatarId : ""
                        asynchronous: true
                    }
                }
                Label {
                    objectName: "conferenceParticipantName"
                    Layout.fillWidth: true
                    text: participantRow.call ? participantRow.call.callDisplayNameWithoutNumber : ""
                    color: QuveraTheme.text1
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Label {
                    text: participantRow.call ? participantRow.call.formattedDuration : ""
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                }
            }
        }
    }
}
