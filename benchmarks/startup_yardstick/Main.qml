import QtQuick
import QtQuick.Controls

// The yardstick's one window: about what the client's main window shows.
ApplicationWindow {
    width: 960
    height: 640
    visible: true
    title: "yardstick"

    Label {
        anchors.centerIn: parent
        text: "yardstick"
        font.pixelSize: 48
    }

    Component.onCompleted: console.info("main view loaded")
}
