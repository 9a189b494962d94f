import QtQuick
import QtQuick.Controls

// The yardstick's one window: about what the client's main window shows. It prints the lines of
// the client's benchmark script (startup_probe.qml) with the time in milliseconds since the epoch:
// its first frame (after the QSGRendererInterface graphics API it drew with), and 10 s later that it
// is idle.
ApplicationWindow {
    id: window

    property bool framed: false

    width: 960
    height: 640
    visible: true
    title: "yardstick"

    Label {
        id: label
        anchors.centerIn: parent
        text: "yardstick"
        font.pixelSize: 48
    }

    onFrameSwapped: {
        if (framed)
            return;
        framed = true;
        const now = Date.now();
        console.info("QVBENCH renderer " + label.GraphicsInfo.api);
        console.info("QVBENCH first-frame " + now);
        idle.start();
    }

    Timer {
        id: idle
        interval: 10000
        onTriggered: console.info("QVBENCH idle " + Date.now())
    }
}
