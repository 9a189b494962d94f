import QtQuick

// The note that the client runs in a remote-desktop session.
ToastFrame {
    closable: true
}
