import QtQuick

// The toast of a success, an information or a warning: it removes itself after its interval,
// or shows a close button when it stays.
ToastFrame {
    id: toastView

    Timer {
        interval: toastView.item ? Math.max(0, toastView.item.interval) : 0
        running: !!toastView.item && toastView.item.interval !== -1
        onTriggered: toastView.close()
    }
}
