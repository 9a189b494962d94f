import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The main window. For now it shows the product, the states of the connection and of the store,
// the toasts and the settings.
ApplicationWindow {
    id: window

    readonly property var storeStateNames: ["initial", "failure", "creating", "migrating", "ready"]

    width: 960
    height: 640
    visible: true
    title: "quvera"

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "quvera"
            font.pixelSize: 48
            font.bold: true
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            objectName: "connectionStateLabel"
            text: "Connection: " + (account.isOnline ? "online" : "offline")
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            objectName: "storeStateLabel"
            text: "Store: " + (storeStateNames[account.storeState] || account.storeState)
        }
        Button {
            Layout.alignment: Qt.AlignHCenter
            objectName: "audioSettingsButton"
            text: qsTr("Audio settings")
            visible: account.environment.desktopAudioControllerAvailable
            onClicked: settingsDrawer.open()
        }
    }

    // The settings, opened by the button or at a page's request ("audio").
    Drawer {
        id: settingsDrawer
        objectName: "settingsDrawer"
        edge: Qt.RightEdge
        width: Math.min(window.width * 0.8, 640)
        height: window.height

        Loader {
            anchors.fill: parent
            active: account.environment.desktopAudioControllerAvailable
            source: Qt.resolvedUrl("../mainContent/settings/AudioSettings.qml")
        }
        onClosed: {
            if (account.environment.desktopAudioControllerAvailable && account.calls.rowCount() === 0)
                DesktopAudioController.stopTestingRingtone();
        }
    }

    Connections {
        // Views loaded without the controllers (tests of the loader) have none.
        target: typeof MainFormController !== "undefined" ? MainFormController : null
        ignoreUnknownSignals: true
        function onOpenSettings(section) {
            settingsDrawer.open();
        }
    }

    // The toasts, newest at the bottom.
    Column {
        objectName: "toasts"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 16
        spacing: 8

        Repeater {
            model: ToastController.toasts

            delegate: Loader {
                required property var object

                width: 360
                source: object.qmlPath !== "" ? Qt.resolvedUrl("../" + object.qmlPath)
                                              : Qt.resolvedUrl("../qvComponents/ToastFrame.qml")
                onLoaded: item.toast = object
            }
        }
    }
}
