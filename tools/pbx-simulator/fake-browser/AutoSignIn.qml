import QtQuick
import net.quvera.shell

// A user script for a client that nobody sits at (loaded with --script): once the client shows
// its sign-in, without an account or after the PBX refused the stored one, it presses "Sign in";
// the fake browser does the rest.
Item {
    property bool pressed: false

    Timer {
        interval: 300
        repeat: true
        running: !parent.pressed
        onTriggered: {
            const signedOut = CurrentAccount.connectionState === 2 || CurrentAccount.connectionState === 6;
            const view = LoginController.view;
            if (signedOut && (view === "NoCredentials" || view === "AuthInvalid")) {
                console.log("AutoSignIn: pressing Sign in");
                parent.pressed = true;
                LoginController.onNextState();
            }
        }
    }
}
