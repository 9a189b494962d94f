import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.history
import net.quvera.chat

// The call history: the search field and filters with the unread counter above the list of calls,
// and beside it the details of the selected call. With WhatsApp the list switches between the calls
// and the WhatsApp conversations.
Item {
    id: journalView

    property string title: ""
    property string icon: ""
    readonly property SqlJournal journal: CurrentAccount.journal
    // Side by side when there is room, else the details below the list once an entry is chosen.
    readonly property bool wide: width >= 760
    readonly property bool messages: JournalController.journalMode === JournalService.Messages
    readonly property int unread: messages ? JournalController.unreadMessages : JournalController.unreadCalls
    // In the messages mode the open conversation takes the place of the call's details.
    readonly property bool hasSelection: messages ? !!WhatsappController.selectedEntry.item
                                                  : !!JournalController.selectedEntry.item
    readonly property string selectedName: messages
        ? (!!WhatsappController.selectedEntry.item ? WhatsappController.selectedEntry.item.name : "")
        : (!!JournalController.selectedEntry.item ? JournalController.selectedEntry.item.name : "")
    // Tall enough for the filter switches above a list that keeps several rows.
    readonly property bool tall: height >= 760
    // The filter switches: open beside the details in a tall view, folded away in a short one and when
    // the details take the lower half of a narrow view, so that the list keeps its rows; the
    // "Filters" button opens them again.
    property bool filtersOpen: tall
    onHasSelectionChanged: if (hasSelection && !wide) filtersOpen = false
    onWideChanged: if (wide && tall) filtersOpen = true

    // A choice of the quick filter: all calls (0), the unread (-1), the voicemail (-2), or the
    // entries of a note symbol, as the controller names them.
    function quickFilter(symbol: int): var {
        switch (symbol) {
        case 0:
            return { text: qsTr("All calls"), predicate: "" };
        case -1:
            return { text: qsTr("Unread"), predicate: "type:unread" };
        case -2:
            return { text: qsTr("Voicemail"), predicate: "type:voicemail" };
        }
        return { text: JournalController.getName(symbol), predicate: JournalController.getPredicate(symbol) };
    }
    function quickFilters(symbols): var {
        return symbols.map(symbol => journalView.quickFilter(symbol));
    }

    function closeDetails() {
        if (messages)
            WhatsappController.selectEntry("");
        else
            JournalController.selectEntry("");
    }
    // The details show only an entry that the list (its search and filters) holds. Asked once the
    // list is read again: it is emptied first and then given its new query, in one go. The list
    // shows a conversation by its newest entry, which each new message (the user's own too)
    // replaces: an open conversation stays while the list holds the conversation.
    function closeDetailsOfUnlisted() {
        if (selectedName === "" || !journal)
            return;
        // The entry is read through its property each time: Qt 6.4's compiler misreads an object
        // held in a local variable once it was tested.
        const listed = messages && WhatsappController.selectedEntry.item
                ? journal.mayListConversation(WhatsappController.selectedEntry.item.number,
                                              WhatsappController.selectedEntry.item.target)
                : journal.mayList(selectedName);
        if (!listed)
            closeDetails();
    }

    Shortcut {
        objectName: "closeDetailsShortcut"
        sequence: "Escape"
        enabled: journalView.visible && journalView.hasSelection
        onActivated: journalView.closeDetails()
    }
    // Where the list stands once it was read again: a list read again (an entry marked read, a new
    // call) stays where the user scrolled it, a new search or filter starts at its top. The list
    // is emptied first and given its new query then, in one go: both resets count as one.
    function restorePosition() {
        list.restoring = false;
        const top = !list.keepPosition;
        list.keepPosition = true;
        list.contentY = top ? list.originY
                            : Math.max(list.originY, Math.min(list.keptContentY,
                                                              list.originY + list.contentHeight - list.height));
    }

    Timer {
        id: afterReset
        objectName: "afterResetTimer"
        interval: 0
        onTriggered: {
            journalView.closeDetailsOfUnlisted();
            journalView.restorePosition();
        }
    }
    Connections {
        target: journalView.journal
        function onFilterChanged() { list.keepPosition = false }
        function onFilterOptionsChanged() { list.keepPosition = false }
        function onModelAboutToBeReset() {
            if (list.restoring)
                return;
            list.keptContentY = list.contentY;
            list.restoring = true;
        }
        function onModelReset() { afterReset.restart() }
    }

    GridLayout {
        anchors.fill: parent
        columns: journalView.wide ? 3 : 1
        rowSpacing: 0
        columnSpacing: 0

        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: !journalView.wide
            Layout.preferredWidth: journalView.wide ? Math.max(journalView.width * 0.45, 320) : -1
            // An open conversation needs more room than a call's details, the list above it keeps
            // its day and about two rows below its search; above a conversation only as far as the
            // conversation keeps most of the height (in a low window the list's day and a row), so
            // that its messages stay in sight.
            Layout.preferredHeight: !journalView.wide && journalView.hasSelection
                                    ? (journalView.messages
                                       ? Math.max(journalView.height * 0.3, Math.min(implicitHeight, journalView.height * 0.4))
                                       : Math.max(journalView.height * 0.5, implicitHeight))
                                    : -1
            Layout.margins: 12
            spacing: 8

            // Where the title, the counter and the buttons' words do not fit beside each other, the
            // buttons show their icons, with their words in tooltips.
            RowLayout {
                id: header
                readonly property bool compact: headerTitle.implicitWidth
                                                + (unreadCounter.visible ? unreadCounter.implicitWidth + spacing : 0)
                                                + filtersButton.implicitWidth + markAllReadButton.implicitWidth
                                                + 2 * spacing > width
                Layout.fillWidth: true
                Label {
                    id: headerTitle
                    text: journalView.title
                    textFormat: Text.PlainText
                    font.pointSize: QuveraTheme.fontBigger
                    font.bold: true
                }
                Label {
                    id: unreadCounter
                    objectName: "unreadCounter"
                    visible: journalView.unread > 0
                    text: qsTr("%n unread", "", journalView.unread)
                    color: "white"
                    padding: 3
                    leftPadding: 8
                    rightPadding: 8
                    background: Rectangle { radius: height / 2; color: QuveraTheme.highlightRed }
                }
                Item { Layout.fillWidth: true }
                Button {
                    id: filtersButton
                    objectName: "filtersButton"
                    visible: !header.compact
                    text: journalView.journal && !journalView.journal.showAll ? qsTr("Filters (on)") : qsTr("Filters")
                    icon.name: "filter_list"
                    flat: true
                    checkable: true
                    checked: journalView.filtersOpen
                    onToggled: journalView.filtersOpen = checked
                }
                Button {
                    id: markAllReadButton
                    objectName: "markAllReadButton"
                    visible: !header.compact
                    text: qsTr("Mark all as read")
                    flat: true
                    enabled: journalView.unread > 0
                    onClicked: JournalController.markAllHandled()
                }
                IconButton {
                    objectName: "filtersIconButton"
                    visible: header.compact
                    iconName: "filter_list"
                    iconColor: checked || (journalView.journal && !journalView.journal.showAll)
                               ? QuveraTheme.highlightBlue2 : QuveraTheme.text1
                    checkable: true
                    checked: journalView.filtersOpen
                    onToggled: journalView.filtersOpen = checked
                    ToolTip.visible: hovered
                    ToolTip.text: filtersButton.text // qml-text: literal (the button's own title)
                }
                IconButton {
                    objectName: "markAllReadIconButton"
                    visible: header.compact
                    iconName: "done_all"
                    enabled: journalView.unread > 0
                    onClicked: JournalController.markAllHandled()
                    ToolTip.visible: hovered
                    ToolTip.text: markAllReadButton.text // qml-text: literal (the button's own title)
                }
            }
            TabBar {
                objectName: "journalMode"
                Layout.fillWidth: true
                visible: CurrentAccount.environment.featureFlagWhatsapp || journalView.messages
                currentIndex: journalView.messages ? 1 : 0
                PlainTabButton {
                    objectName: "callsTab"
                    text: JournalController.unreadCalls > 0 // qml-text: literal (a count)
                          ? qsTr("Calls (%1)").arg(JournalController.unreadCalls) : qsTr("Calls")
                    onClicked: JournalController.journalMode = JournalService.Calls
                }
                PlainTabButton {
                    objectName: "messagesTab"
                    text: JournalController.unreadMessages > 0 // qml-text: literal (a count)
                          ? qsTr("WhatsApp (%1)").arg(JournalController.unreadMessages) : qsTr("WhatsApp")
                    onClicked: JournalController.journalMode = JournalService.Messages
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                FittingTextField {
                    objectName: "journalFilter"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    hint: qsTr("Search name, number, label or note")
                    onTextChanged: journalView.journal.filter = text
                }
                PlainComboBox {
                    objectName: "quickFilter"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    // The search field's placeholder keeps the room to be read.
                    Layout.maximumWidth: 170
                    textRole: "text"
                    valueRole: "predicate"
                    // The note symbols after the fixed choices; WhatsApp's where the PBX offers it.
                    model: journalView.quickFilters(CurrentAccount.environment.featureFlagWhatsapp
                                                    ? [0, -1, -2, 1, 2, 3, 4, 5, 7] : [0, -1, -2, 1, 2, 3, 4, 5])
                    // The stored quick filter shows at start.
                    currentIndex: Math.max(0, model.findIndex(entry => entry.predicate === JournalController.selectedPredicate))
                    onActivated: JournalController.selectedPredicate = currentValue
                }
            }
            JournalFilter {
                objectName: "journalFilterControls"
                Layout.fillWidth: true
                visible: journalView.filtersOpen
                journal: journalView.journal
            }
            ListView {
                id: list
                // Where the list was scrolled before it was read again, and whether it is.
                property real keptContentY: 0
                property bool keepPosition: true
                property bool restoring: false
                objectName: "journalList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 96
                // Above an open entry in a narrow pane: the day and about two rows.
                Layout.preferredHeight: !journalView.wide && journalView.hasSelection ? 170 : -1
                clip: true
                model: journalView.journal
                section.property: "date"
                section.delegate: Label {
                    required property string section
                    width: ListView.view.width
                    topPadding: 8
                    bottomPadding: 4
                    // The section is the day as "yyyy-MM-dd", read as a local date.
                    text: TextConverter.longDay(section)
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                    font.pointSize: QuveraTheme.fontSmaller
                    font.bold: true
                }
                delegate: JournalRow {
                    required property journalEntryQmlProxy journalEntry
                    // The list's mode, as the view reads it.
                    readonly property bool messages: JournalController.journalMode === JournalService.Messages
                    width: ListView.view.width
                    entry: journalEntry.item
                    selected: !!entry && (messages
                              ? !!WhatsappController.selectedEntry.item
                                && WhatsappController.selectedEntry.item.name === entry.name
                              : !!JournalController.selectedEntry.item
                                && JournalController.selectedEntry.item.name === entry.name)
                    onClicked: {
                        if (messages)
                            WhatsappController.selectEntry(entry.name);
                        else
                            JournalController.selectEntry(entry.name);
                    }
                }
                Label {
                    anchors.centerIn: parent
                    visible: list.count === 0
                    text: journalView.messages ? qsTr("No messages") : qsTr("No calls")
                    color: QuveraTheme.textPlaceholder
                    font.pointSize: QuveraTheme.fontBigger
                }
            }
        }
        Rectangle {
            Layout.fillHeight: journalView.wide
            Layout.fillWidth: !journalView.wide
            Layout.preferredWidth: 1
            Layout.preferredHeight: 1
            color: QuveraTheme.highlightBorder
        }
        Loader {
            objectName: "journalWhatsappDetails"
            active: journalView.messages
            visible: active && (journalView.wide || journalView.hasSelection)
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: journalView.wide ? -1 : journalView.height * 0.7
            sourceComponent: WhatsappDetails {
                useGoBackLogic: false
                onCloseWhatsappDetails: WhatsappController.selectEntry("")
            }
        }
        JournalDetails {
            visible: !journalView.messages && (journalView.wide || !!JournalController.selectedEntry.item)
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: journalView.wide ? -1 : journalView.height * 0.5
            entry: JournalController.selectedEntry.item
        }
    }
}
