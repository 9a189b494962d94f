import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import qvComponents

// The settings of a group chat: its picture and title, its participants (added from the
// contacts, removed one by one), the user's mute of it, and leaving it; or, opened with
// create(), a new group's title and members. Every change is a request that the group service
// carries out; the group shows the outcome once the contact list brings it (a new group's chat
// opens, a new title shows in the conversation's header, a group left is gone).
Popup {
    id: editor

    property var group: null
    property bool creating: false
    // The users chosen as a new group's members (resource names).
    property var members: []

    function create() {
        group = null
        members = []
        creating = true
        open()
    }
    function edit(chatGroup) {
        group = chatGroup
        creating = false
        open()
    }
    function toggleMember(name, chosen) {
        const others = members.filter(member => member !== name)
        members = chosen ? others.concat([name]) : others
    }
    readonly property var muteChoices: [qsTr("Not muted"), qsTr("Mute for 8 hours"), qsTr("Mute for 1 week"),
        qsTr("Mute for 1 month"), qsTr("Mute forever")]

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 440
    height: Math.min(640, parent ? parent.height - 40 : 640)
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onOpened: {
        title.text = !creating && group ? group.fullName : ""
        title.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            text: editor.creating ? qsTr("New group") : qsTr("Group settings")
            color: QuveraTheme.text1
            font.pointSize: QuveraTheme.fontBigger
            font.weight: Font.DemiBold
        }

        RowLayout {
            visible: !editor.creating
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
                placeholderText: qsTr("Name of the group")
                onAccepted: editor.creating ? createButton.clicked() : saveTitle.clicked()
            }
            Button {
                id: saveTitle
                objectName: "saveGroupTitle"
                visible: !editor.creating
                text: qsTr("Save")
                enabled: editor.group && title.text.trim() !== "" && title.text.trim() !== editor.group.fullName
                onClicked: ChatController.renameGroup(editor.group, title.text)
            }
        }

        Label {
            visible: !editor.creating
            text: qsTr("Notifications")
            color: QuveraTheme.text2
        }

        RowLayout {
            visible: !editor.creating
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
            text: editor.creating ? qsTr("Members (%1 chosen)").arg(editor.members.length) : qsTr("Participants")
            textFormat: Text.PlainText
            color: QuveraTheme.text2
        }

        // A new group's members: the users of the contacts, each with its check box.
        ListView {
            id: candidates
            objectName: "groupCandidates"
            visible: editor.creating
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: editor.creating ? RosterController.rosterProxyModelDialpad : null
            ScrollBar.vertical: ScrollBar { }

            delegate: ItemDelegate {
                id: candidate
                required property string name
                required property string fullName
                readonly property bool user: candidate.name.startsWith("users/")
                readonly property bool chosen: editor.members.indexOf(candidate.name) >= 0
                width: ListView.view.width
                height: user ? 36 : 0
                visible: user
                onClicked: editor.toggleMember(candidate.name, !candidate.chosen)

                contentItem: RowLayout {
                    CheckBox {
                        checked: candidate.chosen
                        onToggled: editor.toggleMember(candidate.name, checked)
                    }
                    Label {
                        Layout.fillWidth: true
                        text: candidate.fullName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: QuveraTheme.text1
                    }
                }
            }
        }

        ListView {
            id: participants
            objectName: "groupParticipants"
            visible: !editor.creating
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
            visible: !editor.creating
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
                visible: !editor.creating
                text: qsTr("Leave group")
                onClicked: leaveConfirmation.open()
            }
            Item { Layout.fillWidth: true }
            Button {
                text: editor.creating ? qsTr("Cancel") : qsTr("Close")
                onClicked: editor.close()
            }
            Button {
                id: createButton
                objectName: "createGroup"
                visible: editor.creating
                text: qsTr("Create")
                enabled: title.text.trim() !== ""
                onClicked: {
                    ChatController.createGroup(title.text, editor.members)
                    editor.close()
                }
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
            ChatController.leaveGroup(editor.group)
            editor.close()
        }
    }
}
