import QtQuick
import QtQuick.Controls

// The yardstick's one window: about what the client's main window shows. It prints the lines of
// the client's benchmark script (startup_probe.qml) with the time in milliseconds since the epoch:
// its first frame, and 10 s later that it is idle.
ApplicationWindow {
    id: window

    property bool framed: false

    width: 960
    height: 640
    visible: true
    title: "yardstick"

    Label {
        anchors.centerIn: parent
        text: "yardstick"
        font.pixelSize: 48
    }

    onFrameSwapped: {
        if (framed)
            return;
        framed = true;
        console.info("QVBENCH first-frame " + Date.now());
        idle.start();
    }

    Timer {
        id: idle
        interval: 10000
        onTriggered: console.info("QVBENCH idle " + Date.now())
    }
}
