import QtQuick
import QtQuick.Controls

// The never shown root window: opens the real main window and, when asked, the user script.
ApplicationWindow {
    id: root

    property var mainForm: null

    objectName: UILoader.mainWindowObjectName
    visible: false

    Loader {
        id: userScriptLoader
    }

    Component.onCompleted: {
        mainForm = UILoader.openWindow("view/MainForm.qml");
        if (UserScript !== "") {
            console.log("Loading Script file: " + UserScript);
            userScriptLoader.source = UserScript;
        }
    }
}
