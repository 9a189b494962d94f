import QtQuick
import QtQuick.Dialogs
import net.quvera.calls
import net.quvera.history

// The choice of the document to fax, in a file of its own: the main layout loads it on first use,
// so that its start does not load the dialogs' modules.
FileDialog {
    id: dialog

    property string faxNumber: ""

    title: qsTr("Send a fax")
    nameFilters: [qsTr("PDF files (*.pdf)")]
    currentFolder: ClientController.faxFolder

    signal chosen()

    onAccepted: {
        ClientController.faxFolder = String(currentFolder);
        FaxController.doSendFaxFile(selectedFile, dialog.faxNumber);
        dialog.chosen();
    }
}
