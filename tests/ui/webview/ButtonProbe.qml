import QtQuick
import net.quvera.contacts

// A user script (--script) for the tests that click the client's own buttons from outside: it
// reports where the named buttons of the main window show, in window coordinates, each time that
// changes ("Probe: videoButton at 512 300", "Probe: videoButton gone"), and when the roster has come
// to know the named entries ("Probe: telephony/doorbell-1 known 900").
Item {
    id: probe

    readonly property var names: ["videoButton", "openVideoButton"]
    readonly property var items: ["telephony/doorbell-1", "users/user-1", "users/user-7"]
    property var reported: ({})

    function find(item, name) {
        if (!item || !item.visible)
            return null;
        if (item.objectName === name && item.width > 0 && item.height > 0)
            return item;
        const children = item.children;
        for (let i = 0; i < children.length; ++i) {
            const found = probe.find(children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    Timer {
        interval: 300
        repeat: true
        running: true
        onTriggered: {
            for (let k = 0; k < probe.items.length; ++k) {
                const entry = RosterController.findItem(probe.items[k]).item;
                // Known by its number once its details have come.
                const known = entry && entry.phoneNumber !== "" ? "known " + entry.phoneNumber : "unknown";
                if (probe.reported[probe.items[k]] !== known) {
                    probe.reported[probe.items[k]] = known;
                    console.info("Probe: " + probe.items[k] + " " + known);
                }
            }
            const root = probe.Window.window;
            const form = root ? root.mainForm : null;
            if (!form || !form.contentItem)
                return;
            for (let i = 0; i < probe.names.length; ++i) {
                const name = probe.names[i];
                const button = probe.find(form.contentItem, name);
                let where = "gone";
                if (button) {
                    const centre = button.mapToItem(null, button.width / 2, button.height / 2);
                    where = "at " + Math.round(centre.x) + " " + Math.round(centre.y);
                }
                if (probe.reported[name] !== where) {
                    probe.reported[name] = where;
                    console.info("Probe: " + name + " " + where);
                }
            }
        }
    }
}
