import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.theme 1.0
import qvComponents
import net.quvera.shell
import net.quvera.contacts

// The phonebooks: the book chooser and the search field, the paged list of the chosen book with
// a letter bar (or the search's results), and the details of the selected entry, editable where
// the user may change it. With `onlyBook` set the view shows that one book (by its name), without
// the chooser and the server search.
Item {
    id: phonebookView

    property string title: ""
    property string icon: ""
    property string onlyBook: ""
    // Counts the changes of the account's list of books, so that a book found by name is found again.
    property int booksRevision: 0
    readonly property AbstractPhonebook book: {
        phonebookView.booksRevision;
        return phonebookView.onlyBook !== "" ? PhonebookController.phonebookNamed(phonebookView.onlyBook)
                                             : PhonebookController.phonebookAt(PhonebookController.currentPhonebookIdx);
    }
    readonly property AbstractPhonebookListModel entries: book ? book.entries : null
    readonly property bool filtering: onlyBook === "" && PhonebookController.filter !== ""
    readonly property PhonebookEntry selected: PhonebookController.selectedEntry.item
    readonly property list<string> letters: ["#", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"]

    // A letter of the bar, as tall as the list's share of the letter.
    component LetterButton: Label {
        id: letter
        required property string modelData
        property real rowHeight: 12
        signal chosen(string letter)
        objectName: "letter_" + modelData
        width: 18
        height: rowHeight
        text: modelData
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font.pointSize: QuveraTheme.fontSmaller
        color: QuveraTheme.textLink
        MouseArea {
            anchors.fill: parent
            onClicked: letter.chosen(letter.modelData)
        }
    }
    function letterAdded(letter: LetterButton) {
        letter.rowHeight = Qt.binding(() => Math.max(12, entryList.height / phonebookView.letters.length));
        letter.chosen.connect(chosen => {
            if (phonebookView.entries)
                phonebookView.entries.doFetchFromLetter(chosen);
        });
    }

    function fetchFirstPage() {
        if (entries && entries.rowCount() === 0)
            entries.doFetchFromPosition(0);
    }

    onEntriesChanged: fetchFirstPage()
    Component.onCompleted: fetchFirstPage()

    Connections {
        target: CurrentAccount.phonebooks
        function onRowsInserted() { ++phonebookView.booksRevision }
        function onRowsRemoved() { ++phonebookView.booksRevision }
        function onModelReset() { ++phonebookView.booksRevision }
    }

    Connections {
        target: phonebookView.entries
        function onScrollPositionChanged() {
            entryList.positionViewAtIndex(phonebookView.entries.scrollPosition, ListView.Beginning)
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        ColumnLayout {
            Layout.fillHeight: true
            Layout.preferredWidth: Math.min(360, phonebookView.width / 2)
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                visible: phonebookView.onlyBook === "" || newEntryButton.visible
                PlainComboBox {
                    id: bookChooser
                    visible: phonebookView.onlyBook === ""
                    objectName: "phonebookChooser"
                    Layout.fillWidth: true
                    model: CurrentAccount.phonebooks
                    textRole: "title"
                    currentIndex: PhonebookController.currentPhonebookIdx
                    onActivated: index => PhonebookController.currentPhonebookIdx = index
                }
                Item {
                    visible: !bookChooser.visible
                    Layout.fillWidth: true
                }
                Button {
                    id: newEntryButton
                    objectName: "newEntryButton"
                    text: qsTr("New")
                    icon.name: "person_add"
                    visible: !!phonebookView.book && phonebookView.book.editable
                    onClicked: phonebookView.book.createPhonebookEntry()
                }
            }
            TextField {
                id: filterField
                objectName: "phonebookFilter"
                visible: phonebookView.onlyBook === ""
                Layout.fillWidth: true
                placeholderText: qsTr("Search")
                text: PhonebookController.filter
                onTextEdited: PhonebookController.filter = text
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 4

                ListView {
                    id: entryList
                    objectName: "phonebookList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: phonebookView.filtering ? PhonebookController.filteredResults : phonebookView.entries
                    section.property: "firstLetter"
                    section.delegate: Label {
                        required property string section
                        width: ListView.view.width
                        text: section
                        textFormat: Text.PlainText
                        font.bold: true
                        color: QuveraTheme.text2
                        leftPadding: 4
                        topPadding: 6
                    }
                    delegate: ItemDelegate {
                        id: cell
                        // A book's row and the filter's hit both name their entry phonebookEntry.
                        required property phonebookEntryQmlProxy phonebookEntry
                        readonly property PhonebookEntry entry: phonebookEntry.item
                        width: ListView.view.width
                        highlighted: !!entry && entry === PhonebookController.selectedEntry.item
                        contentItem: RowLayout {
                            spacing: 4
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label {
                                    Layout.fillWidth: true
                                    text: cell.entry ? cell.entry.fullName : qsTr("Loading ...")
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: cell.entry ? cell.entry.firstPhoneNumber : ""
                                    color: QuveraTheme.text2
                                    font.pointSize: QuveraTheme.fontSmaller
                                    textFormat: Text.PlainText
                                }
                            }
                            // A templated WhatsApp message to the entry's mobile number.
                            IconButton {
                                objectName: "whatsappCellButton"
                                readonly property string number: cell.entry ? cell.entry.mobileNumber : ""
                                visible: CurrentAccount.environment.featureFlagWhatsapp && number !== ""
                                implicitWidth: 32
                                implicitHeight: 32
                                iconName: "chat"
                                iconColor: QuveraTheme.highlightGreen
                                plainToolTip: qsTr("Send a WhatsApp message to: %1").arg(number)
                                onClicked: MainFormController.openPopup("qvComponents/SendWhatsappPopup.qml",
                                                                        { "number": number })
                            }
                        }
                        onClicked: if (cell.entry) PhonebookController.setSelectedEntry(cell.phonebookEntry)
                    }
                    ScrollBar.vertical: ScrollBar { }

                    Label {
                        objectName: "emptyBook"
                        anchors.centerIn: parent
                        width: parent.width - 16
                        visible: !phonebookView.filtering && !!phonebookView.entries && entryList.count === 0
                        text: phonebookView.entries && phonebookView.entries.state === AbstractPhonebookListModel.FetchingPhonebook
                              ? qsTr("Loading ...") : qsTr("This phonebook has no entries")
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        color: QuveraTheme.text2
                    }
                    Label {
                        anchors.centerIn: parent
                        width: parent.width - 16
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        visible: phonebookView.filtering
                        text: PhonebookController.filteredResults.state === PhonebookFilterResultList.PhonebookFiltering
                              ? qsTr("Loading ...")
                              : (entryList.count === 0 ? qsTr("There are no entries in the phonebook matching the filter") : "")
                        color: QuveraTheme.text2
                    }
                }

                // The letter bar: a jump to the first entry of the letter.
                Column {
                    objectName: "letterBar"
                    visible: !phonebookView.filtering
                    Layout.fillHeight: true
                    Repeater {
                        model: phonebookView.letters
                        delegate: LetterButton {}
                        onItemAdded: (index, item) => phonebookView.letterAdded(item)
                    }
                }
            }
        }

        EntryDetails {
            Layout.fillWidth: true
            Layout.preferredWidth: phonebookView.width / 2
            Layout.fillHeight: true
            entry: phonebookView.selected
        }
    }
}
