import QtQuick

// The toast shown while debug mode is on; it goes when debug mode ends.
ToastFrame {
    closable: false
}
