import QtQuick

// The toast of an error.
ToastFrame {
}
