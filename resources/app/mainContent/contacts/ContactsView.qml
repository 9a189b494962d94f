import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.theme 1.0
import qvComponents
import app
import net.quvera.shell
import net.quvera.contacts

// The contacts: the PBX's phonebooks (company and private) and the local address book, each on a
// tab of its own; in the mini class, where the roster column is hidden, the roster is the first tab.
Item {
    id: contactsView

    property string title: ""
    property string icon: ""
    // The tab shown first: "roster", "phonebook" or "addressbook"; the phonebooks unless told.
    property string section: "phonebook"
    readonly property bool withRoster: MainFormController.appState === "miniMode"
    // The tabs by their names.
    readonly property list<string> tabs: withRoster ? ["roster", "phonebook", "addressbook"]
                                                    : ["phonebook", "addressbook"]
    readonly property string currentTab: tabs[Math.max(0, Math.min(tabBar.currentIndex, tabs.length - 1))]

    function showTab(name: string) {
        for (let i = 0; i < tabs.length; ++i) {
            if (tabs[i] === name) {
                tabBar.currentIndex = i;
                return;
            }
        }
    }

    // The pages wait for the first tab chosen, so that no other page is made on the way.
    property bool tabChosen: false

    Component.onCompleted: {
        showTab(section);
        tabChosen = true;
    }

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
                    required property string modelData
                    objectName: modelData + "Tab"
                    text: modelData === "roster" ? qsTr("Contacts")
                                                 : (modelData === "phonebook" ? qsTr("Phonebook") : qsTr("Address book"))
                }
            }
        }

        Loader {
            objectName: "rosterPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: active
            active: contactsView.tabChosen && contactsView.currentTab === "roster"
            sourceComponent: RosterPane {}
        }
        Loader {
            objectName: "phonebookPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: active
            active: contactsView.tabChosen && contactsView.currentTab === "phonebook"
            sourceComponent: PhonebookView {}
        }
        Loader {
            objectName: "addressBookPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: active
            active: contactsView.tabChosen && contactsView.currentTab === "addressbook"
            sourceComponent: AddressBookPage {}
        }
    }
}
