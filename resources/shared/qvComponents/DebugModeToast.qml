import QtQuick
import QtQuick.Controls.Universal
import net.quvera.settings
import net.quvera.calls

// The toast shown while debug mode is on; it goes when debug mode ends. Its button packs the
// support information into the download folder.
ToastFrame {
    closable: false

    Button {
        objectName: "createSupportInformation"
        text: qsTr("Create support information")
        visible: ClientController.downloadFolder !== ""
        enabled: visible && !SupportInformationController.busy
        onClicked: SupportInformationController.createSupportInformation(ClientController.downloadFolder)
    }
}
