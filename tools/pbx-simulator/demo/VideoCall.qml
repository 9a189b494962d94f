import QtQuick
import net.quvera.shell
import net.quvera.calls

// A user script for the demo (loaded with --script): signs in like AutoSignIn.qml, then dials the
// first colleague from the desk phone and, once the call is connected, opens its video window.
Item {
    property bool pressed: false
    property bool dialled: false
    property bool opened: false

    Timer {
        interval: 300
        repeat: true
        running: !parent.opened
        onTriggered: {
            const script = parent;
            const view = LoginController.view;
            const signedOut = CurrentAccount.connectionState === 2 || CurrentAccount.connectionState === 6;
            if (!script.pressed && signedOut && (view === "NoCredentials" || view === "AuthInvalid")) {
                console.log("VideoCall: pressing Sign in");
                script.pressed = true;
                LoginController.onNextState();
                return;
            }
            const device = CurrentAccount.devices.selectedDevice.item;
            if (!script.dialled && CurrentAccount.connectionState === 10 && device) {
                // From the desk phone: the far end answers it a few seconds later.
                if (CurrentAccount.devices.selectedDeviceName !== "desk") {
                    CurrentAccount.devices.selectedDeviceName = "desk";
                    return;
                }
                console.log("VideoCall: dialling 202 from the desk phone");
                script.dialled = true;
                device.dial("202", "");
                return;
            }
            const call = CurrentAccount.calls.activeCall.item;
            if (script.dialled && call && call.state === 0) {
                console.log("VideoCall: opening the video window");
                script.opened = true;
                VideoFormController.requestVidora();
            }
        }
    }
}
