import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Dialogs
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls
import net.quvera.history

// The PDF watcher: the folder whose printed documents become faxes, whether their control fields
// are read with Ghostscript so that they send themselves after a countdown, where Ghostscript is
// and how long the countdown runs.
ColumnLayout {
    id: page

    readonly property bool desktop: CurrentAccount.environment.isDesktop

    objectName: "pdfWatcherSettings"
    spacing: 8

    Label {
        text: qsTr("PDF watcher")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    Label {
        Layout.fillWidth: true
        text: qsTr("Any *.pdf file which is placed in this folder will be moved to Send subfolder after it was processed by the client, even if you cancel the fax job.")
        color: QuveraTheme.text2
        font.pointSize: QuveraTheme.fontSmaller
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    Label {
        text: qsTr("Watched folder")
        color: QuveraTheme.text1
        textFormat: Text.PlainText
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label {
            id: watchedFolder
            objectName: "watchedFolder"
            readonly property bool folderSet: page.desktop && PDFWatcherController.watchedFolder !== ""
            Layout.fillWidth: true
            text: folderSet ? PDFWatcherController.displayWatchedFolder() : qsTr("Watched folder not set!")
            color: QuveraTheme.text2
            // A long path keeps its end and shows whole in its tooltip; the notice wraps.
            elide: folderSet ? Text.ElideLeft : Text.ElideNone
            wrapMode: folderSet ? Text.NoWrap : Text.WordWrap
            textFormat: Text.PlainText

            HoverHandler { id: watchedFolderHover }
            PlainToolTip {
                visible: watchedFolderHover.hovered && watchedFolder.truncated
                text: watchedFolder.text
            }
        }
        Button {
            objectName: "changeWatchedFolder"
            enabled: page.desktop
            text: qsTr("Change")
            onClicked: {
                PDFWatcherController.doStopWatcher();
                folderDialog.open();
            }
        }
        IconButton {
            objectName: "clearWatchedFolder"
            enabled: page.desktop && PDFWatcherController.watchedFolder !== ""
            iconName: "close"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Clear watched folder")
            onClicked: PDFWatcherController.watchedFolder = ""
        }
    }

    Switch {
        id: autoSend
        objectName: "autoSendSwitch"
        enabled: page.desktop
        checked: page.desktop && PDFWatcherController.autoSendEnabled
        text: qsTr("Auto sending")
        onToggled: {
            PDFWatcherController.autoSendEnabled = checked;
            if (checked && PDFWatcherController.ghostscriptPath === "")
                PDFWatcherController.scanForGhostscriptInstallation();
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: autoSend.checked
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: qsTr("Fax control fields can be automatically extracted from the auto detected pdf file. To use the control fields, the pdf must contains at least '@@+FAX:(number)@@' to extract the destination number. Additionally the job title can be extracted by setting '@@+TAG:(jobTitle)@@'.")
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Label {
            text: qsTr("Path to ghostscript executable")
            color: QuveraTheme.text1
            textFormat: Text.PlainText
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "ghostscriptPath"
                Layout.fillWidth: true
                text: page.desktop && PDFWatcherController.ghostscriptPath !== "" ? PDFWatcherController.ghostscriptPath
                                                                         : qsTr("Ghostscript path not set!")
                color: QuveraTheme.text2
                elide: Text.ElideLeft
                textFormat: Text.PlainText
            }
            Button {
                text: qsTr("Change")
                onClicked: {
                    PDFWatcherController.doStopWatcher();
                    ghostscriptDialog.open();
                }
            }
            Button {
                objectName: "scanGhostscript"
                visible: page.desktop && PDFWatcherController.ghostscriptPath === ""
                text: qsTr("Scan")
                onClicked: PDFWatcherController.scanForGhostscriptInstallation()
            }
            IconButton {
                enabled: page.desktop && PDFWatcherController.ghostscriptPath !== ""
                iconName: "close"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Clear ghostscript path")
                onClicked: PDFWatcherController.ghostscriptPath = ""
            }
        }
        RowLayout {
            spacing: 8
            Label {
                text: qsTr("Send timeout (secs)")
                color: QuveraTheme.text1
                textFormat: Text.PlainText
            }
            TextField {
                objectName: "sendTimeout"
                Layout.preferredWidth: 120
                text: page.desktop ? String(PDFWatcherController.autoSendTimeout) : ""
                validator: RegularExpressionValidator { regularExpression: PDFWatcherController.timeoutPattern }
                onEditingFinished: if (acceptableInput) PDFWatcherController.autoSendTimeout = parseInt(text)
            }
            Button {
                objectName: "testGhostscript"
                text: qsTr("Test")
                onClicked: PDFWatcherController.testGhostscript()
            }
        }
    }

    FolderDialog {
        id: folderDialog
        title: qsTr("Watched folder")
        currentFolder: page.desktop && PDFWatcherController.watchedFolder !== "" ? PDFWatcherController.watchedFolder
                                                                          : ClientController.faxFolder
        onAccepted: PDFWatcherController.watchedFolder = String(selectedFolder)
        onRejected: PDFWatcherController.startWatcher()
    }
    FileDialog {
        id: ghostscriptDialog
        title: qsTr("Path to ghostscript executable")
        onAccepted: {
            if (String(selectedFile) !== PDFWatcherController.ghostscriptPath)
                PDFWatcherController.ghostscriptPath = String(selectedFile);
            else
                PDFWatcherController.startWatcher();
        }
        onRejected: PDFWatcherController.startWatcher()
    }
}
