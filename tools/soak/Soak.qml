import QtQuick
import net.quvera.shell
import net.quvera.chat

// The user script of the demo soak (tools/soak/demo-soak.sh loads it with --script): signs in like
// AutoSignIn.qml and then, until the script ends the client, keeps it busy the way a user would:
// every call that shows is accepted (twice, the second one fails), held, taken back and hung up
// after a while, waiting calls are taken with "Hold and accept" or ended, a call to pick up is
// picked up; between calls it opens and closes the settings pages and the views, and writes to its
// colleagues, texts and files. Each step is logged as "Soak: ...", so that a crash report can be
// put next to the last steps.
Item {
    id: soak

    property bool pressed: false
    property int tick: 0
    property int onlineTicks: 0
    property var callAge: ({})
    readonly property var sections: ["general", "account", "device", "followme", "profiles", "actions",
        "appearance", "shortcuts", "tray", "addressbook", "audio", "video", "headsets", "redirection",
        "pdfwatcher", "notifications", "proxy", "updates", "advanced"]
    readonly property var colleagues: ["users/user-2", "users/user-3", "users/user-4", "users/user-5"]
    readonly property var files: [Qt.resolvedUrl("soak-note.txt"), Qt.resolvedUrl("../../resources/shared/icon/client.png")]

    function step(text) {
        console.info("Soak: " + text);
    }

    function callItem(proxy) {
        return proxy && proxy.item ? proxy.item : null;
    }

    // Accepted as soon as it rings, and once more at once: the second accept finds the call taken
    // (or gone) and fails. Held after a few seconds, taken back, hung up a little later.
    function handleCall(call, waiting) {
        const key = String(call.id);
        const age = (callAge[key] || 0) + 1;
        callAge[key] = age;
        if (call.state === 1 && age === 2) {
            if (waiting && tick % 2 === 0) {
                step("hold and accept the waiting call " + key);
                CurrentAccount.calls.hangupAndAcceptPhonecallById(call.id);
            } else {
                step("accept call " + key + " (" + call.callDisplayName + ")");
                call.doAccept();
                call.doAccept();
            }
        } else if (call.state === 0 && age === 12) {
            step("hold call " + key);
            call.doHold();
        } else if (call.state === 2 && age === 16) {
            step("take back call " + key);
            call.doUnhold();
        } else if (age === 24) {
            step("hang up call " + key);
            call.doHangup();
        } else if (age === 40) {
            step("hang up all calls");
            CurrentAccount.calls.hangupAllCalls();
        }
    }

    function pickUp() {
        const entry = CurrentAccount.pickups.pickupEntryForEventId("pickup-1");
        const item = entry && entry.item ? entry.item : null;
        if (item && item.target && item.target.item && onlineTicks % 20 === 10) {
            step("pick up the call at " + item.target.item.name);
            item.target.item.doPickupCall();
        }
    }

    function busyWork() {
        const n = onlineTicks;
        switch (n % 12) {
        case 0: {
            const section = sections[Math.floor(n / 12) % sections.length];
            step("open settings " + section);
            MainFormController.openSettings(section);
            break;
        }
        case 3:
            step("close settings");
            MainFormController.closeSettings();
            break;
        case 5: {
            const colleague = colleagues[Math.floor(n / 12) % colleagues.length];
            step("open the chat with " + colleague);
            ChatController.openConversation(colleague);
            break;
        }
        case 7:
            if (CurrentAccount.conversation.participantName !== "") {
                step("write to " + CurrentAccount.conversation.participantName);
                CurrentAccount.conversation.sendMessage("Soak text " + n);
            }
            break;
        case 8:
            if (CurrentAccount.conversation.participantName !== "") {
                const file = files[Math.floor(n / 12) % files.length];
                step("send the file " + file);
                if (CurrentAccount.conversation.handleFilePaste([file]))
                    CurrentAccount.conversation.sendMessage("");
            }
            break;
        case 10:
            step("close the chat");
            CurrentAccount.conversation.closeConversation();
            MainFormController.goBack();
            break;
        case 11:
            step("open the main layout");
            MainFormController.openMainLayout("");
            break;
        }
    }

    Timer {
        interval: 500
        repeat: true
        running: true
        onTriggered: {
            soak.tick++;
            const view = LoginController.view;
            const signedOut = CurrentAccount.connectionState === 2 || CurrentAccount.connectionState === 6;
            if (signedOut && (view === "NoCredentials" || view === "AuthInvalid")) {
                if (!soak.pressed) {
                    soak.step("pressing Sign in");
                    soak.pressed = true;
                    LoginController.onNextState();
                }
                return;
            }
            soak.pressed = false;
            if (CurrentAccount.connectionState !== 10)
                return;
            soak.onlineTicks++;
            try {
                const active = soak.callItem(CurrentAccount.calls.activeCall);
                const waiting = soak.callItem(CurrentAccount.calls.waitingCall);
                if (active)
                    soak.handleCall(active, false);
                if (waiting && waiting !== active)
                    soak.handleCall(waiting, true);
                soak.pickUp();
                soak.busyWork();
            } catch (error) {
                soak.step("step failed: " + error);
            }
        }
    }
}
