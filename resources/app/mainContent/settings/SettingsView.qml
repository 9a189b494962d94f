import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../qvComponents"

// The settings: the general settings of the client controller, the theme and the keyboard
// shortcuts. Later settings pages add their section to `sections`.
Item {
    id: settings

    property string title: ""
    property string icon: ""
    readonly property var sections: [
        { title: qsTr("General"), file: "GeneralSettings.qml" },
        { title: qsTr("Appearance"), file: "AppearanceSettings.qml" },
        { title: qsTr("Keyboard shortcuts"), file: "ShortcutSettings.qml" }
    ]

    Component.onCompleted: MainFormController.settingsLoaded = true
    Component.onDestruction: MainFormController.settingsLoaded = false

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: sectionList
            objectName: "settingsSections"
            Layout.preferredWidth: 200
            Layout.fillHeight: true
            model: settings.sections
            currentIndex: 0
            delegate: ItemDelegate {
                required property var modelData
                required property int index
                width: sectionList.width
                text: modelData.title
                highlighted: ListView.isCurrentItem
                onClicked: sectionList.currentIndex = index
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

            Loader {
                objectName: "settingsSection"
                width: Math.min(parent.width - 32, MainFormController.settingsBoxWidth)
                x: 16
                y: 16
                source: settings.sections[sectionList.currentIndex].file
            }
        }
    }
}
