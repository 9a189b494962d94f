import QtQuick

// A popup or dialog made when it is first used, in the background, instead of with the view it
// belongs to. use() hands the popup to the given function, at once when it is there, else as soon
// as it is complete; it stays for later uses. Declared with the popup as its component, e.g.
//     PopupLoader { id: editor; sourceComponent: GroupEditor { parent: T.Overlay.overlay } }
//     onClicked: editor.use(popup => popup.create())
Loader {
    id: loader

    property var pending: []

    // Keeps the action (none when the popup has just been made) and, once the popup is there,
    // runs every action kept, in the order they came.
    function use(action: var) {
        if (action)
            pending.push(action);
        if (!item) {
            active = true;
            return;
        }
        const actions = pending;
        pending = [];
        for (let i = 0; i < actions.length; ++i)
            actions[i](item);
    }

    visible: false
    active: false
    asynchronous: true

    onLoaded: use(null)
}
