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

    // A weekday of the trigger.
    component DayBox: CheckBox {
        id: day

        required property string key
        required property string title
        // The trigger being edited, set when the box is added.
        property ProfileTimeTrigger trigger: null

        objectName: "day_" + key
        text: day.title // qml-text: literal (the weekdays)
        checked: trigger ? trigger[key] : false
        onToggled: PropertyWriter.write(day.trigger, day.key, checked)
    }

    function dayAdded(day: DayBox) {
        day.trigger = Qt.binding(() => page.trigger);
    }

    // Every weekday on, Saturday and Sunday as given.
    function setDays(weekend: bool) {
        trigger.monday = true;
        trigger.tuesday = true;
        trigger.wednesday = true;
        trigger.thursday = true;
        trigger.friday = true;
        trigger.saturday = weekend;
        trigger.sunday = weekend;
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
                    model: ListModel {
                        ListElement {
                            key: "monday"
                            title: qsTr("Monday")
                        }
                        ListElement {
                            key: "tuesday"
                            title: qsTr("Tuesday")
                        }
                        ListElement {
                            key: "wednesday"
                            title: qsTr("Wednesday")
                        }
                        ListElement {
                            key: "thursday"
                            title: qsTr("Thursday")
                        }
                        ListElement {
                            key: "friday"
                            title: qsTr("Friday")
                        }
                        ListElement {
                            key: "saturday"
                            title: qsTr("Saturday")
                        }
                        ListElement {
                            key: "sunday"
                            title: qsTr("Sunday")
                        }
                    }
                    delegate: DayBox {}
                    onItemAdded: (index, item) => page.dayAdded(item)
                }
            }
            RowLayout {
                spacing: 8
                Button {
                    objectName: "workWeek"
                    text: qsTr("Monday to Friday")
                    onClicked: page.setDays(false)
                }
                Button {
                    objectName: "allDays"
                    text: qsTr("Every day")
                    onClicked: page.setDays(true)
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
                    currentIndex: page.trigger ? ProfileController.hourModel.rowOf(page.trigger.hour) : -1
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
                    currentIndex: page.trigger ? ProfileController.minuteModel.rowOf(page.trigger.minute) : -1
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
