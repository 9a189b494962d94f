import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.history

// The fax drawer's content: the document waiting as a fax job (its title editable), the upload's
// progress, the fax number typed or keyed in, and "Send the fax" or "Cancel". Sending releases the
// job to the PBX's fax server, cancelling withdraws it; both close the drawer.
Pane {
    id: view

    // Asks the drawer around it to close.
    signal closeRequested()

    readonly property bool hasJob: FaxController.currentFaxJobId !== ""
    readonly property bool uploading: FaxController.uploadProgress >= 0

    function send() {
        if (!sendButton.enabled)
            return;
        FaxController.doSendFax();
        view.closeRequested();
    }
    function focusNumber() {
        numberField.forceActiveFocus();
    }

    objectName: "sendFaxView"
    padding: 16

    background: Rectangle {
        color: QuveraTheme.background1
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            MaterialIcon { icon: "print"; size: 24; color: QuveraTheme.text1 }
            Label {
                Layout.fillWidth: true
                text: qsTr("Send a fax")
                color: QuveraTheme.text1
                font.pointSize: QuveraTheme.fontBigger
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
            }
            IconButton {
                objectName: "closeFaxDrawer"
                iconName: "close"
                onClicked: view.closeRequested()
            }
        }

        // The document: chosen before the drawer opens, or here while no job waits.
        Label {
            text: qsTr("Document")
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
            textFormat: Text.PlainText
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MaterialIcon { icon: "picture_as_pdf"; size: 20; color: QuveraTheme.text2 }
            Label {
                objectName: "faxDocument"
                Layout.fillWidth: true
                text: view.uploading ? qsTr("Uploading…")
                                     : (view.hasJob ? qsTr("Fax job %1").arg(FaxController.currentFaxJobId)
                                                    : qsTr("No document chosen"))
                color: QuveraTheme.text1
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText // qml-text: literal
            }
            Button {
                objectName: "chooseFaxFile"
                visible: !view.hasJob && !view.uploading
                text: qsTr("Choose file…")
                onClicked: MainFormController.selectFaxFile(numberField.text)
            }
        }
        ProgressBar {
            objectName: "faxUploadProgress"
            Layout.fillWidth: true
            visible: view.uploading
            from: 0
            to: 100
            value: Math.max(0, FaxController.uploadProgress)
        }

        Label {
            text: qsTr("Job title")
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
            textFormat: Text.PlainText
        }
        TextField {
            id: titleField
            objectName: "faxJobTitle"
            Layout.fillWidth: true
            text: FaxController.currentFaxJobName
            placeholderText: qsTr("Job title")
            onTextEdited: FaxController.currentFaxJobName = text
        }

        Label {
            text: qsTr("Fax number")
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
            textFormat: Text.PlainText
        }
        TextField {
            id: numberField
            objectName: "faxNumber"
            Layout.fillWidth: true
            text: FaxController.currentFaxJobNumber
            placeholderText: qsTr("Enter fax number")
            placeholderTextColor: QuveraTheme.textPlaceholder
            inputMethodHints: Qt.ImhDialableCharactersOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9+*#() \-]*/ }
            onTextEdited: FaxController.currentFaxJobNumber = text
            onAccepted: view.send()
        }
        // The dial pad.
        GridLayout {
            objectName: "faxDialPad"
            Layout.fillWidth: true
            columns: 3
            rowSpacing: 4
            columnSpacing: 4
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]
                delegate: Button {
                    required property string modelData
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    text: modelData // qml-text: literal
                    focusPolicy: Qt.NoFocus
                    // The field shows the job's number and writes each edit back to it.
                    onClicked: FaxController.currentFaxJobNumber = FaxController.currentFaxJobNumber + modelData
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Button {
                objectName: "cancelFax"
                Layout.fillWidth: true
                text: qsTr("Cancel")
                onClicked: {
                    FaxController.doCancelFaxJob(FaxController.currentFaxJobId);
                    view.closeRequested();
                }
            }
            Button {
                id: sendButton
                objectName: "sendFax"
                Layout.fillWidth: true
                highlighted: true
                text: qsTr("Send the fax")
                enabled: view.hasJob && !view.uploading && numberField.text.trim() !== ""
                onClicked: view.send()
            }
        }
    }
}
