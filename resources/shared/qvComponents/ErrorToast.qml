import QtQuick

// The toast of an error: it stays until it is closed, whatever its interval.
ToastFrame {
    closable: true
}
