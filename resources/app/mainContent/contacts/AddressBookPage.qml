import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.theme 1.0
import qvComponents
import app
import net.quvera.shell
import net.quvera.contacts

// The local address book: until it is switched on and has its vCard file or folder, its settings;
// then a bar with the location, reading again and the settings, above the book's entries.
Item {
    id: page

    readonly property bool ready: DesktopContactController.controllerEnabled && DesktopContactController.location !== ""

    ScrollView {
        objectName: "addressBookSetup"
        anchors.fill: parent
        anchors.margins: 16
        visible: !page.ready
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 14

            Label {
                Layout.fillWidth: true
                text: qsTr("The address book shows the contacts of vCard files, exported from the address book of "
                           + "this desktop, beside the PBX's phonebooks, and names the callers it knows.")
                wrapMode: Text.WordWrap
                color: QuveraTheme.text2
            }
            AddressBookSettings {
                Layout.fillWidth: true
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: page.ready
        spacing: 0

        RowLayout {
            objectName: "addressBookBar"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            spacing: 8

            MaterialIcon {
                icon: "folder_shared"
                size: 20
                color: QuveraTheme.text2
            }
            Label {
                objectName: "addressBookBarLocation"
                Layout.fillWidth: true
                text: DesktopContactController.location
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: QuveraTheme.text2
            }
            BusyIndicator {
                running: DesktopContactController.importingRunning
                visible: running
                Layout.preferredHeight: 24
                Layout.preferredWidth: 24
            }
            Button {
                objectName: "readAgainButton"
                text: qsTr("Read again")
                enabled: !DesktopContactController.importingRunning
                onClicked: DesktopContactController.refreshContacts(true)
            }
            Button {
                objectName: "addressBookSettingsButton"
                text: qsTr("Settings")
                icon.name: "settings"
                onClicked: MainFormController.openSettings("addressbook")
            }
        }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.ready
            sourceComponent: PhonebookView { onlyBook: "ApplePhonebook" }
        }
    }
}
