import QtQuick
import QtQuick.Controls.Universal
import net.quvera.history
import qvComponents

// The countdown of a printed document that sends itself as a fax, with "Abort".
ToastFrame {
    id: toastFrame

    property PDFFaxJob pdfFaxJob: null

    objectName: "sendFaxToast"
    detailsPopupPath: "qvComponents/SendFaxToastPopup.qml"
    text: pdfFaxJob ? Texts.fill(qsTr("Automatically send fax %1 to %2 in %n second(s)", "", pdfFaxJob.autoSendTimeout),
                                 pdfFaxJob.jobId, pdfFaxJob.faxNumber) : ""

    Button {
        objectName: "abortAutoSend"
        text: qsTr("Abort")
        flat: true
        onClicked: if (toastFrame.pdfFaxJob) toastFrame.pdfFaxJob.doAbortAutoSend()
    }
}
