import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.theme 1.0
import qvComponents
import app
import net.quvera.shell
import net.quvera.calls
import net.quvera.chat
import net.quvera.contacts
import net.quvera.history

// The main layout of a signed-in client: the navigation between the main areas, the roster
// column, the view of the main column chosen through the main window controller, with its back
// history, and in the expanded width class the call column.
//
// A view is named by its object name; views[name] gives its file under the views' root, its
// title and its icon. A later view replaces its placeholder entry here.
Item {
    id: mainLayout

    objectName: "MainLayout"

    // The roster pane and the first view are made in the background instead of with the layout:
    // set when the window already shows something else, which the layout replaces.
    property bool partsInBackground: false
    readonly property bool miniMode: MainFormController.appState === "miniMode"
    readonly property bool expandedMode: MainFormController.appState === "expandedMode"
    // The chat views: the first column lists the chats instead of the contacts.
    readonly property bool chatsShown: MainFormController.currentView === "ConversationsView"
    // The view shown, which may name itself (title); the loader knows its item only as an object.
    readonly property var shownView: (shownLoader as Loader).item
    // The roster pane (where the column shows one) and a view are made: the layout is complete.
    readonly property bool partsReady: shownView !== null
                                       && (!rosterPaneLoader.active || rosterPaneLoader.status === Loader.Ready)
    // A view is made in the background by the loader that does not show one, and takes the place of
    // the view shown once it is complete: the main column never stands empty while a view loads.
    property Loader shownLoader: firstViewLoader
    readonly property Loader nextLoader: shownLoader === firstViewLoader ? secondViewLoader : firstViewLoader
    readonly property var views: ({
        "StartView": { file: "mainContent/StartView.qml", title: qsTr("Start"), icon: "home" },
        "RosterView": { file: "mainContent/contacts/ContactsView.qml", title: qsTr("Contacts"), icon: "people" },
        "ConversationsView": { file: "mainContent/chat/ChatsView.qml", title: qsTr("Chats"), icon: "chat" },
        "CallView": { file: "mainContent/call/CallView.qml", title: qsTr("Calls"), icon: "call" },
        "JournalView": { file: "mainContent/journal/JournalView.qml", title: qsTr("History"), icon: "history" },
        "PhonebookView": { file: "mainContent/phonebook/PhonebookView.qml", title: qsTr("Phonebook"), icon: "contacts" },
        "TeamView": { file: "mainContent/team/TeamView.qml", title: qsTr("Teams"), icon: "groups" },
        "SettingsView": { file: "mainContent/settings/SettingsView.qml", title: qsTr("Settings"), icon: "settings" }
    })

    // `properties` go to the view besides its name, title and icon.
    function showView(name, properties) {
        if (name === "")
            name = "StartView";
        // The view shown already stays as it is, with what the user opened in it (a transfer field,
        // the keypad), unless it is asked for with properties of its own or another is on its way.
        const shown = (shownLoader as Loader).item as Item;
        const next = nextLoader as Loader;
        if (!properties && shown && shown.objectName === name && next.status !== Loader.Loading) {
            return;
        }
        const entry = views[name] || { file: "mainContent/PlaceholderView.qml", title: name, icon: "web_asset" };
        // The first view is part of the layout's first frame (unless its parts are made in the
        // background); a later one loads while the one before stays.
        next.asynchronous = shown !== null || partsInBackground;
        next.setSource(Qt.resolvedUrl("../" + entry.file),
                             Object.assign({ "objectName": name, "title": entry.title, "icon": entry.icon },
                                           properties || {}));
        MainFormController.currentView = name;
    }

    // The loader whose view is complete shows it; the other one lets its view go.
    function viewLoaded(loader: Loader) {
        if (loader === shownLoader)
            return;
        const previous = shownLoader as Loader;
        shownLoader = loader;
        previous.source = "";
    }

    // The parts that the first frame with the account online does not wait for may be made: the
    // call column's view and the roster's rows beyond those in sight. Set a quarter of a second
    // after the window has shown the account online, or a second after the layout when the account
    // does not come online. Made before that frame, they would hold back the connection's first
    // steps and the frame; made right after it, their slices shared the turns in which the session's
    // answer and the roster's first parts are handled, and held the next frames back by over 50 ms.
    property bool laterPartsDue: false
    Connections {
        target: mainLayout.Window.window
        enabled: !mainLayout.laterPartsDue
        function onFrameSwapped() {
            if (CurrentAccount.isOnline && !settleTimer.running)
                settleTimer.start();
        }
    }
    Timer {
        id: settleTimer
        interval: 250
        onTriggered: mainLayout.laterPartsDue = true
    }
    Timer {
        interval: 1000
        running: !mainLayout.laterPartsDue
        onTriggered: mainLayout.laterPartsDue = true
    }

    component ViewLoader: Loader {
        anchors.fill: parent
        asynchronous: true
    }

    // A request the window kept while the layout was made: handled as if it came now.
    function replayRequest(handler, args) {
        if (typeof viewRequests[handler] === "function")
            viewRequests[handler](...args);
    }

    Connections {
        id: viewRequests
        target: MainFormController

        function onOpenView(view, payload) { mainLayout.showView(view) }
        function onOpenStart(forceFocus: bool) { mainLayout.showView("StartView", { "focusSearch": forceFocus }) }
        function onOpenSearch(text: string) { mainLayout.showView("StartView", { "focusSearch": true, "searchText": text }) }
        function onOpenJournal() { mainLayout.showView("JournalView") }
        function onOpenJournalDetails(fromJournalDetails: bool) { mainLayout.showView("JournalView") }
        // The history in its messages mode shows the open conversation beside the list.
        function onOpenWhatsappDetails() {
            JournalController.journalMode = 1;
            mainLayout.showView("JournalView");
        }
        function onOpenPhonebook() { mainLayout.showView("PhonebookView") }
        function onOpenTeamView() { mainLayout.showView("TeamView") }
        function onOpenSettings(section: string) { mainLayout.showView("SettingsView", { "section": section }) }
        function onCloseSettings() {
            MainFormController.goBack();
            MainFormController.settingsClosed();
        }
        function onBack() { MainFormController.goBack() }
    }

    GridLayout {
        anchors.fill: parent
        rowSpacing: 0
        columnSpacing: 0
        flow: mainLayout.miniMode ? GridLayout.TopToBottom : GridLayout.LeftToRight

        NavigationBar {
            id: navigation
            Layout.fillHeight: !mainLayout.miniMode
            Layout.fillWidth: mainLayout.miniMode
            Layout.preferredWidth: mainLayout.miniMode ? -1 : QuveraTheme.menubarWidth
            Layout.preferredHeight: mainLayout.miniMode ? QuveraTheme.menubarHeight : -1
            horizontal: mainLayout.miniMode
            currentView: MainFormController.currentView
        }

        // The roster column: always shown next to the main column in the wider classes.
        Rectangle {
            objectName: "rosterColumn"
            visible: !mainLayout.miniMode
            Layout.fillHeight: true
            Layout.preferredWidth: QuveraTheme.columnWidth
            color: QuveraTheme.background2
            onWidthChanged: MainFormController.col1Width = visible ? width : 0

            // The pane is made when the column is first shown (the mini class shows none) and stays,
            // also while the chats are listed, so that its search and position stay too.
            Loader {
                id: rosterPaneLoader
                anchors.fill: parent
                visible: !chatList.active
                active: !mainLayout.miniMode || !!item
                asynchronous: mainLayout.partsInBackground
                source: "../roster/RosterPane.qml"
            }
            Binding {
                target: rosterPaneLoader.item
                property: "rowsAhead"
                value: mainLayout.laterPartsDue
            }
            Loader {
                id: chatList
                objectName: "chatListColumn"
                anchors.fill: parent
                active: mainLayout.chatsShown
                source: "../mainContent/chat/ChatList.qml"
            }
            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: QuveraTheme.highlightBorder
            }
        }

        // The main column: a header with the back button and the current view.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            onWidthChanged: MainFormController.col2Width = width

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                color: QuveraTheme.background1

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 16
                    spacing: 8

                    IconButton {
                        objectName: "backButton"
                        iconName: "arrow_back"
                        enabled: MainFormController.currentView !== "StartView"
                        onClicked: MainFormController.goBack()
                    }
                    Label {
                        Layout.fillWidth: true
                        text: mainLayout.shownView ? mainLayout.shownView.title : ""
                        textFormat: Text.PlainText
                        color: QuveraTheme.text1
                        font.pointSize: QuveraTheme.fontBigger
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    // The device that places the user's calls, where the user always sees it.
                    DeviceChooser {
                        objectName: "headerDeviceChooser"
                        Layout.preferredWidth: Math.min(220, mainLayout.width / 3)
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: QuveraTheme.highlightBorder
                }
            }
            Item {
                objectName: "content"
                Layout.fillWidth: true
                Layout.fillHeight: true

                ViewLoader {
                    id: firstViewLoader
                    visible: mainLayout.shownLoader === firstViewLoader
                    onLoaded: mainLayout.viewLoaded(firstViewLoader)
                }
                ViewLoader {
                    id: secondViewLoader
                    visible: mainLayout.shownLoader === secondViewLoader
                    onLoaded: mainLayout.viewLoaded(secondViewLoader)
                }
            }
        }

        // The call column of the expanded class; the main column takes its room while it shows the
        // calls itself.
        Rectangle {
            objectName: "callColumn"
            visible: mainLayout.expandedMode && MainFormController.currentView !== "CallView"
            Layout.fillHeight: true
            Layout.preferredWidth: QuveraTheme.columnWidth
            color: QuveraTheme.background2

            Rectangle {
                anchors.left: parent.left
                width: 1
                height: parent.height
                color: QuveraTheme.highlightBorder
            }
            // Made in the background once later parts are due (its dial field needs the connection).
            Loader {
                anchors.fill: parent
                active: parent.visible && mainLayout.laterPartsDue
                asynchronous: true
                source: Qt.resolvedUrl("../mainContent/call/CallView.qml")
            }
        }
    }

    // The fax drawer from the right edge and the choice of the document to fax, both made on
    // their first use.
    Loader {
        id: faxDrawer
        objectName: "faxDrawerLoader"
        anchors.fill: parent
        active: false
        sourceComponent: FaxDrawerHost {}
    }
    // The loader's item, as big as the layout.
    component FaxDrawerHost: Item {
        id: drawerHost

        readonly property alias drawer: drawer

        Drawer {
            id: drawer
            objectName: "faxDrawer"
            edge: Qt.RightEdge
            width: Math.min(400, drawerHost.width * 0.9)
            height: drawerHost.height
            onOpened: sendFaxView.focusNumber()

            SendFaxView {
                id: sendFaxView
                anchors.fill: parent
                onCloseRequested: drawer.close()
            }
        }
    }
    // The drawer once made.
    readonly property var faxDrawerHost: faxDrawer.item
    readonly property Drawer faxDrawerItem: faxDrawerHost ? faxDrawerHost.drawer : null
    function openFaxDrawer() {
        faxDrawer.active = true;
        if (faxDrawerItem)
            faxDrawerItem.open();
    }
    Loader {
        id: faxFileDialog
        active: false
        source: "FaxFileDialog.qml"
    }
    Connections {
        target: faxFileDialog.item
        function onChosen() { mainLayout.openFaxDrawer() }
    }
    Connections {
        target: FaxController

        function onOpenFaxDialog() { mainLayout.openFaxDrawer() }
    }
    Connections {
        target: MainFormController

        function onSelectFaxFile(faxNumber: string) {
            if (!CurrentAccount.hasFaxDevice) {
                ToastController.infoQml("MainLayout", qsTr("Can't send fax. No virtual fax device available."),
                                        "NoVirtualFaxAvailable");
                return;
            }
            faxFileDialog.active = true;
            faxFileDialog.item.faxNumber = faxNumber;
            faxFileDialog.item.open();
        }
    }
}
