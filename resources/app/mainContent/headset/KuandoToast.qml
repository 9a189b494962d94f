import QtQuick
import qvComponents

// A Busylight was plugged in for the first time: configure it, or ignore it from now on.
ToastFrame {
    id: frame

    // From the toast's options: the Busylight integration.
    property var headset: null

    HeadsetToastButtons {
        headset: frame.headset
        tag: frame.item ? frame.item.tag : ""
    }
}
