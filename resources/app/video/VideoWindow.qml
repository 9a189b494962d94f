import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Window
import QtWebEngine

// A window with a web view: the video page of a call, or the camera of a door intercom. Made on
// first use by the web-view window controller, which places it, reads its geometry back when it
// closes and decides which page may use the camera, the microphone and the screen.
Window {
    id: window

    // The page's origin ("http://127.0.0.1:<port>"): the only one granted capture devices.
    property string allowedOrigin: ""
    property url pageUrl
    // Asks before closing while video runs.
    property bool confirmClose: false
    property bool closeConfirmed: false
    property string userName: ""
    property string password: ""
    // The door intercom's window keeps the web view's own context menu; the video page's offers
    // "Reload" and the developer tools only in debug mode.
    property bool doorbell: false
    property bool debugMode: false

    signal closeRequested()

    objectName: "videoWindow"
    minimumWidth: 400
    minimumHeight: 628
    visible: true

    onClosing: function (close) {
        if (window.confirmClose && !window.closeConfirmed) {
            close.accepted = false;
            confirm.open();
            return;
        }
        window.closeRequested();
    }

    WebEngineView {
        id: view
        objectName: "webView"
        anchors.fill: parent
        url: window.pageUrl
        settings.playbackRequiresUserGesture: false
        settings.screenCaptureEnabled: true

        onFeaturePermissionRequested: function (securityOrigin, feature) {
            const origin = securityOrigin.toString().replace(/\/$/, "");
            const capture = feature === WebEngineView.MediaAudioCapture
                            || feature === WebEngineView.MediaVideoCapture
                            || feature === WebEngineView.MediaAudioVideoCapture
                            || feature === WebEngineView.DesktopVideoCapture
                            || feature === WebEngineView.DesktopAudioVideoCapture;
            const granted = capture && window.allowedOrigin !== "" && origin === window.allowedOrigin;
            if (!granted)
                console.warn("Refused a web page's request for a device");
            view.grantFeaturePermission(securityOrigin, feature, granted);
        }
        onAuthenticationDialogRequested: function (request) {
            if (window.userName === "" || window.password === "")
                return;
            request.accepted = true;
            request.dialogAccept(window.userName, window.password);
        }
        // A certificate that does not verify is refused, the intercom's too.
        onCertificateError: function (error) {
            console.warn("Refused a page whose certificate does not verify");
            error.rejectCertificate();
        }
        onContextMenuRequested: function (request) {
            if (window.doorbell)
                return;
            request.accepted = true;
            pageMenu.popup();
        }
        // A page that closes itself (the call ended) closes the window.
        onWindowCloseRequested: window.close()
    }

    // The video page's menu: editing, and in debug mode reloading and the developer tools.
    Menu {
        id: pageMenu
        objectName: "pageMenu"

        MenuItem {
            objectName: "copyItem"
            text: qsTr("Copy")
            onTriggered: view.triggerWebAction(WebEngineView.Copy)
        }
        MenuItem {
            objectName: "selectAllItem"
            text: qsTr("Select all")
            onTriggered: view.triggerWebAction(WebEngineView.SelectAll)
        }
        MenuItem {
            objectName: "reloadItem"
            text: qsTr("Reload")
            visible: window.debugMode
            height: visible ? implicitHeight : 0
            onTriggered: view.reload()
        }
        MenuItem {
            objectName: "inspectItem"
            text: qsTr("Developer tools")
            visible: window.debugMode
            height: visible ? implicitHeight : 0
            onTriggered: if (devToolsLoader.item)
                             (devToolsLoader.item as Window).show()
        }
    }

    // The developer tools of the page, in a window of their own; made only in debug mode.
    Loader {
        id: devToolsLoader
        active: window.debugMode && !window.doorbell
        sourceComponent: Window {
            id: devTools
            // The page the tools inspect, set beside the loader.
            property WebEngineView page: null
            objectName: "devToolsWindow"
            width: 900
            height: 640
            title: qsTr("Developer tools")
            WebEngineView {
                anchors.fill: parent
                inspectedView: devTools.page
            }
        }
    }
    Binding { target: devToolsLoader.item; property: "page"; value: view }
    Dialog {
        id: confirm
        objectName: "closeConfirmation"
        anchors.centerIn: parent
        modal: true
        title: qsTr("Close window?")
        standardButtons: Dialog.Yes | Dialog.No

        Label {
            text: qsTr("All running screenshare or video sessions will stop. Continue to Close?")
            wrapMode: Text.WordWrap
            width: Math.min(360, window.width - 80)
        }
        onAccepted: {
            window.closeConfirmed = true;
            window.close();
        }
    }
}
