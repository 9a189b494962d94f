import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell
import net.quvera.calls
import net.quvera.contacts

// The identity the next call goes out under: the three most recently picked outbound rules; the
// list is fetched anew each time it opens, and a pick asks the server to switch the route.
ComboBox {
    id: box

    objectName: "outboundRulesComboBox"
    model: CurrentAccount.outboundRuleListThreeProxyModel
    textRole: "displayName"
    valueRole: "ruleName"
    readonly property Contact selectedContact: OutboundRuleController.selectedRule.item
                                               ? OutboundRuleController.selectedRule.item.contact.item : null

    // A rule's name as shown; the own line may have no full name yet.
    function shownName(fullName: string, ruleName: string): string {
        if (fullName !== "")
            return fullName;
        return ruleName === CurrentAccount.name ? qsTr("My own line") : ruleName;
    }

    displayText: selectedContact ? shownName(selectedContact.fullName, selectedContact.name) : qsTr("Outbound route")
    delegate: ItemDelegate {
        id: choice
        required property string displayName
        required property string prefix
        required property string ruleName
        width: ListView.view ? ListView.view.width : implicitWidth
        // As the box shows it.
        readonly property string shownName: displayName !== "" ? displayName
                                            : ruleName === CurrentAccount.name ? qsTr("My own line") : ruleName
        contentItem: Label {
            text: choice.prefix !== "" ? choice.shownName + " (" + choice.prefix + ")" : choice.shownName
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }
    popup.onOpened: OutboundRuleController.dropDownOpened()
    onActivated: index => OutboundRuleController.tryToSetRoute(valueAt(index))
}
