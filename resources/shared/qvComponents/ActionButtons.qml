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

    function iconOf(action: UserAction): string {
        if (!action)
            return "";
        return action.icon === 0 ? ActionsController.defaultActionsIcon : ActionsController.getActionIcon(action.icon);
    }
    function run(action: UserAction) {
        if (!action)
            return;
        if (callProxy)
            action.executeActionWithProxy(callProxy);
        else if (entryProxy)
            action.executeActionForJournalEntry(entryProxy);
        else
            action.executeActionForContact(contactName, contactNumber);
    }

    // The menu below the button or above it, running the action chosen.
    function attachMenu(menu) {
        menu.y = Qt.binding(() => buttons.menuAbove ? -menu.height : moreButton.height);
        menu.chosen.connect(action => buttons.run(action));
    }

    objectName: "actionButtons"
    spacing: 0
    visible: allowed && configured && !!ActionsController.favoriteAction

    ActionButton {
        id: favoriteButton
        objectName: "favoriteActionButton"
        entry: buttons.configured ? ActionsController.favoriteAction : null
        iconName: buttons.iconOf(favoriteButton.entry)
        onClicked: buttons.run(favoriteButton.entry)
    }
    ActionButton {
        id: secondButton
        objectName: "secondActionButton"
        entry: buttons.configured ? ActionsController.secondAction : null
        iconName: buttons.iconOf(secondButton.entry)
        onClicked: buttons.run(secondButton.entry)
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

            onLoaded: buttons.attachMenu(item)

            sourceComponent: ActionsMenu {
                id: actionsMenu

                objectName: "moreActionsMenu"
                width: 260

                Repeater {
                    model: actionsMenu.opened ? ActionsController.actionsMenuProxyModel : null

                    delegate: MenuItem {
                        id: menuEntry

                        required property UserAction userAction

                        objectName: "moreActionsEntry"
                        text: userAction ? userAction.name : ""
                        // The entries know their menu.
                        readonly property var entriesMenu: menu
                        onTriggered: entriesMenu.chosen(menuEntry.userAction)
                        contentItem: RowLayout {
                            spacing: 8
                            MaterialIcon {
                                icon: !menuEntry.userAction ? ""
                                      : menuEntry.userAction.icon === 0 ? ActionsController.defaultActionsIcon
                                      : ActionsController.getActionIcon(menuEntry.userAction.icon)
                                size: 18
                                color: QuveraTheme.highlightBlue2
                            }
                            Label {
                                Layout.fillWidth: true
                                text: menuEntry.text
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
        signal chosen(UserAction action)
    }
    // The button of the favourite or the second action; none shows without its action.
    component ActionButton: IconButton {
        id: actionButton

        property UserAction entry: null

        visible: !!entry
        iconColor: QuveraTheme.highlightBlue2
        // The action's name is the user's own text.
        PlainToolTip {
            visible: actionButton.hovered
            text: actionButton.entry ? actionButton.entry.name : ""
        }
    }
}
