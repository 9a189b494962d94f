import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The time trigger being edited: the weekdays and the time of day at which it switches into the
// profile (with AM and PM on a 12-hour clock), in the profile's time zone; where the profile has a
// zone of its own, the local time is shown beside it. "Save" puts it into the profile; "Cancel"
// returns to the profile, asking first when it was changed.
ProfilePageFrame {
    id: page

    readonly property ProfileTimeTrigger trigger: ProfileController.selectedProfileTrigger as ProfileTimeTrigger
    readonly property Profile profile: ProfileController.selectedProfile
    readonly property bool twelveHour: CurrentAccount.environment.amPm
    readonly property var days: [
        { key: "monday", title: qsTr("Monday") },
        { key: "tuesday", title: qsTr("Tuesday") },
        { key: "wednesday", title: qsTr("Wednesday") },
        { key: "thursday", title: qsTr("Thursday") },
        { key: "friday", title: qsTr("Friday") },
        { key: "saturday", title: qsTr("Saturday") },
        { key: "sunday", title: qsTr("Sunday") }
    ]

    // A weekday of the trigger.
    component DayBox: CheckBox {
        id: day

        required property var modelData
        readonly property string key: modelData.key
        // The trigger being edited, set when the box is added.
        property ProfileTimeTrigger trigger: null

        objectName: "day_" + key
        text: modelData.title // qml-text: literal (the weekdays)
        checked: trigger ? trigger[key] : false
        onToggled: day.trigger[day.key] = checked
    }

    function dayAdded(day: DayBox) {
        day.trigger = Qt.binding(() => page.trigger);
    }

    // The row of a value in a model of the hour or minute choices.
    function rowOf(model, value) {
        for (let row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row, 0), 258) === value)
                return row;
        }
        return -1;
    }

    objectName: "configureProfileTimeTrigger"
    title: qsTr("Time trigger")
    subtitle: trigger ? trigger.displayName : ""
    askBeforeCancel: ProfileController.profileTimeTriggerEdited
    saveEnabled: !!trigger && !!profile
    onSaveClicked: ProfileController.saveSelectedProfileTrigger()
    onCancelled: MainFormController.configureProfile()

    ScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 12
            enabled: !!page.trigger

            RowLayout {
                spacing: 8
                Switch {
                    objectName: "triggerEnabled"
                    checked: page.trigger ? page.trigger.enabled : false
                    onToggled: page.trigger.enabled = checked
                }
                Label {
                    text: qsTr("Active")
                    color: QuveraTheme.text1
                }
            }

            Label {
                text: qsTr("Days")
                font.weight: Font.DemiBold
                color: QuveraTheme.text1
            }
            Flow {
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: page.days
                    delegate: DayBox {}
                    onItemAdded: (index, item) => page.dayAdded(item)
                }
            }
            RowLayout {
                spacing: 8
                Button {
                    objectName: "workWeek"
                    text: qsTr("Monday to Friday")
                    onClicked: {
                        for (const day of page.days)
                            page.trigger[day.key] = day.key !== "saturday" && day.key !== "sunday";
                    }
                }
                Button {
                    objectName: "allDays"
                    text: qsTr("Every day")
                    onClicked: {
                        for (const day of page.days)
                            page.trigger[day.key] = true;
                    }
                }
            }

            Label {
                text: qsTr("Time")
                font.weight: Font.DemiBold
                color: QuveraTheme.text1
            }
            RowLayout {
                spacing: 8
                PlainComboBox {
                    objectName: "triggerHour"
                    Layout.preferredWidth: 90
                    model: ProfileController.hourModel
                    textRole: "name"
                    valueRole: "val"
                    currentIndex: page.trigger ? page.rowOf(ProfileController.hourModel, page.trigger.hour) : -1
                    onActivated: page.trigger.hour = currentValue
                }
                Label {
                    text: ":"
                    color: QuveraTheme.text1
                }
                PlainComboBox {
                    objectName: "triggerMinute"
                    Layout.preferredWidth: 90
                    model: ProfileController.minuteModel
                    textRole: "name"
                    valueRole: "val"
                    currentIndex: page.trigger ? page.rowOf(ProfileController.minuteModel, page.trigger.minute) : -1
                    onActivated: page.trigger.minute = currentValue
                }
                ComboBox {
                    objectName: "triggerAmPm"
                    visible: page.twelveHour
                    Layout.preferredWidth: 90
                    model: ["AM", "PM"]
                    currentIndex: page.trigger && !page.trigger.am ? 1 : 0
                    onActivated: page.trigger.am = currentIndex === 0
                }
                Label {
                    objectName: "localTime"
                    visible: !!page.profile && page.profile.showTimeZone
                    text: page.trigger && page.profile && page.profile.showTimeZone
                          ? qsTr("(%1 local)").arg(ProfileController.hourMinuteToLocalTimeFormatted(
                                page.trigger.hour, page.trigger.minute, page.trigger.am))
                          : ""
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                }
            }
            Label {
                Layout.fillWidth: true
                visible: !!page.profile && page.profile.showTimeZone
                text: page.profile ? qsTr("Time zone: %1").arg(page.profile.timeZoneName) : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: QuveraTheme.text2
            }
        }
    }
}
