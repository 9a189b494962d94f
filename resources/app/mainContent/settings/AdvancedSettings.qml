import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts

// The advanced settings: the softphone's HD audio, the graphics backend of the next start and the
// support information, a zip file for the support team written to the download folder (or to a
// folder the user chooses when none is set).
ColumnLayout {
    spacing: 10

    Label {
        text: qsTr("Softphone")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Switch {
        objectName: "hdAudioSwitch"
        text: qsTr("HD audio")
        checked: SoftphoneController.hdAudio
        onToggled: SoftphoneController.hdAudio = checked
    }

    Label {
        visible: account.environment.rendererControllerAvailable
        text: qsTr("Rendering")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    RowLayout {
        visible: account.environment.rendererControllerAvailable
        spacing: 10

        ComboBox {
            id: rendererBox
            objectName: "rendererModeBox"
            // The modes this system offers, by their values.
            readonly property var modes: [0, 1, 4, 5]
            // The mode chosen for the next start; until then the one in effect.
            property int chosen: RendererController.rendererMode
            enabled: !RendererController.envIsSet
            implicitWidth: 220
            model: [qsTr("Automatic"), qsTr("Software"), qsTr("OpenGL"), qsTr("OpenGL (software)")]
            currentIndex: Math.max(0, modes.indexOf(chosen))
            onActivated: index => {
                chosen = modes[index];
                RendererController.rendererMode = chosen;
            }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: QuveraTheme.text2
            text: RendererController.envIsSet ? qsTr("Set by the command line or the environment")
                                              : qsTr("Takes effect at the next start")
        }
    }

    Label {
        text: qsTr("Support")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    RowLayout {
        spacing: 10

        Button {
            objectName: "createSupportInformation"
            text: qsTr("Create support information")
            enabled: !SupportInformationController.busy
            onClicked: {
                if (ClientController.downloadFolder !== "")
                    SupportInformationController.createSupportInformation(ClientController.downloadFolder);
                else
                    supportFolderDialog.open();
            }
        }
        BusyIndicator {
            objectName: "supportInformationBusy"
            visible: SupportInformationController.busy
            running: visible
            implicitWidth: 28
            implicitHeight: 28
        }
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: QuveraTheme.text2
        text: qsTr("A zip file with the log and system information for the support team, without passwords or databases, in the download folder.")
    }

    FolderDialog {
        id: supportFolderDialog
        title: qsTr("Choose a folder for the support information")
        onAccepted: SupportInformationController.createSupportInformation(selectedFolder)
    }
}
