import QtQuick

// A popup or dialog made when it is first used, in the background, instead of with the view it
// belongs to. use() hands the popup to the given function, at once when it is there, else as soon
// as it is complete; it stays for later uses. Declared with the popup as its component, e.g.
//     PopupLoader { id: editor; sourceComponent: GroupEditor { parent: T.Overlay.overlay } }
//     onClicked: editor.use(popup => popup.create())
Loader {
    id: loader

    property var pending: []

    function use(action) {
        if (item) {
            action(item);
            return;
        }
        pending.push(action);
        active = true;
    }

    visible: false
    active: false
    asynchronous: true

    onLoaded: {
        const actions = pending;
        pending = [];
        for (const action of actions)
            action(item);
    }
}
