import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The user's own presence: the profile the user is in, the status text that colleagues see beside
// it, and every profile the user may switch into with its status icon and colour, the current one
// marked. Choosing a profile asks the PBX to switch the user (the PBX also clears the status
// text); "Configure profiles" opens the profiles' settings.
Popup {
    id: menu

    readonly property ProfileController controller: ProfileController

    // The profiles; a row tells the list which profile the user chose.
    component ProfileList: ListView {
        signal chosen(Profile profile)
    }
    // By the profile's name: Qt 6.4's compiler misreads an object argument once it was tested.
    function choose(name: string) {
        if (name !== "" && menu.controller)
            menu.controller.changeProfile(name);
        menu.close();
    }
    function sendStatusText(text: string) {
        if (menu.controller)
            menu.controller.changeStatusText(text.trim());
    }

    objectName: "profileMenu"
    padding: 8
    width: 300
    height: Math.min(implicitHeight, parent ? parent.height - 16 : implicitHeight)
    focus: true
    // Closes on Escape and on a press outside, as every popup does.

    onAboutToShow: statusField.text = CurrentAccount.statusText

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        // The profile the user is in now.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            spacing: 8

            MaterialIcon {
                objectName: "ownStatusIcon"
                icon: menu.controller ? menu.controller.getIcon(CurrentAccount.statusIcon) : ""
                color: menu.controller ? menu.controller.getColor(CurrentAccount.statusColor) : QuveraTheme.text1
                size: 20
            }
            Label {
                objectName: "ownProfileName"
                Layout.fillWidth: true
                text: CurrentAccount.translatedProfileDisplayName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: QuveraTheme.text1
                font.weight: Font.DemiBold
            }
        }
        // The status text: set with Enter or the button, removed with the clear button.
        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            TextField {
                id: statusField

                objectName: "statusTextField"
                Layout.fillWidth: true
                placeholderText: qsTr("Status text")
                onAccepted: menu.sendStatusText(text)
            }
            IconButton {
                objectName: "setStatusText"
                iconName: "check"
                enabled: statusField.text.trim() !== CurrentAccount.statusText
                onClicked: menu.sendStatusText(statusField.text)
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Set status text")
            }
            IconButton {
                objectName: "clearStatusText"
                iconName: "close"
                visible: CurrentAccount.statusText !== ""
                onClicked: {
                    statusField.text = "";
                    menu.sendStatusText("");
                }
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Remove status text")
            }
        }
        MenuSeparator {
            Layout.fillWidth: true
        }
        ProfileList {
            id: profiles

            objectName: "profileMenuList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 360)
            Layout.fillHeight: true
            clip: true
            model: CurrentAccount.profilesListProxyModel
            ScrollBar.vertical: ScrollBar { }
            onChosen: profile => menu.choose(profile ? profile.name : "")

            delegate: ItemDelegate {
                id: row

                required property Profile profile
                required property string displayName
                required property int color
                readonly property var list: ListView.view
                readonly property bool current: isCurrent()

                // The user is in the profile whose name, icon and colour the user's own presence shows.
                function isCurrent(): bool {
                    if (!row.profile)
                        return false;
                    const icon = row.profile.icon >= 2 && row.profile.icon <= 34 ? row.profile.icon : 1;
                    const color = row.profile.color >= 2 && row.profile.color <= 5 ? row.profile.color : 1;
                    return row.profile.displayName === CurrentAccount.profileDisplayName
                           && icon === CurrentAccount.statusIcon && color === CurrentAccount.statusColor;
                }

                objectName: "profileMenuRow_" + (profile ? profile.name : "")
                width: ListView.view.width
                highlighted: current
                onClicked: list.chosen(row.profile)

                contentItem: RowLayout {
                    spacing: 8

                    MaterialIcon {
                        icon: ProfileController.getIcon(row.profile ? row.profile.icon : 0)
                        color: ProfileController.getColor(row.color)
                        size: 20
                    }
                    Label {
                        objectName: "profileMenuName"
                        Layout.fillWidth: true
                        text: row.displayName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: QuveraTheme.text1
                    }
                    MaterialIcon {
                        objectName: "currentProfileMark"
                        visible: row.current
                        icon: "check"
                        size: 18
                        color: QuveraTheme.text1
                    }
                }
            }
        }
        MenuSeparator {
            Layout.fillWidth: true
        }
        ItemDelegate {
            objectName: "configureProfiles"
            Layout.fillWidth: true
            onClicked: {
                menu.close();
                MainFormController.openSettings("profiles");
            }

            contentItem: RowLayout {
                spacing: 8

                MaterialIcon {
                    icon: "settings"
                    size: 20
                    color: QuveraTheme.text2
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Configure profiles")
                    color: QuveraTheme.text1
                }
            }
        }
    }
}
