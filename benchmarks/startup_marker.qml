import QtQuick

// Loaded by the client as its user script: marks the end of start-up once the main window has
// loaded its top-level pane (the main layout, or the login pane without a session).
Item {
    property bool marked: false

    function mark() {
        if (marked || MainFormController.layout === "")
            return;
        marked = true;
        console.info("main view loaded: " + MainFormController.layout);
    }

    Connections {
        target: MainFormController
        function onLayoutChanged() { mark() }
    }
    Component.onCompleted: mark()
}
