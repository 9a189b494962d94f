import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The actions tab of the profile page: what the PBX does when the user enters the profile and when
// the user leaves it, each list in its order. An action is added, opened, switched on or off,
// moved up or down, or removed; the changes go straight into the profile being edited.
ScrollView {
    id: actions

    property Profile profile: null

    objectName: "profileActions"
    contentWidth: availableWidth
    clip: true

    // One of the profile's two lists of actions, with its title and its "Add action" button.
    component ActionSection: ColumnLayout {
        id: section

        required property bool entering
        required property string title
        required property string name
        property Profile profile: null
        readonly property ProfileActionList list: profile ? (entering ? profile.activateActions : profile.deactivateActions) : null

        function rowAdded(row: ActionRow) {
            row.list = Qt.binding(() => section.list);
            row.profile = Qt.binding(() => section.profile);
            row.rowCount = Qt.binding(() => rows.count);
        }

        objectName: "actions_" + name
        Layout.fillWidth: true
        Layout.topMargin: 6
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: section.title // qml-text: literal (the two list titles)
                font.weight: Font.DemiBold
                color: QuveraTheme.text1
            }
            Button {
                objectName: "addAction"
                text: qsTr("Add action")
                onClicked: MainFormController.selectProfileActionType(section.entering)
            }
        }
        Label {
            visible: rows.count === 0
            text: qsTr("No actions")
            color: QuveraTheme.text2
        }
        Repeater {
            id: rows

            model: section.list
            delegate: ActionRow {}
            onItemAdded: (index, item) => section.rowAdded(item)
        }
    }

    // An action of a list: its description, whether it is on, and opening, moving or removing it.
    component ActionRow: Rectangle {
        id: row

        required property int index
        required property AbstractProfileAction profileAction
        required property string displayName
        required property string icon
        readonly property AbstractProfileAction action: profileAction
        // The list the row is in, its profile and its number of rows, set when the row is added.
        property ProfileActionList list: null
        property Profile profile: null
        property int rowCount: 0

        objectName: "actionRow_" + index
        Layout.fillWidth: true
        implicitHeight: Math.max(48, description.implicitHeight + 16)
        radius: 6
        color: QuveraTheme.background1

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 4
            spacing: 8

            MaterialIcon {
                icon: row.icon
                size: 20
                color: QuveraTheme.text2
            }
            // The description is the client's own text; names in it are escaped.
            Label {
                id: description

                objectName: "actionText"
                Layout.fillWidth: true
                text: row.displayName
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font.strikeout: row.action ? !row.action.active : false
                color: QuveraTheme.text1
            }
            Switch {
                objectName: "actionActive"
                checked: row.action ? row.action.active : false
                onToggled: row.action.active = checked
            }
            IconButton {
                objectName: "openAction"
                iconName: "edit"
                onClicked: ProfileController.selectedProfileAction = row.action
            }
            IconButton {
                objectName: "moveActionUp"
                iconName: "arrow_upward"
                enabled: row.index > 0
                onClicked: row.list.move(row.index, row.index - 1)
            }
            IconButton {
                objectName: "moveActionDown"
                iconName: "arrow_downward"
                enabled: row.index < row.rowCount - 1
                onClicked: row.list.move(row.index, row.index + 1)
            }
            IconButton {
                objectName: "removeAction"
                iconName: "delete"
                onClicked: row.profile.removeProfileAction(row.action)
            }
        }
    }

    ColumnLayout {
        width: actions.availableWidth
        spacing: 8

        ActionSection {
            entering: true
            title: qsTr("When entering the profile")
            name: "entering"
            profile: actions.profile
        }
        ActionSection {
            entering: false
            title: qsTr("When leaving the profile")
            name: "leaving"
            profile: actions.profile
        }
    }
}
