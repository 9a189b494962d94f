import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls
import net.quvera.contacts

// A colleague's or a team's call that the user may pick up. Closes itself when the call is gone.
Notification {
    id: pickup

    property pickupEntryQmlProxy pickupEntryProxy
    readonly property PickupEntry pickupEntry: pickupEntryProxy.item

    title: qsTr("Pick up call")
    readonly property Contact caller: pickupEntry ? pickupEntry.source.item : null
    readonly property RosterUser targetUser: pickupEntry ? pickupEntry.target.item : null
    readonly property RosterItem team: pickupEntry ? pickupEntry.team.item : null

    avatarItem: caller ? caller.avatarId : ""
    onClickedOnNotification: SystemTrayController.onDialAction()

    Connections {
        target: pickup.pickupEntry
        function onGone() { pickup.close(false); }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4
        Label {
            objectName: "pickupCaller"
            Layout.fillWidth: true
            text: pickup.caller ? pickup.caller.fullName + " " + pickup.caller.phoneNumber : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: QuveraTheme.text1
        }
        RowLayout {
            Layout.fillWidth: true
            MaterialIcon { icon: "arrow_forward"; size: 16; color: QuveraTheme.text2 }
            Label {
                Layout.fillWidth: true
                text: pickup.team ? pickup.team.fullName : pickup.targetUser ? pickup.targetUser.fullName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: QuveraTheme.text2
            }
        }
        // The labels of the waiting call, at most 60 pixels of them; a mark where some are cut off.
        RowLayout {
            Layout.fillWidth: true
            visible: !!pickup.pickupEntry && !!pickup.pickupEntry.labels && pickup.pickupEntry.labels.count > 0
            spacing: 4
            Item {
                id: pickupLabelsArea
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(pickupLabels.childrenRect.height, 60)
                clip: true
                LabelChips {
                    id: pickupLabels
                    objectName: "pickupLabels"
                    width: parent.width
                    labels: pickup.pickupEntry ? pickup.pickupEntry.labels : null
                }
            }
            MaterialIcon {
                objectName: "pickupLabelsMore"
                Layout.alignment: Qt.AlignBottom
                visible: pickupLabels.childrenRect.height > 61
                icon: "more_horiz"
                size: 18
                color: QuveraTheme.text2
                PlainToolTip {
                    visible: pickupLabelsHover.hovered
                    text: qsTr("Show all labels")
                }
                HoverHandler { id: pickupLabelsHover }
            }
        }
        // The rows from the top.
        Item { Layout.fillHeight: true }
    }

    defaultAction: [
        NotificationButton {
            objectName: "pickupButton"
            anchors.left: parent.left
            width: pickup.width / 3 - 10
            iconName: "phone"
            tooltipText: qsTr("Pickup the call")
            enabled: !MainFormController.callButtonsBlocked
            onClicked: {
                MainFormController.restartCallButtonsCooldownTimer();
                if (pickup.targetUser) {
                    pickup.targetUser.doPickupCall();
                    pickup.close(true);
                }
            }
        }
    ]
}
