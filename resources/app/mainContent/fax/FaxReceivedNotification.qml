import QtQuick
import QtQuick.Controls.Universal
import qvComponents
import net.quvera.shell
import net.quvera.history

// A fax the user's fax device received: who sent it and when; its button opens the document, a
// click the entry's details in the history.
Notification {
    id: faxReceived

    property journalEntryQmlProxy journalEntryProxy
    readonly property JournalEntry journalEntry: journalEntryProxy.item

    function openDetails() {
        JournalController.doOpenDetails(journalEntry.name, "JournalDetailsView");
    }
    // The details select the history's entry, whose download the file service serves.
    function openFax() {
        openDetails();
        const selected = JournalController.selectedEntry.item;
        if (selected && selected.name === journalEntry.name)
            selected.doDownloadFax();
        close(true);
    }

    objectName: "FaxReceivedNotification"
    icon: "fax"
    title: journalEntry ? qsTr("Fax received (%1)").arg(TextConverter.shortTime(journalEntry.time)) : qsTr("Fax received")
    onClickedOnNotification: {
        openDetails();
        faxReceived.close(true);
    }

    Label {
        objectName: "faxSender"
        anchors.left: parent.left
        anchors.right: parent.right
        text: !faxReceived.journalEntry ? ""
              : faxReceived.journalEntry.displayName !== ""
                ? faxReceived.journalEntry.displayName + " (" + faxReceived.journalEntry.formattedNumberAndLocation + ")"
                : faxReceived.journalEntry.formattedNumberAndLocation
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        color: QuveraTheme.text1
    }

    defaultAction: [
        NotificationButton {
            objectName: "openFaxButton"
            anchors.left: parent.left
            width: faxReceived.width / 3 - 10
            iconName: "description"
            text: qsTr("Open")
            tooltipText: qsTr("Open the received fax")
            enabled: !!faxReceived.journalEntry && !!faxReceived.journalEntry.callChain
            onClicked: faxReceived.openFax()
        }
    ]
}
