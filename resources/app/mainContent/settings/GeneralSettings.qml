import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Dialogs
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.settings
import net.quvera.calls
import net.quvera.contacts

// The client controller's settings: language, download folder and two display preferences; the
// contact list's order and style; when the user counts as away.
ColumnLayout {
    spacing: 14

    Label {
        text: qsTr("Language")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    PlainComboBox {
        objectName: "languageBox"
        Layout.fillWidth: true
        // Only the languages whose translation is complete, each named in itself.
        model: ClientController.languages
        textRole: "name"
        valueRole: "code"
        Component.onCompleted: currentIndex = indexOfValue(ClientController.currentLanguage)
        onActivated: ClientController.currentLanguage = currentValue
    }

    Label {
        text: qsTr("Download folder")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        objectName: "downloadFolder"
        Layout.fillWidth: true
        text: ClientController.downloadFolder !== "" ? ClientController.displayDownloadFolder
                                                     : qsTr("Download folder not set!")
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        color: ClientController.downloadFolder !== "" ? QuveraTheme.text2 : QuveraTheme.highlightRed
    }
    // The buttons wrap where the page is narrow.
    Flow {
        Layout.fillWidth: true
        spacing: 10

        Button {
            objectName: "chooseDownloadFolder"
            text: qsTr("Choose download folder…")
            onClicked: downloadFolderDialog.open()
        }
        Button {
            text: qsTr("Open download folder")
            enabled: ClientController.downloadFolder !== ""
            onClicked: Qt.openUrlExternally(ClientController.downloadFolder)
        }
    }
    FolderDialog {
        id: downloadFolderDialog
        title: qsTr("Download folder")
        currentFolder: ClientController.downloadFolder
        onAccepted: ClientController.downloadFolder = String(selectedFolder)
    }

    Label {
        text: qsTr("Contact list")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        PlainComboBox {
            objectName: "rosterSortSetting"
            Layout.fillWidth: true
            model: [qsTr("by name"), qsTr("by extension"), qsTr("by recent")]
            currentIndex: RosterController.sortTypeIndex
            onActivated: (index) => RosterController.sortTypeIndex = index
        }
        PlainComboBox {
            objectName: "rosterStyleSetting"
            Layout.fillWidth: true
            model: [qsTr("Details"), qsTr("List view")]
            currentIndex: RosterController.showDetails ? 0 : 1
            onActivated: (index) => RosterController.showDetails = index === 0
        }
    }

    Label {
        text: qsTr("Away after")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    PlainComboBox {
        objectName: "autoAwayTimeout"
        Layout.fillWidth: true
        readonly property var minutes: [1, 5, 10, 15]
        model: minutes.map(m => qsTr("%n minute(s) without input", "", m))
        currentIndex: Math.max(0, minutes.indexOf(AutoAwayController.timeout))
        onActivated: (index) => AutoAwayController.timeout = minutes[index]
    }
    Label {
        objectName: "autoAwayUnavailable"
        Layout.fillWidth: true
        visible: !AutoAwayController.idleTimeAvailable
        text: qsTr("This desktop does not tell the client when you were last active: you are shown away only while the screen is locked.")
        wrapMode: Text.WordWrap
        color: QuveraTheme.text2
    }

    Switch {
        objectName: "showAdvancedSettings"
        text: qsTr("Show advanced settings")
        checked: ClientController.showAdvancedSettings
        onToggled: ClientController.showAdvancedSettings = checked
    }
    Switch {
        objectName: "scrollInertiaReduced"
        text: qsTr("Reduce scroll inertia")
        checked: ClientController.scrollInertiaReduced
        onToggled: ClientController.scrollInertiaReduced = checked
    }
    Button {
        text: qsTr("Send feedback")
        onClicked: MainFormController.openUrlExternally(ClientController.createFeedbackUrl())
    }
}
