import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell
import net.quvera.settings

// The user's enabled actions for one contact, opened where the contact was clicked; a choice runs
// the action with the contact's name and number.
Menu {
    id: actionsMenu

    property string contactName: ""
    property string contactNumber: ""

    function openFor(name: string, number: string, x: real, y: real) {
        actionsMenu.contactName = name;
        actionsMenu.contactNumber = number;
        actionsMenu.x = x;
        actionsMenu.y = y;
        actionsMenu.open();
    }
    // Runs the action with the contact the menu was opened for.
    function runFor(action: UserAction) {
        action.executeActionForContact(actionsMenu.contactName, actionsMenu.contactNumber);
    }

    objectName: "contactActionsMenu"
    width: 260

    Repeater {
        model: actionsMenu.opened ? ActionsController.actionsProxyModel : null

        delegate: MenuItem {
            id: entry

            required property UserAction userAction

            objectName: "contactActionEntry"
            visible: !!userAction && userAction.enabled
            height: visible ? implicitHeight : 0
            text: userAction ? userAction.name : ""
            onTriggered: (entry.menu as ContactActionsMenu).runFor(entry.userAction)
            contentItem: RowLayout {
                spacing: 8
                MaterialIcon {
                    icon: !entry.userAction ? ""
                          : entry.userAction.icon === 0 ? ActionsController.defaultActionsIcon
                                                   : ActionsController.getActionIcon(entry.userAction.icon)
                    size: 18
                    color: QuveraTheme.highlightBlue2
                }
                Label {
                    Layout.fillWidth: true
                    text: entry.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
        }
    }
}
