import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Dialogs
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.contacts
import net.quvera.chat

// The settings of a group chat: its picture and title, its participants (added from the
// contacts, removed one by one), the user's mute of it, and leaving it; or, opened with
// create(), a new group's title and members. Every change is a request that the group service
// carries out; the group shows the outcome once the contact list brings it (a new group's chat
// opens, a new title shows in the conversation's header, a group left is gone).
Popup {
    id: editor

    // The group's participants.
    component ParticipantList: ListView {
        signal removeAsked(string name)
    }

    property Group group: null
    property bool creating: false

    function create() {
        group = null
        creating = true
        userFilter.text = ""
        users.reset(CurrentAccount.roster, null)
        open()
    }
    function edit(chatGroup: Group) {
        group = chatGroup
        creating = false
        userFilter.text = ""
        users.reset(CurrentAccount.roster, group.participants)
        open()
    }
    readonly property var muteChoices: [qsTr("Not muted"), qsTr("Mute for 8 hours"), qsTr("Mute for 1 week"),
        qsTr("Mute for 1 month"), qsTr("Mute forever")]

    modal: true
    focus: true
    anchors.centerIn: T.Overlay.overlay
    width: 440
    height: Math.min(640, parent ? parent.height - 40 : 640)
    padding: 20
    // Closes on Escape and on a press outside (the popup's default close policy).
    onClosed: users.clear()

    // The PBX users who are not in the group yet, to tick: a new group's members or the users to add.
    AssignUserListModel {
        id: users
        userFilter: userFilter.text
    }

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
                placeholderTextColor: QuveraTheme.textPlaceholder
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
                             ? qsTr("Muted until %1").arg(TextConverter.shortDateTime(editor.group.mutedUntil))
                             : currentText
                onActivated: index => editor.group.doMute(index)
            }
        }

        Label {
            text: editor.creating ? qsTr("Members (%n chosen)", "", users.usersToAdd) : qsTr("Participants")
            textFormat: Text.PlainText
            color: QuveraTheme.text2
        }

        // The users to pick, found by name; "Select all" ticks the users shown.
        RowLayout {
            Layout.fillWidth: true
            visible: editor.creating || addSection.expanded
            TextField {
                id: userFilter
                objectName: "groupUserFilter"
                Layout.fillWidth: true
                placeholderText: qsTr("Find users")
                selectByMouse: true
            }
            CheckBox {
                objectName: "groupSelectAll"
                text: qsTr("Select all")
                checked: users.usersToAdd > 0 && candidates.count > 0 && users.filteredUsers.checkAllSelected()
                onToggled: users.filteredUsers.selectAll(checked)
            }
        }
        ListView {
            id: candidates
            objectName: "groupCandidates"
            visible: editor.creating || addSection.expanded
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: editor.creating ? -1 : 160
            clip: true
            model: editor.visible ? users.filteredUsers : null
            ScrollBar.vertical: ScrollBar { }

            delegate: ItemDelegate {
                id: candidate
                objectName: "groupCandidate"
                required property assignUserQmlProxy assignUser
                readonly property AssignUser user: assignUser.item
                width: ListView.view.width
                height: 36
                onClicked: user.shouldAdd = !user.shouldAdd

                contentItem: RowLayout {
                    CheckBox {
                        objectName: "groupCandidateTick"
                        checked: candidate.user.shouldAdd
                        onToggled: candidate.user.shouldAdd = checked
                    }
                    Label {
                        objectName: "groupCandidateName"
                        Layout.fillWidth: true
                        text: candidate.user.fullName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: QuveraTheme.text1
                    }
                }
            }
        }

        ParticipantList {
            id: participants
            objectName: "groupParticipants"
            onRemoveAsked: name => editor.group.removeParticipant(name)
            visible: !editor.creating
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: editor.group ? editor.group.participantsProxyModel : null
            ScrollBar.vertical: ScrollBar { }

            delegate: ItemDelegate {
                id: participantRow
                // The list that shows the row removes its participant from the group.
                function removeOn(view: ParticipantList) {
                    view.removeAsked(participantRow.participant.participantName);
                }
                required property groupParticipantQmlProxy participantItem
                required property string participantFullName
                readonly property GroupParticipant participant: participantItem.item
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
                                 && participantRow.participant.contact.item !== CurrentAccount
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Remove from group")
                        onClicked: participantRow.removeOn(participantRow.ListView.view)
                    }
                }
            }
        }

        // Adding participants: the picker above opens below the participants.
        RowLayout {
            id: addSection
            property bool expanded: false
            visible: !editor.creating
            Layout.fillWidth: true

            Button {
                objectName: "showAddParticipants"
                text: addSection.expanded ? qsTr("Hide users") : qsTr("Add participants")
                icon.name: "person_add"
                onClicked: addSection.expanded = !addSection.expanded
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "addParticipants"
                visible: addSection.expanded
                text: qsTr("Add (%1)").arg(users.usersToAdd) // qml-text: literal (the client's own text and a count)
                enabled: users.usersToAdd > 0
                onClicked: {
                    editor.group.doAddParticipants(users.getUsersToAdd())
                    addSection.expanded = false
                    users.reset(CurrentAccount.roster, editor.group.participants)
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
                    ChatController.createGroup(title.text, users.getUsersToAdd())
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
