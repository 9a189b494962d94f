import QtQuick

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
            const signedOut = account.connectionState === 2 || account.connectionState === 6;
            if (!script.pressed && signedOut && (view === "NoCredentials" || view === "AuthInvalid")) {
                console.log("YealinkHeadset: pressing Sign in");
                script.pressed = true;
                LoginController.onNextState();
                return;
            }
            if (account.connectionState !== 10 || !account.devices.selectedDevice.item)
                return;
            if (account.devices.selectedDeviceName !== "softphone") {
                account.devices.selectedDeviceName = "softphone";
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
