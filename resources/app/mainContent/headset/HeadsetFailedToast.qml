import QtQuick
import qvComponents

// Enabling an integration failed: the reason, and the choice to configure it again or to ignore
// the vendor from now on.
ToastFrame {
    id: frame

    // From the toast's options: the integration.
    property var headset: null

    HeadsetToastButtons {
        headset: frame.headset
        tag: frame.item ? frame.item.tag : ""
        failed: true
    }
}
