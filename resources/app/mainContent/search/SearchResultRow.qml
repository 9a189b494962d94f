import QtQuick
import QtQuick.Controls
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
    // The hit: the QML proxy of the object (its `item`), or the object itself (the chat's hits).
    property var proxy: null
    readonly property var item: proxy ? (proxy.item !== undefined ? proxy.item : proxy) : null
    // A hit of the history that is a WhatsApp conversation rather than a call.
    readonly property bool whatsapp: kind === SearchResult.JournalResult && item !== null
                                     && item.sourceType === JournalEntry.SourceType.Whatsapp
    // The device that places the user's calls.
    readonly property var device: CurrentAccount.devices ? CurrentAccount.devices.selectedDevice.item : null
    // A contact cell reports whether it is in view, so that its presence is watched while it is.
    property bool watchPresence: false

    readonly property string title: {
        if (!item)
            return "";
        switch (kind) {
        case SearchResult.ContactsResult:
        case SearchResult.PhonebookResult:
            return item.fullName !== "" ? item.fullName : item.phoneNumber;
        case SearchResult.JournalResult:
            return item.displayName !== "" ? item.displayName : item.number;
        case SearchResult.ChatResult:
            return item.title;
        }
        return "";
    }
    readonly property string detail: {
        if (!item)
            return "";
        switch (kind) {
        case SearchResult.ContactsResult:
            return item.phoneNumber;
        case SearchResult.PhonebookResult:
            return [item.firstPhoneNumber, item.organisation, item.sourceName].filter(s => s !== "").join(" · ");
        case SearchResult.JournalResult:
            return [row.whatsapp ? item.whatsappMessage.replace(/\s+/g, " ") : item.typeText, item.number,
                    TextConverter.shortDateTime(item.time)].filter(s => s !== "").join(" · ");
        case SearchResult.ChatResult:
            return item.isFileAsset ? item.fileName : item.body.replace(/\s+/g, " ");
        }
        return "";
    }
    readonly property string number: {
        if (!item)
            return "";
        switch (kind) {
        case SearchResult.ContactsResult:
            return item.phoneNumber;
        case SearchResult.PhonebookResult:
            return item.firstPhoneNumber;
        case SearchResult.JournalResult:
            return item.number;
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
        if (!item)
            return;
        switch (kind) {
        case SearchResult.ContactsResult:
            SearchController.appendSearchResult(kind, item.name);
            if (item.name.startsWith("users/") || item.name.startsWith("groups/"))
                ChatController.openConversation(item.name, -1);
            break;
        case SearchResult.PhonebookResult:
            // Only entries of the PBX's books can be fetched again by their id.
            if (item.source === "QuveraGlobalPhonebook" || item.source === "QuveraPrivatePhonebook")
                SearchController.appendSearchResult(kind, item.id);
            PhonebookController.setSelectedEntry(proxy);
            MainFormController.openPhonebook();
            break;
        case SearchResult.JournalResult:
            SearchController.appendSearchResult(kind, item.name);
            if (row.whatsapp) {
                WhatsappController.doOpenDetails(item.name);
                break;
            }
            JournalController.selectEntry(item.name);
            MainFormController.openJournal();
            break;
        case SearchResult.ChatResult:
            SearchController.appendSearchResult(kind, item.eventId);
            ChatController.openConversation(item.participantName, item.id);
            break;
        }
    }

    function dial() {
        if (kind === SearchResult.JournalResult || kind === SearchResult.ContactsResult)
            SearchController.appendSearchResult(kind, item.name);
        if (kind === SearchResult.PhonebookResult)
            row.device.doDial(row.number, "", row.proxy);
        else
            row.device.dial(row.number, "");
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    padding: 6
    onClicked: open()

    property bool reportedIn: false
    function reportViewPort(out) {
        if (!watchPresence || !item)
            return;
        if (out !== reportedIn)
            return;
        SearchController.viewPortManager.toggleViewPort(out, item.name);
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
