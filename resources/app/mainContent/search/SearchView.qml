import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.contacts
import net.quvera.history
import net.quvera.chat

// The global search below the start page's search field: while the field is empty the results
// opened last ("Recent searches"), else the hits of every source with their counts, one top hit per
// source, or all hits of the source chosen with the buttons.
Item {
    id: searchView

    property string text: ""
    readonly property bool searching: text !== ""
    readonly property int filter: SearchController.filterType

    // The rows of the sources' hits (the hit under the role its list names it by), in the order of
    // the sources' filters (ContactsResults first) as the buttons show them.
    readonly property list<Component> hitRows: [contactHit, phonebookHit, journalHit, chatHit]

    // All hits of a source.
    function modelOf(filterType: int): QtObject {
        switch (filterType) {
        case SearchController.ContactsResults: return SearchController.contactsSearchResultList;
        case SearchController.PhonebookResults: return SearchController.phonebookSearchResultList;
        case SearchController.JournalResults: return SearchController.journalSearchResultList;
        case SearchController.ChatResults: return SearchController.chatSearchResultList;
        }
        return null;
    }

    // The rows of the hits: every hit in a source's list, the top one in a section of the sources.
    Component {
        id: contactHit
        SearchResultRow {
            required property rosterItemProxy contact
            required property int index
            visible: !!ListView.view || index === 0
            Layout.fillWidth: true
            kind: SearchResult.ContactsResult
            hitContact: contact.item
            watchPresence: true
        }
    }
    Component {
        id: phonebookHit
        SearchResultRow {
            required property phonebookEntryQmlProxy phonebookEntry
            required property int index
            visible: !!ListView.view || index === 0
            Layout.fillWidth: true
            kind: SearchResult.PhonebookResult
            hitPhonebookEntry: phonebookEntry
        }
    }
    Component {
        id: journalHit
        SearchResultRow {
            required property journalEntryQmlProxy journalEntry
            required property int index
            visible: !!ListView.view || index === 0
            Layout.fillWidth: true
            kind: SearchResult.JournalResult
            hitJournalEntry: journalEntry.item
        }
    }
    Component {
        id: chatHit
        SearchResultRow {
            required property ChatMessage message
            required property int index
            visible: !!ListView.view || index === 0
            Layout.fillWidth: true
            kind: SearchResult.ChatResult
            hitMessage: message
        }
    }

    Component.onDestruction: SearchController.viewPortManager.clearViewPort(true)

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        // The sources with their counts; the labels come from the filter model.
        Flow {
            objectName: "searchFilters"
            Layout.fillWidth: true
            visible: searchView.searching
            spacing: 6
            Repeater {
                model: SearchController.filterComboModel
                delegate: Button {
                    required property string name
                    required property int filter
                    objectName: "searchFilter" + filter
                    checkable: true
                    checked: SearchController.filterType === filter
                    flat: !checked
                    text: name // qml-text: literal (the filter model's own labels with their counts)
                    onClicked: SearchController.filterType = filter
                }
            }
        }

        // All results: one section per source with its count and its top hit.
        ScrollView {
            objectName: "topHits"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: searchView.searching && searchView.filter === SearchController.AllResults
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: parent.width
                spacing: 4
                Repeater {
                    model: searchView.hitRows
                    delegate: ColumnLayout {
                        id: section
                        required property Component modelData
                        required property int index
                        readonly property int filter: index + 1
                        readonly property int count: {
                            switch (filter) {
                            case SearchController.ContactsResults: return SearchController.contactResultsCnt;
                            case SearchController.PhonebookResults: return SearchController.phonebookResultsCnt;
                            case SearchController.JournalResults: return SearchController.journalResultsCnt;
                            case SearchController.ChatResults: return SearchController.chatResultsCnt;
                            }
                            return 0;
                        }
                        // The source's hits, of which the section shows the top one.
                        readonly property var hits: {
                            switch (filter) {
                            case SearchController.ContactsResults: return SearchController.contactsSearchResultList;
                            case SearchController.PhonebookResults: return SearchController.limitedPhonebookSearchResultList;
                            case SearchController.JournalResults: return SearchController.journalSearchResultList;
                            case SearchController.ChatResults: return SearchController.chatSearchResultList;
                            }
                            return null;
                        }
                        Layout.fillWidth: true
                        spacing: 0
                        ItemDelegate {
                            objectName: "sectionHeader" + section.filter
                            Layout.fillWidth: true
                            enabled: section.count > 0
                            onClicked: SearchController.filterType = section.filter
                            contentItem: RowLayout {
                                Label {
                                    Layout.fillWidth: true
                                    text: [qsTr("Contacts (%1)"), qsTr("Phonebook (%1)"), qsTr("Journal (%1)"),
                                        qsTr("Chat archive (%1)")][section.filter - 1].arg(section.count)
                                    textFormat: Text.PlainText
                                    color: QuveraTheme.text2
                                    font.weight: Font.DemiBold
                                }
                                Label {
                                    visible: section.count > 1
                                    text: qsTr("Show all")
                                    color: QuveraTheme.highlightBlue2
                                }
                            }
                        }
                        Repeater {
                            id: topHits
                            model: section.hits
                            delegate: section.modelData
                        }
                        Label {
                            Layout.leftMargin: 12
                            visible: section.count === 0
                            text: qsTr("No hits")
                            color: QuveraTheme.text2
                        }
                    }
                }
            }
        }

        // The hits of one source.
        ListView {
            id: sourceHits
            objectName: "sourceHits"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: searchView.searching && searchView.filter !== SearchController.AllResults
            clip: true
            model: visible ? searchView.modelOf(searchView.filter) : null
            ScrollBar.vertical: ScrollBar {}
            delegate: searchView.hitRows[Math.max(0, searchView.filter - 1)]
        }

        // The results opened last, newest first.
        ColumnLayout {
            objectName: "recentResults"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !searchView.searching
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Recent searches")
                    color: QuveraTheme.text2
                    font.weight: Font.DemiBold
                }
                Button {
                    objectName: "clearRecentButton"
                    flat: true
                    visible: recentList.count > 0
                    text: qsTr("Clear recent list")
                    onClicked: SearchController.resetRecentResultList()
                }
            }
            RowLayout {
                visible: SearchController.loadRecentResultsFailed
                Label {
                    text: qsTr("Failed to load some entries")
                    color: QuveraTheme.highlightRed
                }
                Button {
                    objectName: "retryRecentButton"
                    text: qsTr("Try again")
                    onClicked: {
                        SearchController.clearRecentResultList();
                        SearchController.loadRecentResultList();
                    }
                }
            }
            Label {
                visible: recentList.count === 0
                text: qsTr("Nothing opened from the search yet")
                color: QuveraTheme.text2
            }
            ListView {
                id: recentList
                objectName: "recentList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: SearchController.recentResultList
                // Each row's hit under its kind's role.
                delegate: SearchResultRow {
                    required property int resultType
                    required property rosterItemProxy recentContact
                    required property phonebookEntryQmlProxy recentPhonebookEntry
                    required property journalEntryQmlProxy recentJournalEntry
                    required property chatMessageQmlProxy recentChatMessage
                    kind: resultType
                    hitContact: recentContact.item
                    hitPhonebookEntry: recentPhonebookEntry
                    hitJournalEntry: recentJournalEntry.item
                    hitMessage: recentChatMessage.item
                }
            }
        }
    }
}
