import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// Enabling a headset integration: a progress state while the support starts, the reason and its
// explanation when it failed (with "Try again" and "Stop and ignore"), and, for an integration
// with settings of its own, those settings once it runs. Without settings the popup closes as
// soon as the support runs.
Popup {
    id: popup

    objectName: "headsetPopup"

    // The integration (of the kind of the popup that shows it: a KuandoBusylight for the
    // Busylight's), and the same as any integration.
    property var headset: null
    readonly property AbstractHeadset integration: headset
    property string reason: ""
    property string explanation: ""
    property string initialState: "enablingInProgress"
    property string currentState: initialState
    // The settings shown once the integration runs; none: the popup closes then.
    property Component doneContent: null
    property string doneText: ""

    // The settings of doneContent were made; the popup hands them what they show.
    signal doneContentLoaded(Item content)

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 20
    width: Math.min(480, parent ? parent.width - 32 : 480)

    // Made by the main form's popup loader, it shows itself.
    Component.onCompleted: {
        if (doneContent && integration && integration.enabled)
            currentState = "enablingIsDone";
        open();
    }
    onClosed: {
        if (DesktopAudioController)
            DesktopAudioController.stopTestingRingtone();
    }

    Connections {
        target: popup.headset
        ignoreUnknownSignals: true
        function onSupportEnabled() {
            if (popup.doneContent)
                popup.currentState = "enablingIsDone";
            else
                popup.close();
        }
        function onEnablingFailed(reason: string, explanation: string) {
            popup.reason = reason;
            popup.explanation = explanation;
            popup.currentState = "enablingFailed";
        }
        function onSupportDisabled() {
            if (popup.doneContent)
                popup.close();
        }
    }

    contentItem: ColumnLayout {
        spacing: 14

        Label {
            objectName: "headsetPopupTitle"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.weight: Font.DemiBold
            font.pixelSize: 16
            color: QuveraTheme.text1
            textFormat: Text.PlainText
            text: popup.currentState === "enablingFailed" ? popup.reason
                  : popup.currentState === "enablingIsDone" ? qsTr("Success") : qsTr("Enabling support")
        }

        // Enabling in progress.
        ProgressBar {
            Layout.fillWidth: true
            visible: popup.currentState === "enablingInProgress"
            indeterminate: true
        }
        Label {
            Layout.fillWidth: true
            visible: popup.currentState === "enablingInProgress"
            wrapMode: Text.Wrap
            color: QuveraTheme.text2
            text: qsTr("Please wait while we're activating the necessary services.")
        }

        // Failed: the integration's own explanation, whose links open in the browser.
        Label {
            objectName: "headsetPopupExplanation"
            Layout.fillWidth: true
            visible: popup.currentState === "enablingFailed" && popup.explanation !== ""
            wrapMode: Text.Wrap
            color: QuveraTheme.text2
            textFormat: Text.StyledText
            text: popup.explanation // qml-text: literal (the integration's own texts)
            onLinkActivated: link => MainFormController.openUrlExternally(link)
        }

        // Done: the integration's settings.
        Label {
            Layout.fillWidth: true
            visible: popup.currentState === "enablingIsDone" && popup.doneText !== ""
            wrapMode: Text.Wrap
            color: QuveraTheme.text2
            text: popup.doneText // qml-text: literal (the popup's own hint)
        }
        Loader {
            Layout.fillWidth: true
            active: popup.currentState === "enablingIsDone" && !!popup.doneContent
            visible: active
            sourceComponent: popup.doneContent
            onLoaded: popup.doneContentLoaded(item as Item)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Item { Layout.fillWidth: true }
            Button {
                objectName: "headsetPopupTryAgain"
                visible: popup.currentState === "enablingFailed"
                text: qsTr("Try again")
                highlighted: true
                onClicked: {
                    popup.currentState = "enablingInProgress";
                    if (popup.integration)
                        popup.integration.doConfigure();
                }
            }
            Button {
                objectName: "headsetPopupIgnore"
                visible: popup.currentState === "enablingFailed"
                text: qsTr("Stop and ignore %1 in future").arg(popup.integration ? popup.integration.vendorName : "") // qml-text: literal (the client's own vendor names)
                onClicked: {
                    if (popup.integration)
                        popup.integration.doIgnore();
                    popup.close();
                }
            }
            Button {
                objectName: "headsetPopupDone"
                visible: popup.currentState === "enablingIsDone"
                text: qsTr("Done")
                highlighted: true
                onClicked: popup.close()
            }
        }
    }
}
