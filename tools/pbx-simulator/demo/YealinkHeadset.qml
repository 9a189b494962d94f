import QtQuick
import net.quvera.shell

// A user script for the demo (loaded with --script): signs in like AutoSignIn.qml, chooses the
// softphone as the calling device (the headsets follow its calls) and opens Settings > Headsets,
// where the stand-in Yealink headset of the run command shows.
Item {
    property bool pressed: false
    property bool opened: false
    property int onlineTicks: 0

    Timer {
        interval: 300
        repeat: true
        running: !parent.opened
        onTriggered: {
            const script = parent;
            const view = LoginController.view;
            const signedOut = CurrentAccount.connectionState === 2 || CurrentAccount.connectionState === 6;
            if (!script.pressed && signedOut && (view === "NoCredentials" || view === "AuthInvalid")) {
                console.log("YealinkHeadset: pressing Sign in");
                script.pressed = true;
                LoginController.onNextState();
                return;
            }
            if (CurrentAccount.connectionState !== 10 || !CurrentAccount.devices.selectedDevice.item)
                return;
            if (CurrentAccount.devices.selectedDeviceName !== "softphone") {
                CurrentAccount.devices.selectedDeviceName = "softphone";
                return;
            }
            // The main view settles first: a page opened at once is replaced by the start page.
            if (++script.onlineTicks < 5)
                return;
            console.log("YealinkHeadset: opening Settings > Headsets");
            script.opened = true;
            MainFormController.openSettings("headsets");
        }
    }
}
