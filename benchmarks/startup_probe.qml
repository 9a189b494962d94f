import QtQuick
import net.quvera.shell

// The start-up benchmark's user script, loaded by the client with --script. It reads only what the
// views can see (the main form, MainFormController.layout, the account's connection state) and
// prints one line per step, each with the time in milliseconds since the epoch:
//   QVBENCH script <ms>          the script has started (the main form is made)
//   QVBENCH online <ms>          the account is online (synchronising or synchronised)
//   QVBENCH renderer <api>       at the first frame, just before its line: the main window's
//                                QSGRendererInterface graphics API
//   QVBENCH first-frame <ms>     the main window's first frame once the main layout is shown with its
//                                parts (the roster pane and the first view) and the account is online
//   QVBENCH synced <ms>          the first synchronisation is complete
//   QVBENCH idle <ms> ...        10 s after that, with the frame timer's figures (below)
//   QVBENCH late <ms> <delay>    a turn of the event loop that kept the frame timer over 50 ms
// The frame timer runs from the script's start (just after the main form is made) to the idle line:
// a 16 ms timer on the GUI thread whose triggers come late by what the event loop did meanwhile
// ("longest-turn": the largest delay, "turns-over-50ms": how many exceeded 50 ms), and four times a
// second a frame asked of the main window ("longest-frame-wait": the longest time until it came).
Item {
    id: probe

    // The main form, which the application's hidden root window opens before it loads this script.
    readonly property var window: typeof root !== "undefined" && root.mainForm ? root.mainForm : null
    readonly property bool mainShown: MainFormController.layout === "MainLayout" && window !== null
                                      && window.layoutItem !== null && window.layoutItem.partsReady === true
    readonly property bool online: CurrentAccount.isOnline
    property bool frameDue: false
    property bool firstFrameDone: false
    property bool syncedDone: false
    property bool onlineDone: false
    property bool idleDone: false

    // The frame timer.
    property double lastTick: 0
    property double longestTurn: 0
    property int turnsOver50: 0
    property int ticks: 0
    property double frameAsked: 0
    property double longestFrameWait: 0
    property int framesAsked: 0

    function say(line) {
        console.info("QVBENCH " + line);
    }

    function check() {
        if (online && !onlineDone) {
            onlineDone = true;
            say("online " + Date.now());
        }
        if (mainShown && online && !firstFrameDone && !frameDue && window) {
            frameDue = true;
            window.requestUpdate();
        }
        if (CurrentAccount.connectionState === 10 && !syncedDone) {
            syncedDone = true;
            say("synced " + Date.now());
            idleTimer.start();
        }
    }

    onMainShownChanged: check()
    onOnlineChanged: check()
    Connections {
        target: CurrentAccount
        function onConnectionStateChanged() { probe.check() }
    }

    Connections {
        target: probe.window
        function onFrameSwapped() {
            const now = Date.now();
            if (probe.frameDue && !probe.firstFrameDone) {
                probe.firstFrameDone = true;
                probe.say("renderer " + rendererInfo.api);
                probe.say("first-frame " + now);
            }
            if (probe.frameAsked > 0) {
                probe.longestFrameWait = Math.max(probe.longestFrameWait, now - probe.frameAsked);
                probe.frameAsked = 0;
            }
        }
    }

    // In the main window, for the graphics API it draws with.
    Item {
        id: rendererInfo
        readonly property int api: GraphicsInfo.api
        parent: probe.window ? probe.window.contentItem : null
        visible: false
    }

    Timer {
        interval: 16
        repeat: true
        running: !probe.idleDone
        triggeredOnStart: true
        onTriggered: {
            const now = Date.now();
            if (probe.lastTick > 0) {
                const late = now - probe.lastTick - interval;
                probe.longestTurn = Math.max(probe.longestTurn, late);
                if (late > 50) {
                    probe.turnsOver50 += 1;
                    probe.say("late " + now + " " + Math.round(late));
                }
            }
            probe.lastTick = now;
            probe.ticks += 1;
            // A frame asked four times a second; one that does not come in time keeps its start.
            if (probe.window && probe.ticks % 15 === 0 && probe.frameAsked === 0) {
                probe.frameAsked = now;
                probe.framesAsked += 1;
                probe.window.requestUpdate();
            }
        }
    }

    Timer {
        id: idleTimer
        interval: 10000
        onTriggered: {
            probe.idleDone = true;
            probe.say("idle " + Date.now() + " longest-turn " + Math.round(probe.longestTurn)
                + " turns-over-50ms " + probe.turnsOver50 + " longest-frame-wait "
                + Math.round(probe.longestFrameWait) + " frames-asked " + probe.framesAsked);
        }
    }

    // Without a stored sign-in (or after the PBX refused it) it presses "Sign in" once, as
    // tools/pbx-simulator/fake-browser/AutoSignIn.qml does; the fake browser does the rest.
    property bool signInPressed: false
    Timer {
        interval: 300
        repeat: true
        running: !probe.signInPressed && !probe.onlineDone
        onTriggered: {
            const signedOut = CurrentAccount.connectionState === 2 || CurrentAccount.connectionState === 6;
            const view = LoginController.view;
            if (signedOut && (view === "NoCredentials" || view === "AuthInvalid")) {
                probe.signInPressed = true;
                probe.say("signing-in " + Date.now());
                LoginController.onNextState();
            }
        }
    }

    Component.onCompleted: {
        say("script " + Date.now());
        if (!window)
            say("error: the main form is not reachable from the user script");
        check();
    }
}
