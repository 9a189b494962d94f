import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Dialogs
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls
import net.quvera.settings

// The user's actions: programs to start or web addresses to open with a call's data. Actions are
// added by kind and open in the editor; each row switches its action on or off, deletes it (after
// asking) and makes it the favourite. The menu deletes all, imports a file or exports them.
ColumnLayout {
    id: page


    function actionRowAdded(row: ActionRow) {
        row.deleteAsked.connect(deleteDialog.ask);
        row.favoriteAsked.connect(page.makeFavorite);
    }

    // At least one action stays the favourite: the favourite's star does not take it back.
    function makeFavorite(action: UserAction) {
        if (action.favorite) {
            ToastController.warningQml(page.objectName, qsTr("At least one action needs to be favorite"),
                                       "OneActionFavorite");
            return;
        }
        action.favorite = true;
        ActionsController.saveActions();
    }

    // An action with its icon, name and state, and the buttons that switch, delete or favour it.
    component ActionRow: Rectangle {
        id: row

        required property UserAction action

        // Deleting was clicked: the page asks first; the star was clicked: the action becomes
        // the favourite.
        signal deleteAsked(UserAction action)
        signal favoriteAsked(UserAction action)

        function iconOf(action: UserAction): string {
            if (!action)
                return "";
            if (action.icon === 0)
                return action.type === 0 ? "apps" : "link";
            return ActionsController.getActionIcon(action.icon);
        }

        objectName: "actionRow"
        Layout.fillWidth: true
        Layout.maximumWidth: 680
        implicitHeight: rowContent.implicitHeight + 12
        radius: 6
        color: rowMouse.containsMouse ? QuveraTheme.highlightHover : QuveraTheme.background1

        MouseArea {
            id: rowMouse

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                ActionsController.selectAction(row.action);
                MainFormController.openActionPopup();
            }
        }
        RowLayout {
            id: rowContent

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 10
            anchors.rightMargin: 4
            spacing: 10

            MaterialIcon {
                objectName: "actionIcon"
                icon: row.iconOf(row.action)
                size: 22
                color: row.action && row.action.enabled ? QuveraTheme.highlightBlue2 : QuveraTheme.text2
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    objectName: "actionName"
                    Layout.fillWidth: true
                    text: row.action ? row.action.name : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: QuveraTheme.text1
                }
                Label {
                    objectName: "actionState"
                    Layout.fillWidth: true
                    text: row.action ? (row.action.enabled ? qsTr("Enabled") : qsTr("Disabled")) + " · "
                                           + (row.action.manual ? qsTr("Manual action") : qsTr("Automatic action"))
                                     : ""
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                    font.pointSize: QuveraTheme.fontSmaller
                }
                Row {
                    spacing: 4
                    Button {
                        objectName: "toggleActionEnabled"
                        flat: true
                        text: row.action && row.action.enabled ? qsTr("Disable") : qsTr("Enable")
                        onClicked: row.action.enabled = !row.action.enabled
                    }
                    Button {
                        objectName: "deleteAction"
                        flat: true
                        text: qsTr("Delete")
                        onClicked: row.deleteAsked(row.action)
                    }
                }
            }
            IconButton {
                id: star
                objectName: "favoriteAction"
                iconName: row.action && row.action.favorite ? "star" : "star_border"
                iconColor: row.action && row.action.favorite ? QuveraTheme.highlightYellow : QuveraTheme.text2
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Toggle favorite action")
                onClicked: row.favoriteAsked(row.action)
            }
        }
    }

    objectName: "actionSettings"
    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTr("Actions")
            color: QuveraTheme.text1
            font.weight: Font.DemiBold
        }
        Button {
            id: addButton
            objectName: "addAction"
            text: qsTr("Add action")
            icon.name: "add"
            onClicked: addMenu.open()

            Menu {
                id: addMenu
                y: addButton.height
                MenuItem {
                    objectName: "addAppAction"
                    text: qsTr("Add app action")
                    onTriggered: ActionsController.addAppAction()
                }
                MenuItem {
                    objectName: "addUrlAction"
                    text: qsTr("Add url action")
                    onTriggered: ActionsController.addUrlAction()
                }
            }
        }
        IconButton {
            id: moreButton
            objectName: "actionsMenuButton"
            iconName: "more_vert"
            onClicked: moreMenu.open()

            Menu {
                id: moreMenu
                y: moreButton.height
                MenuItem {
                    objectName: "deleteAllActions"
                    text: qsTr("Delete all")
                    visible: ActionsController.actions.size > 0
                    height: visible ? implicitHeight : 0
                    onTriggered: resetDialog.open()
                }
                MenuItem {
                    objectName: "importActions"
                    text: qsTr("Import")
                    onTriggered: importDialog.open()
                }
                MenuItem {
                    objectName: "exportActions"
                    text: qsTr("Export")
                    onTriggered: exportDialog.open()
                }
            }
        }
    }
    Label {
        objectName: "actionsHelp"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: QuveraTheme.text2
        textFormat: Text.PlainText
        text: qsTr("Open an external application when certain events happen. Enter Path to application or HTTP URL (GET). You can use ${name}, ${number}, ${number_e123}, ${number_display}, ${ZKC_LABEL-X} or ${ZKC_SKILL-X} as parameters.")
    }
    Label {
        text: qsTr("Configured actions")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        visible: actionRows.count === 0
        text: qsTr("No actions yet")
        color: QuveraTheme.text2
    }

    Repeater {
        id: actionRows

        model: ActionsController.actionsProxyModel

        delegate: ActionRow {}
        onItemAdded: (index, item) => page.actionRowAdded(item)
    }

    Dialog {
        id: resetDialog

        objectName: "resetActionsDialog"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(440, parent ? parent.width - 32 : 440)
        modal: true
        title: qsTr("Really reset actions?")
        standardButtons: ActionsController.yesNoButtons
        Label {
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            text: qsTr("You are about to delete all your actions. Do you really want to continue?")
        }
        onAccepted: ActionsController.resetActions()
    }

    Dialog {
        id: deleteDialog

        property UserAction action: null

        function ask(action: UserAction) {
            deleteDialog.action = action;
            deleteDialog.open();
        }

        objectName: "deleteActionDialog"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(440, parent ? parent.width - 32 : 440)
        modal: true
        title: qsTr("Really delete action?")
        standardButtons: ActionsController.yesNoButtons
        Label {
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            // The name is the user's own text: escaped before it goes into the rich text.
            textFormat: Text.StyledText
            text: qsTr("You are about to delete action <b>%1</b>. Do you really want to continue?")
                  .arg(deleteDialog.action ? ActionsController.htmlEscaped(deleteDialog.action.name) : "")
        }
        onAccepted: {
            if (deleteDialog.action)
                deleteDialog.action.remove();
            deleteDialog.action = null;
        }
    }

    FileDialog {
        id: importDialog
        title: qsTr("Import actions")
        nameFilters: [qsTr("Json files (*.json)")]
        currentFolder: ActionsController.localFileUrl(ClientController.downloadFolder)
        onAccepted: ActionsController.importActions(String(selectedFile))
    }
    FolderDialog {
        id: exportDialog
        title: qsTr("Export actions")
        currentFolder: ActionsController.localFileUrl(ClientController.downloadFolder)
        onAccepted: ActionsController.exportActions(ActionsController.exportFileUrl(selectedFolder))
    }
}
