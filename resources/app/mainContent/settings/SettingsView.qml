import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls
import net.quvera.history

// The settings: the general settings of the client controller, the user's account (PIN, password),
// the selected device, the presence profiles, the theme, the keyboard shortcuts, where the client plays sound the audio
// devices and tones, the video background, the proxy, the version and its updates where the client updates itself, and, when the
// user asks for them, the advanced settings. Later settings pages
// add their section to `sections`; `section` names the one shown first.
Item {
    id: settings

    property string title: ""
    property string icon: ""
    property string section: ""
    readonly property var sections: {
        const list = [
            { name: "general", title: qsTr("General"), file: "GeneralSettings.qml" },
            { name: "account", title: qsTr("Account"), file: "AccountSettings.qml" },
            { name: "device", title: qsTr("Device"), file: "DeviceSettings.qml" },
            { name: "followme", title: qsTr("Follow-me"), file: "FollowMeSettings.qml" },
            { name: "profiles", title: qsTr("Profiles"), file: "ProfileSettings.qml" },
            { name: "actions", title: qsTr("Actions"), file: "ActionSettings.qml" },
            { name: "appearance", title: qsTr("Appearance"), file: "AppearanceSettings.qml" },
            { name: "shortcuts", title: qsTr("Keyboard shortcuts"), file: "ShortcutSettings.qml" }
        ];
        if (CurrentAccount.environment.systemTrayControllerAvailable)
            list.push({ name: "tray", title: qsTr("System tray"), file: "TraySettings.qml" });
        if (CurrentAccount.environment.macContactControllerAvailable)
            list.push({ name: "addressbook", title: qsTr("Address book"), file: "AddressBookSettings.qml" });
        if (CurrentAccount.environment.desktopAudioControllerAvailable)
            list.push({ name: "audio", title: qsTr("Audio"), file: "AudioSettings.qml" });
        if (CurrentAccount.environment.videoAvailable)
            list.push({ name: "video", title: qsTr("Video"), file: "VideoSettings.qml" });
        list.push({ name: "headsets", title: qsTr("Headsets"), file: "HeadsetSettings.qml" });
        list.push({ name: "redirection", title: qsTr("Call redirection"), file: "RedirectionSettings.qml" });
        if (CurrentAccount.hasFaxDevice)
            list.push({ name: "pdfwatcher", title: qsTr("PDF watcher"), file: "PdfWatcherSettings.qml" });
        list.push({ name: "notifications", title: qsTr("Notifications"), file: "NotificationSettings.qml" });
        list.push({ name: "proxy", title: qsTr("Proxy"), file: "ProxySettings.qml" });
        if (CurrentAccount.environment.updateControllerAvailable)
            list.push({ name: "updates", title: qsTr("Updates"), file: "UpdateSettings.qml" });
        if (ClientController.showAdvancedSettings)
            list.push({ name: "advanced", title: qsTr("Advanced"), file: "AdvancedSettings.qml" });
        return list;
    }

    function sectionIndex(name: string): int {
        for (let i = 0; i < sections.length; ++i) {
            if (sections[i].name === name)
                return i;
        }
        return 0;
    }

    Component.onCompleted: sectionList.currentIndex = sectionIndex(section)

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: sectionList
            objectName: "settingsSections"
            // Narrower in a narrow pane, so that the pages keep room for their controls.
            Layout.preferredWidth: Math.round(Math.max(140, Math.min(200, settings.width * 0.28)))
            Layout.fillHeight: true
            // Scrolled, the sections stay below the page's header.
            clip: true
            model: settings.sections
            delegate: ItemDelegate {
                id: sectionItem
                required property var modelData
                required property int index
                width: ListView.view.width
                text: modelData.title // qml-text: literal (the titles of the sections)
                highlighted: ListView.isCurrentItem
                onClicked: ListView.view.currentIndex = index
                // A long title wraps in a narrow list instead of being cut.
                contentItem: Label {
                    text: sectionItem.text // qml-text: literal (the titles of the sections)
                    font: sectionItem.font
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: QuveraTheme.highlightBorder
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            // The page with its margin above and below: the last line of a long page is not cut.
            contentHeight: sectionLoader.implicitHeight + 32

            Loader {
                id: sectionLoader
                objectName: "settingsSection"
                // As wide as the pane allows up to a comfortable line length, so that labels and
                // the names in the lists are not cut.
                width: Math.max(0, Math.min(parent.width - 32, Math.max(MainFormController.settingsBoxWidth, 760)))
                x: 16
                y: 16
                source: settings.sections[sectionList.currentIndex].file
            }
            // A page that leads on to another section (the account page to the redirection).
            Connections {
                target: sectionLoader.item
                ignoreUnknownSignals: true
                function onOpenSection(name: string) {
                    sectionList.currentIndex = settings.sectionIndex(name);
                }
            }
        }
    }
}
