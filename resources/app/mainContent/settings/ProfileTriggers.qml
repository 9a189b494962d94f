import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The triggers tab of the profile page: what switches the user into the profile by itself. A time
// trigger shows its days and time (with the profile's time zone where it has its own) and opens
// for editing; a Teams trigger has nothing to edit. Triggers are added, switched on or off and
// removed; the changes go straight into the profile being edited.
ScrollView {
    id: triggers

    property Profile profile: null

    function triggerRowAdded(row: TriggerRow) {
        row.profile = Qt.binding(() => triggers.profile);
    }

    objectName: "profileTriggers"
    contentWidth: availableWidth
    clip: true

    // A trigger with its text (and time), whether it is on, and opening or removing it.
    component TriggerRow: Rectangle {
        id: row

        required property int index
        required property AbstractProfileTrigger trigger
        required property string displayName
        readonly property bool timeTrigger: trigger ? trigger.plainClassName() === "ProfileTimeTrigger" : false
        // The profile the trigger is in, set when the row is added.
        property Profile profile: null

        // The trigger as a time trigger, null for another kind.
        readonly property ProfileTimeTrigger timeTriggerItem: trigger as ProfileTimeTrigger

        // "07:30", or "07:30 PM" with a 12-hour clock.
        function timeText(): string {
            const time = String(timeTriggerItem.hour).padStart(2, "0") + ":"
                         + String(timeTriggerItem.minute).padStart(2, "0");
            return CurrentAccount.environment.amPm ? time + " " + (timeTriggerItem.am ? "AM" : "PM") : time;
        }

        objectName: "triggerRow_" + index
        Layout.fillWidth: true
        implicitHeight: 52
        radius: 6
        color: QuveraTheme.background1

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 4
            spacing: 8

            MaterialIcon {
                icon: row.trigger ? row.trigger.icon : ""
                size: 20
                color: QuveraTheme.text2
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    objectName: "triggerText"
                    Layout.fillWidth: true
                    text: row.displayName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.strikeout: row.trigger ? !row.trigger.enabled : false
                    color: QuveraTheme.text1
                }
                Label {
                    objectName: "triggerTime"
                    Layout.fillWidth: true
                    visible: row.timeTrigger
                    text: row.timeTrigger && row.timeTriggerItem && row.profile
                          ? (row.profile.showTimeZone
                             ? qsTr("at %1").arg(row.timeText() + " (" + row.profile.timeZoneName + ")")
                             : qsTr("at %1").arg(row.timeText()))
                          : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: QuveraTheme.text2
                }
            }
            Switch {
                objectName: "triggerEnabled"
                checked: row.trigger ? row.trigger.enabled : false
                onToggled: row.trigger.enabled = checked
            }
            IconButton {
                objectName: "openTrigger"
                visible: row.timeTrigger
                iconName: "edit"
                onClicked: ProfileController.selectedProfileTrigger = row.trigger
            }
            IconButton {
                objectName: "removeTrigger"
                iconName: "delete"
                onClicked: row.profile.removeProfileTrigger(row.trigger)
            }
        }
    }

    ColumnLayout {
        width: triggers.availableWidth
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Label {
                Layout.fillWidth: true
                text: qsTr("Switch into this profile")
                font.weight: Font.DemiBold
                color: QuveraTheme.text1
            }
            Button {
                objectName: "addTrigger"
                text: qsTr("Add trigger")
                onClicked: MainFormController.selectProfileTriggerType()
            }
        }
        Label {
            Layout.fillWidth: true
            visible: !!triggers.profile && triggers.profile.resistTriggers
            text: qsTr("This profile resists triggers: while it is active, no trigger switches away from it.")
            wrapMode: Text.Wrap
            color: QuveraTheme.text2
        }
        Label {
            visible: rows.count === 0
            text: qsTr("No triggers")
            color: QuveraTheme.text2
        }
        Repeater {
            id: rows

            model: triggers.profile ? triggers.profile.profileTriggerList : null

            delegate: TriggerRow {}
            onItemAdded: (index, item) => triggers.triggerRowAdded(item)
        }
    }
}
