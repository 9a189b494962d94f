import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.history
import net.quvera.chat
import net.quvera.contacts

// One hit of the global search, of any kind: a contact, a phonebook entry, a call of the history
// (or a WhatsApp conversation) or a chat message. A click opens it where it lives (the chat, the
// phonebook entry, the call's details, the conversation) and records it among the recent results;
// the call button dials its number.
ItemDelegate {
    id: row

    // SearchResult.ContactsResult, PhonebookResult, ChatResult or JournalResult.
    property int kind: 0
    // The hit, under its kind's property (the others stay empty): a contact, a phonebook entry (as
    // its proxy, which the phonebook's selection and the dial request take), a call of the history
    // (or a WhatsApp conversation) or a chat message.
    property RosterItem hitContact: null
    property phonebookEntryQmlProxy hitPhonebookEntry
    readonly property PhonebookEntry phonebookEntry: hitPhonebookEntry.item
    property JournalEntry hitJournalEntry: null
    property ChatMessage hitMessage: null
    // A hit of the history that is a WhatsApp conversation rather than a call.
    readonly property bool whatsapp: kind === SearchResult.JournalResult && !!hitJournalEntry
                                     && hitJournalEntry.sourceType === JournalEntry.SourceType.Whatsapp
    // The name the recent results and the presence watch know the hit by.
    readonly property string hitName: {
        switch (kind) {
        case SearchResult.ContactsResult: return hitContact ? hitContact.name : "";
        case SearchResult.JournalResult: return hitJournalEntry ? hitJournalEntry.name : "";
        }
        return "";
    }
    readonly property bool hasHit: {
        switch (kind) {
        case SearchResult.ContactsResult: return !!hitContact;
        case SearchResult.PhonebookResult: return !!phonebookEntry;
        case SearchResult.JournalResult: return !!hitJournalEntry;
        case SearchResult.ChatResult: return hitMessage !== null;
        }
        return false;
    }
    // The device that places the user's calls.
    readonly property var device: CurrentAccount.devices ? CurrentAccount.devices.selectedDevice.item : null
    // A contact cell reports whether it is in view, so that its presence is watched while it is.
    property bool watchPresence: false

    readonly property string title: {
        switch (kind) {
        case SearchResult.ContactsResult:
            return !hitContact ? "" : hitContact.fullName !== "" ? hitContact.fullName : hitContact.phoneNumber;
        case SearchResult.PhonebookResult:
            return !phonebookEntry ? "" : phonebookEntry.fullName !== "" ? phonebookEntry.fullName : phonebookEntry.phoneNumber;
        case SearchResult.JournalResult:
            return !hitJournalEntry ? "" : hitJournalEntry.displayName !== "" ? hitJournalEntry.displayName : hitJournalEntry.number;
        case SearchResult.ChatResult:
            return hitMessage ? hitMessage.title : "";
        }
        return "";
    }
    // The parts of a detail line that are there, in one line.
    function joinedParts(parts): string {
        return parts.filter(s => s !== "").join(" · ");
    }
    readonly property string detail: {
        switch (kind) {
        case SearchResult.ContactsResult:
            return hitContact ? hitContact.phoneNumber : "";
        case SearchResult.PhonebookResult:
            return !phonebookEntry ? "" : joinedParts([phonebookEntry.firstPhoneNumber, phonebookEntry.organisation,
                                                       phonebookEntry.sourceName]);
        case SearchResult.JournalResult:
            return !hitJournalEntry ? ""
                   : joinedParts([row.whatsapp ? TextConverter.collapseWhitespace(hitJournalEntry.whatsappMessage) : hitJournalEntry.typeText,
                                  hitJournalEntry.number, TextConverter.shortDateTime(hitJournalEntry.time)]);
        case SearchResult.ChatResult:
            return !hitMessage ? "" : hitMessage.isFileAsset ? hitMessage.fileName : TextConverter.collapseWhitespace(hitMessage.body);
        }
        return "";
    }
    readonly property string number: {
        switch (kind) {
        case SearchResult.ContactsResult:
            return hitContact ? hitContact.phoneNumber : "";
        case SearchResult.PhonebookResult:
            return phonebookEntry ? phonebookEntry.firstPhoneNumber : "";
        case SearchResult.JournalResult:
            return hitJournalEntry ? hitJournalEntry.number : "";
        }
        return "";
    }
    readonly property string iconName: {
        switch (kind) {
        case SearchResult.ContactsResult: return "person";
        case SearchResult.PhonebookResult: return "contacts";
        case SearchResult.JournalResult: return row.whatsapp ? "chat" : "history";
        case SearchResult.ChatResult: return "chat";
        }
        return "search";
    }

    function open() {
        if (!hasHit)
            return;
        switch (kind) {
        case SearchResult.ContactsResult:
            SearchController.appendSearchResult(kind, hitContact.name);
            if (hitContact.name.startsWith("users/") || hitContact.name.startsWith("groups/"))
                ChatController.openConversation(hitContact.name, -1);
            break;
        case SearchResult.PhonebookResult:
            // Only entries of the PBX's books can be fetched again by their id.
            if (phonebookEntry.source === "QuveraGlobalPhonebook" || phonebookEntry.source === "QuveraPrivatePhonebook")
                SearchController.appendSearchResult(kind, phonebookEntry.id);
            PhonebookController.setSelectedEntry(hitPhonebookEntry);
            MainFormController.openPhonebook();
            break;
        case SearchResult.JournalResult:
            SearchController.appendSearchResult(kind, hitJournalEntry.name);
            if (row.whatsapp) {
                WhatsappController.doOpenDetails(hitJournalEntry.name);
                break;
            }
            JournalController.selectEntry(hitJournalEntry.name);
            MainFormController.openJournal();
            break;
        case SearchResult.ChatResult:
            SearchController.appendSearchResult(kind, hitMessage.eventId);
            ChatController.openConversation(hitMessage.participantName, hitMessage.id);
            break;
        }
    }

    function dial() {
        if (kind === SearchResult.JournalResult || kind === SearchResult.ContactsResult)
            SearchController.appendSearchResult(kind, hitName);
        if (kind === SearchResult.PhonebookResult)
            row.device.doDial(row.number, "", hitPhonebookEntry);
        else
            row.device.dial(row.number, "");
    }

    objectName: "searchHit"
    width: ListView.view ? ListView.view.width : implicitWidth
    padding: 6
    onClicked: open()

    property bool reportedIn: false
    function reportViewPort(out: bool) {
        if (!watchPresence || hitName === "")
            return;
        if (out !== reportedIn)
            return;
        SearchController.viewPortManager.toggleViewPort(out, hitName);
        reportedIn = !out;
    }
    Component.onCompleted: reportViewPort(false)
    Component.onDestruction: reportViewPort(true)

    contentItem: RowLayout {
        spacing: 10

        MaterialIcon {
            Layout.preferredWidth: 28
            icon: row.iconName
            size: 22
            color: QuveraTheme.highlightBlue2
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                color: QuveraTheme.text1
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.detail
                textFormat: Text.PlainText
                color: QuveraTheme.text2
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        IconButton {
            objectName: "dialButton"
            visible: row.number !== "" && row.device !== null
            iconName: "call"
            onClicked: row.dial()
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Call")
        }
    }
}
