import QtQuick
import QtQuick.Controls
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
            view.grantFeaturePermission(securityOrigin, feature,
                                        capture && window.allowedOrigin !== "" && origin === window.allowedOrigin);
        }
        onAuthenticationDialogRequested: function (request) {
            if (window.userName === "" || window.password === "")
                return;
            request.accepted = true;
            request.dialogAccept(window.userName, window.password);
        }
        // A page that closes itself (the call ended) closes the window.
        onWindowCloseRequested: window.close()
    }

    Dialog {
        id: confirm
        objectName: "closeConfirmation"
        anchors.centerIn: parent
        modal: true
        title: qsTr("Close Window?")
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
