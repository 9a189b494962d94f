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
        signal chosen(var profile)

        // The user is in the profile whose name, icon and colour the user's own presence shows.
        function isCurrent(profile) {
            if (!profile)
                return false;
            const icon = profile.icon >= 2 && profile.icon <= 34 ? profile.icon : 1;
            const color = profile.color >= 2 && profile.color <= 5 ? profile.color : 1;
            return profile.displayName === CurrentAccount.profileDisplayName && icon === CurrentAccount.statusIcon
                   && color === CurrentAccount.statusColor;
        }
    }
    function choose(profile) {
        if (profile && menu.controller)
            menu.controller.changeProfile(profile.name);
        menu.close();
    }
    function sendStatusText(text) {
        if (menu.controller)
            menu.controller.changeStatusText(text.trim());
    }

    objectName: "profileMenu"
    padding: 8
    width: 300
    height: Math.min(implicitHeight, parent ? parent.height - 16 : implicitHeight)
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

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
            onChosen: profile => menu.choose(profile)

            delegate: ItemDelegate {
                id: row

                // The row's icon under the model, as the delegate's own icon is the button's.
                required property var model
                required property var profile
                required property string displayName
                required property int color
                readonly property var list: ListView.view
                readonly property bool current: list !== null && list.isCurrent(profile)

                objectName: "profileMenuRow_" + (profile ? profile.name : "")
                width: ListView.view.width
                highlighted: current
                onClicked: list.chosen(row.profile)

                contentItem: RowLayout {
                    spacing: 8

                    MaterialIcon {
                        icon: ProfileController.getIcon(row.model.icon)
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
