import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.quvera.theme 1.0
import qvComponents
import app
import net.quvera.shell

// The contacts: the PBX's phonebooks (company and private) and the local address book, each on a
// tab of its own; in the mini class, where the roster column is hidden, the roster is the first tab.
Item {
    id: contactsView

    property string title: ""
    property string icon: ""
    // The tab shown first: "roster", "phonebook" or "addressbook"; the phonebooks unless told.
    property string section: "phonebook"
    readonly property bool withRoster: MainFormController.appState === "miniMode"
                                       && typeof RosterController !== "undefined"
    readonly property bool withPhonebook: typeof PhonebookController !== "undefined"
    readonly property bool withAddressBook: typeof DesktopContactController !== "undefined"
    readonly property var tabs: {
        const list = [];
        if (withRoster)
            list.push({ name: "roster", title: qsTr("Contacts") });
        if (withPhonebook)
            list.push({ name: "phonebook", title: qsTr("Phonebook") });
        if (withAddressBook)
            list.push({ name: "addressbook", title: qsTr("Address book") });
        return list;
    }
    readonly property string currentTab: tabs.length > 0 ? tabs[Math.max(0, Math.min(tabBar.currentIndex, tabs.length - 1))].name : ""

    function showTab(name) {
        for (let i = 0; i < tabs.length; ++i) {
            if (tabs[i].name === name) {
                tabBar.currentIndex = i;
                return;
            }
        }
    }

    Component.onCompleted: showTab(section)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabBar
            objectName: "contactsTabs"
            Layout.fillWidth: true
            Repeater {
                model: contactsView.tabs
                PlainTabButton {
                    required property var modelData
                    objectName: modelData.name + "Tab"
                    text: modelData.title // qml-text: literal (the tabs' own titles)
                }
            }
        }

        Loader {
            objectName: "rosterPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: active
            active: contactsView.currentTab === "roster"
            sourceComponent: RosterPane {}
        }
        Loader {
            objectName: "phonebookPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: active
            active: contactsView.currentTab === "phonebook"
            sourceComponent: PhonebookView {}
        }
        Loader {
            objectName: "addressBookPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: active
            active: contactsView.currentTab === "addressbook"
            sourceComponent: AddressBookPage {}
        }
    }
}
