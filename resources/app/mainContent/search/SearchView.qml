import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.quvera.searchFilterType 1.0
import net.quvera.searchResult 1.0
import qvComponents
import net.quvera.shell

// The global search below the start page's search field: while the field is empty the results
// opened last ("Recent searches"), else the hits of every source with their counts, one top hit per
// source, or all hits of the source chosen with the buttons.
Item {
    id: searchView

    property string text: ""
    readonly property bool searching: text !== ""
    readonly property int filter: SearchController.filterType

    // The sources in the order the buttons show them.
    readonly property var sources: [
        { filter: FilterType.ContactsResults, kind: SearchResult.ContactsResult, role: "contact" },
        { filter: FilterType.PhonebookResults, kind: SearchResult.PhonebookResult, role: "phonebookEntry" },
        { filter: FilterType.JournalResults, kind: SearchResult.JournalResult, role: "journalEntry" },
        { filter: FilterType.ChatResults, kind: SearchResult.ChatResult, role: "message" }
    ]

    function modelOf(filterType, limited) {
        switch (filterType) {
        case FilterType.ContactsResults: return SearchController.contactsSearchResultList;
        case FilterType.PhonebookResults: return limited ? SearchController.limitedPhonebookSearchResultList
                                                         : SearchController.phonebookSearchResultList;
        case FilterType.JournalResults: return SearchController.journalSearchResultList;
        case FilterType.ChatResults: return SearchController.chatSearchResultList;
        }
        return null;
    }
    function countOf(filterType) {
        switch (filterType) {
        case FilterType.ContactsResults: return SearchController.contactResultsCnt;
        case FilterType.PhonebookResults: return SearchController.phonebookResultsCnt;
        case FilterType.JournalResults: return SearchController.journalResultsCnt;
        case FilterType.ChatResults: return SearchController.chatResultsCnt;
        }
        return 0;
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
                    checked: searchView.filter === filter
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
            visible: searchView.searching && searchView.filter === FilterType.AllResults
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: parent.width
                spacing: 4
                Repeater {
                    model: searchView.sources
                    delegate: ColumnLayout {
                        id: section
                        required property var modelData
                        readonly property int count: searchView.countOf(modelData.filter)
                        Layout.fillWidth: true
                        spacing: 0
                        ItemDelegate {
                            objectName: "sectionHeader" + section.modelData.filter
                            Layout.fillWidth: true
                            enabled: section.count > 0
                            onClicked: SearchController.filterType = section.modelData.filter
                            contentItem: RowLayout {
                                Label {
                                    Layout.fillWidth: true
                                    text: [qsTr("Contacts (%1)"), qsTr("Phonebook (%1)"), qsTr("Journal (%1)"),
                                        qsTr("Chat archive (%1)")][section.modelData.filter - 1].arg(section.count)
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
                            model: searchView.modelOf(section.modelData.filter, true)
                            delegate: SearchResultRow {
                                required property var model
                                required property int index
                                Layout.fillWidth: true
                                visible: index === 0
                                kind: section.modelData.kind
                                proxy: model[section.modelData.role]
                                watchPresence: kind === SearchResult.ContactsResult
                            }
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
            visible: searchView.searching && searchView.filter !== FilterType.AllResults
            clip: true
            model: visible ? searchView.modelOf(searchView.filter, false) : null
            readonly property var source: searchView.sources[Math.max(0, searchView.filter - 1)]
            ScrollBar.vertical: ScrollBar {}
            delegate: SearchResultRow {
                required property var model
                kind: sourceHits.source.kind
                proxy: model[sourceHits.source.role]
                watchPresence: kind === SearchResult.ContactsResult
            }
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
                delegate: SearchResultRow {
                    required property int resultType
                    required property var resultContact
                    kind: resultType
                    proxy: resultContact
                }
            }
        }
    }
}
