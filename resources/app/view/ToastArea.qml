import QtQuick
import "ViewPaths.js" as ViewPaths
import net.quvera.shell

// One toast area: a column of the toasts of one proxy, each drawn by its own component, which
// gets the toast and copies the toast's options onto itself.
Column {
    id: area

    property alias model: repeater.model

    spacing: 6

    Repeater {
        id: repeater

        delegate: Loader {
            id: toastLoader

            required property toastQmlProxy toast

            // The toast's component, with the toast and its options as its properties.
            function load() {
                const item = toast.item;
                if (!item || item.qmlPath === "")
                    return;
                const properties = Object.assign({}, item.options);
                properties.toast = toast;
                setSource(ViewPaths.viewUrl(item.qmlPath), properties);
            }

            // The area's width (the repeater's entries are children of the area).
            width: parent ? parent.width : 0
            Component.onCompleted: load()
        }
    }
}
