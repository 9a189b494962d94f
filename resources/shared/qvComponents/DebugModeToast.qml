import QtQuick
import QtQuick.Controls

// The toast shown while debug mode is on; it goes when debug mode ends. Its button packs the
// support information into the download folder.
ToastFrame {
    closable: false

    Button {
        objectName: "createSupportInformation"
        text: qsTr("Create support information")
        visible: typeof SupportInformationController !== "undefined" && ClientController.downloadFolder !== ""
        enabled: visible && !SupportInformationController.busy
        onClicked: SupportInformationController.createSupportInformation(ClientController.downloadFolder)
    }
}
