import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.history

// A missed call or a voicemail; further missed calls of the same caller count up in it. Its
// button calls back with the selected device.
Notification {
    id: missedCall

    property journalEntryQmlProxy journalEntryProxy
    readonly property JournalEntry journalEntry: journalEntryProxy.item
    property int count: 1

    function titleText(): string {
        const e = journalEntry;
        if (!e)
            return "";
        const time = e.time.toLocaleTimeString(Qt.locale(), Locale.ShortFormat);
        const voicemail = e.voicemailEntry !== null;
        if (count > 1) {
            if (voicemail)
                return Texts.fill(qsTr("Voicemail (%1) (%2)"), count, time);
            return e.isTeamJournalEntry ? Texts.fill(qsTr("Missed team call (%1) (%2)"), count, time)
                                        : Texts.fill(qsTr("Missed call (%1) (%2)"), count, time);
        }
        if (voicemail)
            return qsTr("Voicemail (%1)").arg(time);
        return e.isTeamJournalEntry ? qsTr("Missed team call (%1)").arg(time) : qsTr("Missed call (%1)").arg(time);
    }
    function openDetails() {
        JournalController.doOpenDetails(journalEntry.name, "JournalDetailsView");
        missedCall.close(true);
    }

    objectName: "missedCallNotification"
    backgroundColor: QuveraTheme.highlightRed
    titleColor: QuveraTheme.text3
    subTitleColor: QuveraTheme.text3
    closeImageColor: QuveraTheme.text3
    title: titleText()
    subTitle: journalEntry && journalEntry.isTeamJournalEntry ? journalEntry.teamName : ""
    subTitleIcon: journalEntry && journalEntry.isTeamJournalEntry ? "headset" : ""
    onClickedOnNotification: openDetails()

    ColumnLayout {
        anchors.fill: parent
        spacing: 4
        Label {
            objectName: "missedCallCaller"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: !missedCall.journalEntry ? ""
                  : missedCall.journalEntry.displayName !== ""
                    ? missedCall.journalEntry.displayName + " (" + missedCall.journalEntry.formattedNumberAndLocation + ")"
                    : missedCall.journalEntry.formattedNumberAndLocation
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: QuveraTheme.text3
        }
        // As many rows of the entry's labels as fit; a mark where some are cut off.
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !!missedCall.journalEntry && !!missedCall.journalEntry.labelListPtr
                     && missedCall.journalEntry.labelListPtr.count > 0
            spacing: 4
            Item {
                id: labelsArea
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                LabelChips {
                    id: missedCallLabels
                    objectName: "missedCallLabels"
                    width: parent.width
                    labels: missedCall.journalEntry ? missedCall.journalEntry.labelListPtr : null
                }
            }
            MaterialIcon {
                objectName: "missedCallLabelsMore"
                Layout.alignment: Qt.AlignBottom
                visible: missedCallLabels.childrenRect.height > labelsArea.height + 1
                icon: "more_horiz"
                size: 18
                color: QuveraTheme.text3
            }
        }
    }

    buttons: [
        NotificationButton {
            objectName: "voicemailButton"
            visible: !!missedCall.journalEntry && !!missedCall.journalEntry.voicemailEntry
            implicitHeight: 40
            text: qsTr("Voicemail")
            tooltipText: qsTr("Play voicemail")
            iconName: "voicemail"
            backgroundColor: QuveraTheme.background1
            textColor: QuveraTheme.text1
            onClicked: JournalController.doOpenDetails(missedCall.journalEntry.name, "JournalDetailsView")
        }
    ]

    defaultAction: [
        NotificationButton {
            objectName: "callBackButton"
            anchors.left: parent.left
            width: missedCall.width / 3 - 10
            iconName: "phone"
            tooltipText: qsTr("Call back the missed call")
            enabled: !MainFormController.callButtonsBlocked
            onClicked: {
                MainFormController.restartCallButtonsCooldownTimer();
                if (!NotificationController.dialWithSelectedDevice(missedCall.journalEntry.number, missedCall.objectName))
                    return;
                JournalController.toggleHandled(missedCall.journalEntry.name, true);
                missedCall.close(true);
            }
        }
    ]
}
