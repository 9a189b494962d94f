import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import qvComponents

// The settings of a group chat: its picture and title, its participants (added from the
// contacts, removed one by one), the user's mute of it, and leaving it. Every change is a
// request on the group that the group service carries out; the group shows the outcome once
// the contact list brings it.
Popup {
    id: editor

    property var group: null
    readonly property var muteChoices: [qsTr("Not muted"), qsTr("Mute for 8 hours"), qsTr("Mute for 1 week"),
        qsTr("Mute for 1 month"), qsTr("Mute forever")]

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 440
    height: Math.min(640, parent ? parent.height - 40 : 640)
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onOpened: title.text = group ? group.fullName : ""

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            text: qsTr("Group settings")
            color: QuveraTheme.text1
            font.pointSize: QuveraTheme.fontBigger
            font.weight: Font.DemiBold
        }

        RowLayout {
            spacing: 12

            Item {
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: QuveraTheme.background3
                    visible: picture.status !== Image.Ready

                    MaterialIcon {
                        anchors.centerIn: parent
                        icon: "group"
                        size: 32
                        color: QuveraTheme.text2
                    }
                }
                Image {
                    id: picture
                    anchors.fill: parent
                    sourceSize.width: 64
                    sourceSize.height: 64
                    source: editor.group && editor.group.avatarId !== "" ? "image://avatar/" + editor.group.avatarId : ""
                    asynchronous: true
                }
            }

            Button {
                objectName: "changePicture"
                text: qsTr("Change picture")
                onClicked: pictureDialog.open()
            }
        }

        Label {
            text: qsTr("Title")
            color: QuveraTheme.text2
        }

        RowLayout {
            Layout.fillWidth: true

            TextField {
                id: title
                objectName: "groupTitle"
                Layout.fillWidth: true
                maximumLength: 100
                selectByMouse: true
                onAccepted: saveTitle.clicked()
            }
            Button {
                id: saveTitle
                text: qsTr("Save")
                enabled: editor.group && title.text.trim() !== "" && title.text !== editor.group.fullName
                onClicked: editor.group.doChangeTitle(title.text.trim())
            }
        }

        Label {
            text: qsTr("Notifications")
            color: QuveraTheme.text2
        }

        RowLayout {
            Layout.fillWidth: true

            PlainComboBox {
                id: mute
                objectName: "groupMute"
                Layout.fillWidth: true
                model: editor.muteChoices
                currentIndex: editor.group && editor.group.muted ? -1 : 0
                displayText: editor.group && editor.group.muted
                             ? qsTr("Muted until %1").arg(editor.group.mutedUntil.toLocaleString(Qt.locale(), Locale.ShortFormat))
                             : currentText
                onActivated: index => editor.group.doMute(index)
            }
        }

        Label {
            text: qsTr("Participants")
            color: QuveraTheme.text2
        }

        ListView {
            id: participants
            objectName: "groupParticipants"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: editor.group ? editor.group.participantsProxyModel : null
            ScrollBar.vertical: ScrollBar { }

            delegate: ItemDelegate {
                id: participantRow
                required property var participantItem
                required property string participantFullName
                readonly property var participant: participantItem.item
                width: ListView.view.width
                height: 40

                contentItem: RowLayout {
                    Label {
                        Layout.fillWidth: true
                        text: participantRow.participantFullName !== "" ? participantRow.participantFullName
                                                                       : (participantRow.participant ? participantRow.participant.anonymousDisplayName() : "")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: QuveraTheme.text1
                    }
                    IconButton {
                        iconName: "person_remove"
                        visible: participantRow.participant
                                 && participantRow.participant.contact.item !== account
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Remove from group")
                        onClicked: editor.group.removeParticipant(participantRow.participant.participantName)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true

            PlainComboBox {
                id: newParticipant
                objectName: "newParticipant"
                Layout.fillWidth: true
                model: RosterController.rosterProxyModelDialpad
                textRole: "fullName"
                valueRole: "name"
                displayText: currentIndex < 0 ? qsTr("Choose a contact") : currentText
                currentIndex: -1
            }
            Button {
                text: qsTr("Add")
                enabled: newParticipant.currentIndex >= 0
                         && String(newParticipant.currentValue).startsWith("users/")
                onClicked: {
                    editor.group.doAddParticipants([newParticipant.currentValue])
                    newParticipant.currentIndex = -1
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Button {
                objectName: "leaveGroup"
                text: qsTr("Leave group")
                onClicked: leaveConfirmation.open()
            }
            Item { Layout.fillWidth: true }
            Button {
                text: qsTr("Close")
                onClicked: editor.close()
            }
        }
    }

    FileDialog {
        id: pictureDialog
        title: qsTr("Choose a picture")
        nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)")]
        onAccepted: ChatController.changeGroupAvatar(editor.group, selectedFile)
    }

    MessageDialog {
        id: leaveConfirmation
        text: qsTr("Leave this group?")
        informativeText: qsTr("You will no longer receive its messages.")
        buttons: Dialog.Yes | Dialog.No
        onAccepted: {
            editor.group.doLeaveGroup()
            editor.close()
        }
    }
}
