import QtQuick

// The toast shown while debug mode is on.
ToastFrame {
}
