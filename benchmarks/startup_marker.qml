import QtQuick

// Loaded by the client as its user script once the main view exists: marks the end of start-up.
Item {
    Component.onCompleted: console.info("main view loaded")
}
