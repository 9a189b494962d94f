import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The user's presence profiles with their status icon and colour. The user's own profiles open
// in the profile editor and can be deleted (after asking); "Add profile" starts a new one. The
// PBX's system and administrator profiles are only listed.
ColumnLayout {
    id: page

    // Asked again whenever the list changes: the right arrives with the session.
    property bool canEdit: CurrentAccount.canEditProfiles()

    function profileRowAdded(row: ProfileRow) {
        row.deleteAsked.connect(deleteDialog.ask);
    }

    objectName: "profileSettings"
    spacing: 10

    Connections {
        target: CurrentAccount.profilesListProxyModel

        function onModelReset() { page.canEdit = CurrentAccount.canEditProfiles() }
        function onRowsInserted() { page.canEdit = CurrentAccount.canEditProfiles() }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: qsTr("Profiles")
            color: QuveraTheme.text1
            font.weight: Font.DemiBold
        }
        Button {
            objectName: "addProfile"
            visible: page.canEdit
            text: qsTr("Add profile")
            onClicked: ProfileController.createTmpProfile()
        }
    }
    Label {
        Layout.fillWidth: true
        visible: profiles.count === 0
        text: qsTr("No profiles")
        color: QuveraTheme.text2
    }

    // A profile with its icon, its name and, for the user's own, the edit and delete buttons.
    component ProfileRow: Rectangle {
        id: row

        required property int index
        required property Profile profile
        required property string displayName
        required property int icon
        readonly property bool editable: profile ? profile.editable : false

        // The delete button was clicked: the page asks first.
        signal deleteAsked(string name, string title)

        objectName: "profileRow_" + (profile ? profile.name : "")
        Layout.fillWidth: true
        Layout.maximumWidth: 560
        implicitHeight: 48
        radius: 6
        color: rowMouse.containsMouse && row.editable ? QuveraTheme.highlightHover : QuveraTheme.background1

        MouseArea {
            id: rowMouse

            anchors.fill: parent
            hoverEnabled: true
            enabled: row.editable
            cursorShape: row.editable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: ProfileController.editProfile(row.profile.name)
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 4
            spacing: 10

            MaterialIcon {
                objectName: "profileIcon"
                icon: ProfileController.getIcon(row.icon)
                color: row.profile ? ProfileController.getColor(row.profile.color) : "transparent"
                size: 22
            }
            Label {
                objectName: "profileName"
                Layout.fillWidth: true
                text: row.displayName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: QuveraTheme.text1
            }
            MaterialIcon {
                visible: !row.editable
                icon: "lock"
                size: 18
                color: QuveraTheme.text2

                PlainToolTip {
                    visible: lockMouse.containsMouse
                    text: qsTr("This profile is set by the PBX")
                }
                MouseArea {
                    id: lockMouse

                    anchors.fill: parent
                    hoverEnabled: true
                }
            }
            IconButton {
                objectName: "editProfile"
                visible: row.editable
                iconName: "edit"
                onClicked: ProfileController.editProfile(row.profile.name)
            }
            IconButton {
                objectName: "deleteProfile"
                visible: row.editable
                iconName: "delete"
                onClicked: row.deleteAsked(row.profile.name, row.displayName)
            }
        }
    }

    Repeater {
        id: profiles

        model: CurrentAccount.profilesListProxyModel

        delegate: ProfileRow {}
        onItemAdded: (index, item) => page.profileRowAdded(item)
    }

    // Deleting asks first.
    Dialog {
        id: deleteDialog

        property string profileName: ""
        property string profileTitle: ""

        function ask(name: string, title: string) {
            deleteDialog.profileName = name;
            deleteDialog.profileTitle = title;
            deleteDialog.open();
        }

        objectName: "deleteProfileDialog"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(420, parent ? parent.width - 32 : 420)
        modal: true
        title: qsTr("Delete profile")

        Label {
            width: parent ? parent.width : 0
            text: qsTr("Really delete profile?\n%1").arg(deleteDialog.profileTitle)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
        footer: Pane {
            RowLayout {
                anchors.fill: parent
                spacing: 8
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "cancelDeleteProfile"
                    text: qsTr("No")
                    onClicked: deleteDialog.reject()
                }
                Button {
                    objectName: "confirmDeleteProfile"
                    text: qsTr("Yes")
                    highlighted: true
                    onClicked: deleteDialog.accept()
                }
            }
        }
        onAccepted: ProfileController.deleteProfile(deleteDialog.profileName)
    }
}
