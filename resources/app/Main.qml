import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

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
        if (UILoader.userScript !== "") {
            console.log("Loading Script file: " + UILoader.userScript);
            userScriptLoader.source = UILoader.userScript;
        }
    }
}
