import QtQuick
import QtQuick.Controls.Universal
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
    readonly property bool configured: ActionsController.configured

    function iconOf(action): string {
        if (!action)
            return "";
        return action.icon === 0 ? ActionsController.defaultActionsIcon : ActionsController.getActionIcon(action.icon);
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
    visible: allowed && configured && !!ActionsController.favoriteAction

    Repeater {
        model: buttons.configured ? [ActionsController.favoriteAction, ActionsController.secondAction] : []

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
        visible: buttons.configured && ActionsController.actions.enabledSize > 2
        iconName: "more_horiz"
        ToolTip.visible: hovered
        ToolTip.text: qsTr("More actions")
        onClicked: moreMenu.use(menu => menu.open())

        // Made on its first use: a row of buttons does not make a menu of its own up front. It
        // opens below the button or above it, and runs the action chosen.
        PopupLoader {
            id: moreMenu

            onLoaded: {
                const menu = item;
                menu.y = Qt.binding(() => buttons.menuAbove ? -menu.height : moreButton.height);
                menu.chosen.connect(action => buttons.run(action));
            }

            sourceComponent: ActionsMenu {
                id: actionsMenu

                objectName: "moreActionsMenu"
                width: 260

                Repeater {
                    model: actionsMenu.opened ? ActionsController.actionsMenuProxyModel : null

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
                                icon: !action ? ""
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
    }

    // The other actions; an entry tells the menu which action was chosen.
    component ActionsMenu: Menu {
        signal chosen(var action)
    }
}
