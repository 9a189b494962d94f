import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Dialogs
import QtQuick.Layouts
import net.quvera.shell
import net.quvera.settings
import net.quvera.calls

// The advanced settings: the softphone's HD audio, the remote-desktop mode, the graphics backend of
// the next start and the support information, a zip file for the support team written to the
// download folder (or to a folder the user chooses when none is set).
ColumnLayout {
    spacing: 10

    // A switch whose long text wraps in a narrow column instead of being cut.
    component WrappingSwitch: Switch {
        id: control
        Layout.fillWidth: true
        contentItem: Label {
            leftPadding: control.indicator.width + control.spacing
            text: control.text // qml-text: literal (the switch's own text)
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }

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
        text: qsTr("Remote desktop")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    WrappingSwitch {
        objectName: "rdpModeSwitch"
        text: qsTr("Remote desktop mode (no video on this computer)")
        checked: CurrentAccount.environment.isRdpMode
        onToggled: CurrentAccount.environment.isRdpMode = checked
    }

    Label {
        visible: CurrentAccount.environment.rendererControllerAvailable
        text: qsTr("Renderer mode")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    ComboBox {
        id: rendererBox
        objectName: "rendererModeBox"
        // The modes by their values; those that cannot start on this computer are not offered.
        readonly property var entries: [
            { "text": qsTr("Auto"), "mode": 0, "offered": true },
            { "text": qsTr("Software"), "mode": 1, "offered": true },
            { "text": qsTr("OpenGL"), "mode": 4, "offered": RendererController.openGLAvailable },
            { "text": qsTr("OpenGLSoftware"), "mode": 5, "offered": RendererController.openGLAvailable },
            { "text": qsTr("Vulkan"), "mode": 6, "offered": RendererController.vulkanAvailable },
            { "text": qsTr("Vulkan Software"), "mode": 7, "offered": RendererController.vulkanAvailable }
        ]
        readonly property var offered: entries.filter(entry => entry.offered)
        readonly property var modes: offered.map(entry => entry.mode)
        // The mode chosen for the next start; until then the one in effect.
        property int chosen: RendererController.rendererMode
        visible: CurrentAccount.environment.rendererControllerAvailable
        enabled: !RendererController.envIsSet
        implicitWidth: 220
        model: offered.map(entry => entry.text) // qml-text: literal (the translated entries above)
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
        visible: CurrentAccount.environment.rendererControllerAvailable && !RendererController.envIsSet
        text: qsTr("Takes effect at the next start")
    }
    Label {
        objectName: "rendererModeEnvHint"
        Layout.fillWidth: true
        visible: CurrentAccount.environment.rendererControllerAvailable && RendererController.envIsSet
        wrapMode: Text.WordWrap
        color: QuveraTheme.highlightRed
        text: qsTr("Mode is set using QV_RENDERER_MODE environment variable. Please remove it to be able to change mode from dropdown")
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
