import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The details tab of the profile page: name, status colour, status icon (chosen from the icons
// grouped by their sections), "Publish", "Resist triggers" and the time zone of the triggers. Every
// change goes straight into the profile being edited.
ScrollView {
    id: details

    property Profile profile: null
    readonly property StatusColorList colors: ProfileController.statusColors()
    readonly property StatusIconList icons: ProfileController.statusIcons()
    readonly property var zones: ProfileController.timeZoneIds()

    // The icons to choose from, with the profile's own (-1 without a profile).
    component IconList: ListView {
        property int chosenIcon: -1

        signal iconChosen(int icon)
    }

    objectName: "profileDetails"
    contentWidth: availableWidth
    clip: true

    GridLayout {
        width: details.availableWidth
        columns: 2
        columnSpacing: 16
        rowSpacing: 12
        enabled: !!details.profile

        Label {
            text: qsTr("Name")
            color: QuveraTheme.text2
        }
        TextField {
            objectName: "profileDisplayName"
            Layout.fillWidth: true
            Layout.maximumWidth: 420
            text: details.profile ? details.profile.displayName : ""
            placeholderText: qsTr("Name of the profile")
            maximumLength: 64
            onTextEdited: details.profile.displayName = text
        }

        Label {
            text: qsTr("Colour")
            color: QuveraTheme.text2
        }
        ComboBox {
            id: colorBox

            objectName: "profileColor"
            Layout.preferredWidth: 220
            model: details.colors
            textRole: "name"
            valueRole: "colorVal"
            // Row i holds the colour value i + 1.
            currentIndex: details.profile ? details.profile.color - 1 : -1
            onActivated: details.profile.color = currentValue
            contentItem: RowLayout {
                spacing: 8
                Rectangle {
                    Layout.leftMargin: 10
                    width: 16
                    height: 16
                    radius: 8
                    color: details.profile ? ProfileController.getColor(details.profile.color) : "transparent"
                }
                Label {
                    Layout.fillWidth: true
                    text: colorBox.displayText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: QuveraTheme.text1
                }
            }
            delegate: ItemDelegate {
                id: colorChoice

                required property string name
                required property color color
                required property int index

                width: ListView.view ? ListView.view.width : implicitWidth
                // The box's list follows its highlighted entry.
                highlighted: ListView.isCurrentItem
                contentItem: RowLayout {
                    spacing: 8
                    Rectangle {
                        width: 16
                        height: 16
                        radius: 8
                        color: colorChoice.color
                    }
                    Label {
                        Layout.fillWidth: true
                        text: colorChoice.name
                        textFormat: Text.PlainText
                        color: QuveraTheme.text1
                    }
                }
            }
        }

        Label {
            text: qsTr("Icon")
            color: QuveraTheme.text2
        }
        Button {
            id: iconButton

            objectName: "profileIcon"
            Layout.preferredWidth: 220
            onClicked: iconPicker.open()
            contentItem: RowLayout {
                spacing: 8
                MaterialIcon {
                    icon: details.profile ? ProfileController.getIcon(details.profile.icon) : ""
                    color: details.profile ? ProfileController.getColor(details.profile.color) : QuveraTheme.text1
                    size: 20
                }
                Label {
                    Layout.fillWidth: true
                    text: details.profile ? ProfileController.getIconName(details.profile.icon) : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: QuveraTheme.text1
                }
                MaterialIcon {
                    icon: "arrow_drop_down"
                    size: 20
                    color: QuveraTheme.text2
                }
            }

            // The icons grouped by their sections.
            Popup {
                id: iconPicker

                objectName: "iconPicker"
                y: iconButton.height
                width: 280
                height: Math.min(420, details.height)
                // Pushed and shortened to stay inside the window.
                margins: 8
                padding: 4

                IconList {
                    id: iconList

                    chosenIcon: details.profile ? details.profile.icon : -1
                    onIconChosen: icon => {
                        details.profile.icon = icon;
                        iconPicker.close();
                    }

                    objectName: "iconList"
                    anchors.fill: parent
                    clip: true
                    model: details.icons
                    section.property: "iconSection"
                    section.delegate: Label {
                        required property string section

                        width: ListView.view ? ListView.view.width : 0
                        topPadding: 8
                        leftPadding: 8
                        bottomPadding: 4
                        text: section
                        textFormat: Text.PlainText
                        font.weight: Font.DemiBold
                        color: QuveraTheme.text2
                    }
                    ScrollBar.vertical: ScrollBar {}
                    delegate: ItemDelegate {
                        id: iconChoice

                        // The roles by name; the icon itself by its value, an ItemDelegate has an icon of
                        // its own.
                        required property int iconVal
                        required property string iconName
                        // The picker's list (an IconList).
                        readonly property var list: ListView.view

                        objectName: "iconChoice_" + iconVal
                        width: ListView.view ? ListView.view.width : implicitWidth
                        highlighted: list !== null && list.chosenIcon === iconVal
                        onClicked: list.iconChosen(iconChoice.iconVal)
                        contentItem: RowLayout {
                            spacing: 10
                            MaterialIcon {
                                icon: ProfileController.getIcon(iconChoice.iconVal)
                                size: 20
                            }
                            Label {
                                Layout.fillWidth: true
                                text: iconChoice.iconName
                                textFormat: Text.PlainText
                                color: QuveraTheme.text1
                            }
                        }
                    }
                }
            }
        }

        Label {
            text: qsTr("Publish")
            color: QuveraTheme.text2
        }
        Switch {
            id: profilePublishSwitch

            objectName: "profilePublish"
            Layout.fillWidth: true
            text: qsTr("Others see the status icon of this profile")
            checked: details.profile ? details.profile.publishIcon : false
            onToggled: details.profile.publishIcon = checked
            // The text wraps beside the switch in a narrow page.
            contentItem: Label {
                leftPadding: profilePublishSwitch.indicator.width + profilePublishSwitch.spacing
                text: profilePublishSwitch.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                color: QuveraTheme.text2
            }
        }

        Label {
            text: qsTr("Resist triggers")
            color: QuveraTheme.text2
        }
        Switch {
            id: profileResistTriggersSwitch

            objectName: "profileResistTriggers"
            Layout.fillWidth: true
            text: qsTr("Triggers of other profiles do not switch away from this profile")
            checked: details.profile ? details.profile.resistTriggers : false
            onToggled: details.profile.resistTriggers = checked
            // The text wraps beside the switch in a narrow page.
            contentItem: Label {
                leftPadding: profileResistTriggersSwitch.indicator.width + profileResistTriggersSwitch.spacing
                text: profileResistTriggersSwitch.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                color: QuveraTheme.text2
            }
        }

        Label {
            text: qsTr("Time zone")
            color: QuveraTheme.text2
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            PlainComboBox {
                id: zoneBox

                objectName: "profileTimeZone"
                Layout.fillWidth: true
                Layout.maximumWidth: 420
                model: details.zones
                currentIndex: details.profile ? details.zones.indexOf(ProfileController.selectedProfileTimeZoneId()) : -1
                onActivated: ProfileController.setSelectedProfileTimeZone(currentText)
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("The times of the profile's triggers are meant in this time zone.")
                wrapMode: Text.Wrap
                color: QuveraTheme.text2
                font.pointSize: QuveraTheme.fontSmaller
            }
        }
    }
}
