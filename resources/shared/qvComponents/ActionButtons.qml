import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import net.quvera.shell
import net.quvera.settings

// The user's actions beside a call, a history entry or a contact: the favourite action, the second
// action and, with more than two enabled actions, "More actions" with the others. A press runs the
// action with the call (callProxy), the entry (entryProxy) or the contact's name and number.
// Shows nothing without an enabled action.
Row {
    id: buttons

    property var callProxy: null
    property var entryProxy: null
    property string contactName: ""
    property string contactNumber: ""
    // False where the actions do not apply (a group call).
    property bool allowed: true
    // "More actions" opens its menu above the button (at the bottom of a small window).
    property bool menuAbove: false
    readonly property var controller: ActionsController.objectName !== undefined ? ActionsController : null
    readonly property bool configured: controller !== null && controller.configured

    function iconOf(action) {
        if (!action || !controller)
            return "";
        return action.icon === 0 ? controller.defaultActionsIcon : controller.getActionIcon(action.icon);
    }
    function run(action) {
        if (!action)
            return;
        if (callProxy)
            action.executeActionWithProxy(callProxy);
        else if (entryProxy)
            action.executeActionForJournalEntry(entryProxy);
        else
            action.executeActionForContact(contactName, contactNumber);
    }

    objectName: "actionButtons"
    spacing: 0
    visible: allowed && configured && controller.favoriteAction !== null

    Repeater {
        model: buttons.configured ? [buttons.controller.favoriteAction, buttons.controller.secondAction] : []

        delegate: IconButton {
            id: actionButton

            required property var modelData
            required property int index
            // The buttons' row: the repeater's entries are its children.
            readonly property ActionButtons buttons: parent as ActionButtons

            objectName: index === 0 ? "favoriteActionButton" : "secondActionButton"
            visible: modelData !== null
            iconName: buttons ? buttons.iconOf(modelData) : ""
            iconColor: QuveraTheme.highlightBlue2
            onClicked: if (buttons) buttons.run(modelData)
            // The action's name is the user's own text.
            PlainToolTip {
                visible: actionButton.hovered
                text: actionButton.modelData ? actionButton.modelData.name : ""
            }
        }
    }
    IconButton {
        id: moreButton

        objectName: "moreActionsButton"
        visible: buttons.configured && buttons.controller.actions.enabledSize > 2
        iconName: "more_horiz"
        ToolTip.visible: hovered
        ToolTip.text: qsTr("More actions")
        onClicked: moreMenu.open()

        ActionsMenu {
            id: moreMenu

            objectName: "moreActionsMenu"
            y: buttons.menuAbove ? -height : moreButton.height
            width: 260
            onChosen: action => buttons.run(action)

            Repeater {
                model: moreMenu.opened && buttons.controller ? buttons.controller.actionsMenuProxyModel : null

                delegate: MenuItem {
                    id: menuEntry

                    required property var model

                    objectName: "moreActionsEntry"
                    text: model.display
                    readonly property var entriesMenu: menu
                    onTriggered: entriesMenu.chosen(menuEntry.model.action)
                    contentItem: RowLayout {
                        spacing: 8
                        MaterialIcon {
                            readonly property var action: menuEntry.model.action
                            icon: !action || !ActionsController ? ""
                                  : action.icon === 0 ? ActionsController.defaultActionsIcon
                                                      : ActionsController.getActionIcon(action.icon)
                            size: 18
                            color: QuveraTheme.highlightBlue2
                        }
                        Label {
                            Layout.fillWidth: true
                            text: menuEntry.model.display
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    // The other actions; an entry tells the menu which action was chosen.
    component ActionsMenu: Menu {
        signal chosen(var action)
    }
}
