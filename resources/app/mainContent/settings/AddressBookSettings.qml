import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Dialogs
import QtQuick.Layouts
import net.quvera.shell
import net.quvera.contacts

// The local address book: vCard files exported from the desktop's address book, a file or a
// folder of them, shown as a read-only phonebook and used to name callers. While a reading runs
// the controls wait for it. Leaving the settings brings the phonebooks in line with the choice.
ColumnLayout {
    id: settings

    spacing: 14

    readonly property bool importing: DesktopContactController.importingRunning

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Switch {
            id: enabledSwitch
            objectName: "addressBookEnabled"
            enabled: !settings.importing
            checked: DesktopContactController.controllerEnabled
            onToggled: DesktopContactController.controllerEnabled = checked
        }
        // Beside the switch rather than its own text, so that a narrow page wraps it.
        Label {
            Layout.fillWidth: true
            text: qsTr("Show the address book in the phonebooks")
            wrapMode: Text.WordWrap
            color: QuveraTheme.text1
            TapHandler {
                enabled: enabledSwitch.enabled
                onTapped: enabledSwitch.toggle(), enabledSwitch.toggled()
            }
        }
    }
    Label {
        objectName: "addressBookBlocked"
        Layout.fillWidth: true
        visible: settings.importing
        text: qsTr("Address book settings are blocked while importing is in progress")
        wrapMode: Text.WordWrap
        color: QuveraTheme.highlightRed
    }

    Label {
        text: qsTr("vCard file or folder")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        objectName: "addressBookLocation"
        Layout.fillWidth: true
        text: DesktopContactController.location !== "" ? DesktopContactController.location
                                                       : qsTr("No address book chosen")
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        color: QuveraTheme.text2
    }
    RowLayout {
        spacing: 8
        Button {
            text: qsTr("Choose file")
            enabled: !settings.importing
            onClicked: fileDialog.open()
        }
        Button {
            text: qsTr("Choose folder")
            enabled: !settings.importing
            onClicked: folderDialog.open()
        }
        BusyIndicator {
            running: DesktopContactController.importingRunning
            visible: running
            Layout.preferredHeight: 24
            Layout.preferredWidth: 24
        }
    }
    Button {
        objectName: "addressBookRefresh"
        text: qsTr("Read again")
        enabled: DesktopContactController.controllerEnabled && !DesktopContactController.importingRunning
        onClicked: DesktopContactController.refreshContacts(true)
    }

    FileDialog {
        id: fileDialog
        title: qsTr("Choose a vCard file")
        nameFilters: [qsTr("vCard files (*.vcf *.vcard)"), qsTr("All files (*)")]
        onAccepted: DesktopContactController.location = selectedFile
    }
    FolderDialog {
        id: folderDialog
        title: qsTr("Choose a folder of vCard files")
        onAccepted: DesktopContactController.location = selectedFolder
    }
}
