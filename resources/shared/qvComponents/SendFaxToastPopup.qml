import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import net.quvera.history
import net.quvera.shell
import qvComponents

// The details of a printed document's countdown: the same text and "Abort". It closes itself once
// the job has gone.
Popup {
    id: popup

    // The toast as a value.
    property toastQmlProxy toast
    property PDFFaxJob pdfFaxJob: null

    objectName: "sendFaxToastPopup"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 420
    modal: true
    padding: 20
    Component.onCompleted: open()
    onPdfFaxJobChanged: if (!pdfFaxJob) popup.close()

    function abortAutoSend() {
        const job = popup.pdfFaxJob;
        popup.close();
        if (job)
            job.doAbortAutoSend();
    }

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        Label {
            objectName: "sendFaxToastPopupText"
            Layout.fillWidth: true
            text: popup.pdfFaxJob ? Texts.fill(qsTr("Automatically send fax %1 to %2 in %n second(s)", "",
                                                    popup.pdfFaxJob.autoSendTimeout),
                                               popup.pdfFaxJob.jobId, popup.pdfFaxJob.faxNumber) : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: QuveraTheme.text1
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                text: qsTr("Close")
                flat: true
                onClicked: popup.close()
            }
            Button {
                objectName: "abortAutoSendPopup"
                highlighted: true
                text: qsTr("Abort")
                onClicked: popup.abortAutoSend()
            }
        }
    }
}
