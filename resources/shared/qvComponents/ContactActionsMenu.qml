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

    function openFor(name, number, x, y) {
        actionsMenu.contactName = name;
        actionsMenu.contactNumber = number;
        actionsMenu.x = x;
        actionsMenu.y = y;
        actionsMenu.open();
    }

    objectName: "contactActionsMenu"
    width: 260

    Repeater {
        model: actionsMenu.opened ? ActionsController.actionsProxyModel : null

        delegate: MenuItem {
            id: entry

            required property var model
            readonly property var entryAction: model.action

            objectName: "contactActionEntry"
            visible: entryAction !== null && entryAction.enabled
            height: visible ? implicitHeight : 0
            text: model.display
            // The menu's entries know their menu.
            onTriggered: {
                const contactMenu = menu as ContactActionsMenu;
                entryAction.executeActionForContact(contactMenu.contactName, contactMenu.contactNumber);
            }
            contentItem: RowLayout {
                spacing: 8
                MaterialIcon {
                    icon: !entry.entryAction ? ""
                          : entry.entryAction.icon === 0 ? ActionsController.defaultActionsIcon
                                                    : ActionsController.getActionIcon(entry.entryAction.icon)
                    size: 18
                    color: QuveraTheme.highlightBlue2
                }
                Label {
                    Layout.fillWidth: true
                    text: entry.model.display
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
        }
    }
}
