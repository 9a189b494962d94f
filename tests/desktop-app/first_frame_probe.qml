import QtQuick
import net.quvera.shell

// Loaded by the client with --script: at the main window's first frame it prints whether the
// account was online then and its connection state (data::Account::ConnectionStateEnum).
Item {
    id: probe

    readonly property var window: typeof root !== "undefined" && root.mainForm ? root.mainForm : null
    property bool done: false

    Connections {
        target: probe.window
        function onFrameSwapped() {
            if (probe.done)
                return;
            probe.done = true;
            console.info("FIRSTFRAME online " + CurrentAccount.isOnline + " state " + CurrentAccount.connectionState);
        }
    }
}
