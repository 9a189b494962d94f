import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The actions tab of the profile page: what the PBX does when the user enters the profile and when
// the user leaves it, each list in its order. An action is added, opened, switched on or off,
// moved up or down, or removed; the changes go straight into the profile being edited.
ScrollView {
    id: actions

    property var profile: null

    objectName: "profileActions"
    contentWidth: availableWidth
    clip: true

    ColumnLayout {
        width: actions.availableWidth
        spacing: 8

        Repeater {
            model: [
                { entering: true, title: qsTr("When entering the profile"), name: "entering" },
                { entering: false, title: qsTr("When leaving the profile"), name: "leaving" }
            ]

            delegate: ColumnLayout {
                id: section

                required property var modelData
                readonly property var list: actions.profile
                    ? (modelData.entering ? actions.profile.activateActions : actions.profile.deactivateActions) : null

                objectName: "actions_" + modelData.name
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: section.modelData.title // qml-text: literal (the two list titles)
                        font.weight: Font.DemiBold
                        color: QuveraTheme.text1
                    }
                    Button {
                        objectName: "addAction"
                        text: qsTr("Add action")
                        onClicked: MainFormController.selectProfileActionType(section.modelData.entering)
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

                    delegate: Rectangle {
                        id: row

                        required property var model
                        required property int index
                        readonly property var action: model.profileAction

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
                                icon: row.model.icon
                                size: 20
                                color: QuveraTheme.text2
                            }
                            // The description is the client's own text; names in it are escaped.
                            Label {
                                id: description

                                objectName: "actionText"
                                Layout.fillWidth: true
                                text: row.model.displayName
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
                                onClicked: section.list.move(row.index, row.index - 1)
                            }
                            IconButton {
                                objectName: "moveActionDown"
                                iconName: "arrow_downward"
                                enabled: row.index < rows.count - 1
                                onClicked: section.list.move(row.index, row.index + 1)
                            }
                            IconButton {
                                objectName: "removeAction"
                                iconName: "delete"
                                onClicked: actions.profile.removeProfileActionById(row.action.id)
                            }
                        }
                    }
                }
            }
        }
    }
}
