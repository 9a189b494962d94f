import QtQuick
import QtQuick.Controls
import net.quvera.pdfFaxJob 1.0

// The countdown of a printed document that sends itself as a fax, with "Abort".
ToastFrame {
    id: toastFrame

    property PDFFaxJob pdfFaxJob: null

    objectName: "sendFaxToast"
    detailsPopupPath: "qvComponents/SendFaxToastPopup.qml"
    text: pdfFaxJob ? qsTr("Automatically send fax %1 to %2 in %3 seconds")
                      .arg(pdfFaxJob.jobId, pdfFaxJob.faxNumber, pdfFaxJob.autoSendTimeout) : ""

    Button {
        objectName: "abortAutoSend"
        text: qsTr("Abort")
        flat: true
        onClicked: if (toastFrame.pdfFaxJob) toastFrame.pdfFaxJob.doAbortAutoSend()
    }
}
