import QtQuick

// A user script for a client that nobody sits at (loaded with --script): once the client shows
// its sign-in without an account, it presses "Sign in"; the fake browser does the rest.
Item {
    property bool pressed: false

    Timer {
        interval: 300
        repeat: true
        running: !parent.pressed
        onTriggered: {
            if (account.connectionState === 2 && LoginController.view === "NoCredentials") {
                console.log("AutoSignIn: pressing Sign in");
                parent.pressed = true;
                LoginController.onNextState();
            }
        }
    }
}
