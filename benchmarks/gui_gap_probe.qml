import QtQuick
import net.quvera.shell

// Loaded by the client as its user script (--script): signs in like the fake browser's auto
// sign-in and measures the GUI thread's freezes from start through online and sync. A 16 ms timer
// notes the longest gap between two of its triggers in each phase (until online, then while the
// client catches up, then five seconds after) and prints each phase's longest gap when it ends:
//   gui-gap: <phase> longest <ms> ms over <s> s
Item {
    id: probe

    property bool pressed: false
    property string phase: "start"
    property double last: Date.now()
    property double phaseStart: Date.now()
    property double longest: 0
    property double settledAt: 0

    function endPhase(next) {
        console.info("gui-gap: " + phase + " longest " + longest.toFixed(0) + " ms over "
            + ((Date.now() - phaseStart) / 1000).toFixed(1) + " s");
        phase = next;
        phaseStart = Date.now();
        longest = 0;
    }

    Timer {
        interval: 16
        repeat: true
        running: probe.phase !== "done"
        onTriggered: {
            const now = Date.now();
            probe.longest = Math.max(probe.longest, now - probe.last);
            probe.last = now;
            const online = CurrentAccount.connectionState === 10;
            if (probe.phase === "start" && CurrentAccount.connectionState === 9)
                probe.endPhase("sync");
            else if ((probe.phase === "start" || probe.phase === "sync") && online && CurrentAccount.syncPercentage >= 100) {
                probe.endPhase("after");
                probe.settledAt = now;
            } else if (probe.phase === "after" && now - probe.settledAt > 5000) {
                probe.endPhase("done");
            }
        }
    }

    Timer {
        interval: 300
        repeat: true
        running: !probe.pressed
        onTriggered: {
            const signedOut = CurrentAccount.connectionState === 2 || CurrentAccount.connectionState === 6;
            const view = LoginController.view;
            if (signedOut && (view === "NoCredentials" || view === "AuthInvalid")) {
                console.info("gui-gap: pressing Sign in");
                probe.pressed = true;
                LoginController.onNextState();
            }
        }
    }
}
