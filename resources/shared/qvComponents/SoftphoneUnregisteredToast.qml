import QtQuick
import QtQuick.Controls.Universal
import net.quvera.calls

// The toast of a softphone without its SIP registration: the button registers this client again
// ("Reconnect now" after its own registration failed or went, "Answer incoming calls here" when
// another client holds it) and rests for three seconds after a click. A click on the toast opens
// its details.
ToastFrame {
    id: frame

    detailsPopupPath: "qvComponents/SipConnectionLostToastPopup.qml"

    Button {
        id: reconnect
        objectName: "reconnectButton"
        text: SoftphoneController.thisClientRegistered || SoftphoneController.softphoneRegistrationErrorOccured
              ? qsTr("Reconnect now") : qsTr("Answer incoming calls here")
        onClicked: {
            reconnect.enabled = false;
            rest.start();
            SoftphoneController.checkSoftphoneRegistration();
        }
        Timer {
            id: rest
            interval: 3000
            onTriggered: reconnect.enabled = true
        }
    }
}
