import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.history

// A printed document ready to be sent as a fax; for one that sends itself, the countdown and a
// button that stops it.
Notification {
    id: pdfJob

    property PDFFaxJob pdfFaxJob: null

    title: qsTr("New PDF fax job")
    onClickedOnNotification: MainFormController.showMainForm()

    Connections {
        target: PDFWatcherController
        function onSendingIsDone(jobId: string) {
            if (pdfJob.pdfFaxJob && jobId === pdfJob.pdfFaxJob.jobId)
                pdfJob.close(false);
        }
    }

    Connections {
        target: pdfJob.pdfFaxJob && pdfJob.pdfFaxJob.autoSend ? pdfJob.pdfFaxJob : null
        function onDoAbortAutoSend() { pdfJob.close(false); }
        function onDoSendFile() { pdfJob.close(false); }
    }

    ColumnLayout {
        anchors.fill: parent
        Label {
            objectName: "pdfJobTitle"
            Layout.fillWidth: true
            text: pdfJob.pdfFaxJob ? pdfJob.pdfFaxJob.jobTitle : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: QuveraTheme.text1
        }
        Label {
            Layout.fillWidth: true
            visible: !!pdfJob.pdfFaxJob && pdfJob.pdfFaxJob.autoSend
            text: pdfJob.pdfFaxJob ? qsTr("Automatically send fax to %1 in %n second(s)", "", pdfJob.pdfFaxJob.autoSendTimeout).arg(pdfJob.pdfFaxJob.faxNumber) : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: QuveraTheme.text2
        }
    }

    buttons: [
        NotificationButton {
            objectName: "abortPdfJobButton"
            visible: !!pdfJob.pdfFaxJob && pdfJob.pdfFaxJob.autoSend
            implicitHeight: 40
            text: qsTr("Abort")
            tooltipText: qsTr("Cancel the fax job")
            iconName: "cancel"
            backgroundColor: QuveraTheme.background2
            textColor: QuveraTheme.text1
            onClicked: {
                pdfJob.pdfFaxJob.doAbortAutoSend();
                MainFormController.showMainForm();
            }
        }
    ]

    defaultAction: [
        NotificationButton {
            objectName: "showPdfJobButton"
            anchors.right: parent.right
            width: pdfJob.width / 3 - 10
            text: qsTr("Show")
            tooltipText: qsTr("Show fax job in client")
            backgroundColor: QuveraTheme.highlightBlue1
            textColor: QuveraTheme.text4
            onClicked: {
                MainFormController.showMainForm();
                pdfJob.close(false);
            }
        }
    ]
}
