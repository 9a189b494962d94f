import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import net.quvera.shell
import net.quvera.calls
import net.quvera.history
import net.quvera.contacts
import qvComponents

// Asked before calling back a history entry whose call ran through a team other than the identity
// the next call goes out as: the user picks the identity or trunk, and the call starts from the
// selected phone with that rule's prefix.
Popup {
    id: popup

    property journalEntryQmlProxy entryProxy
    property var callback: null
    readonly property JournalEntry entry: entryProxy.item
    readonly property var rules: CurrentAccount.outboundRuleListProxyModel
    readonly property Contact selectedContact: OutboundRuleController.selectedRule.item
                                           ? OutboundRuleController.selectedRule.item.contact.item : null
    readonly property string otherParty: entry ? (entry.displayName !== "" ? entry.displayName : entry.number) : ""
    readonly property string callingAs: selectedContact && selectedContact.name.startsWith("queues/queue-")
                                        ? selectedContact.fullName : qsTr("yourself")

    function message(): string {
        if (!entry)
            return "";
        if (entry.isOwnTarget)
            return ownTargetMessage(entry.teamName !== "" ? entry.teamName : qsTr("yourself"));
        return entry.inbound
            ? Texts.fill(qsTr("You try to call %1 as %2. Originally %3 accepted the call as %4. Please select the identity or trunk you would like to use to call out."), otherParty, callingAs, entry.targetFullName, entry.teamName)
            : Texts.fill(qsTr("You try to call %1 as %2. Originally %3 has called as %4. Please select the identity or trunk you would like to use to call out."), otherParty, callingAs, entry.targetFullName, entry.teamName);
    }
    // A call the user took or made; original is the identity it ran as.
    function ownTargetMessage(original: string): string {
        return entry.inbound
            ? Texts.fill(qsTr("You try to call %1 as %2. Originally you accepted the call as %3. Please select the identity or trunk you would like to use to call out."), otherParty, callingAs, original)
            : Texts.fill(qsTr("You try to call %1 as %2. Originally you have called as %3. Please select the identity or trunk you would like to use to call out."), otherParty, callingAs, original);
    }

    function startCall() {
        const device = CurrentAccount.devices.selectedDevice.item;
        const rule = ruleBox.currentIndex >= 0 ? rules.data(rules.index(ruleBox.currentIndex, 0), Qt.UserRole + 2) : null;
        if (device && entry)
            device.dial(entry.number, rule && rule.item ? rule.item.prefix : "");
        close();
    }

    objectName: "outboundCallbackPopup"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 460
    modal: true
    padding: 20
    Component.onCompleted: {
        OutboundRuleController.dropDownOpened();
        open();
    }

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        Label {
            objectName: "callbackTitle"
            Layout.fillWidth: true
            text: qsTr("Outbound-Routing for %1").arg(popup.otherParty)
            textFormat: Text.PlainText
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            color: QuveraTheme.text1
        }
        Label {
            objectName: "callbackMessage"
            Layout.fillWidth: true
            text: popup.message()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: QuveraTheme.text1
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            PlainComboBox {
                id: ruleBox
                objectName: "callbackRuleBox"
                Layout.fillWidth: true
                model: popup.rules
                textRole: "displayName"
                valueRole: "displayName"
                // The selected rule stays preselected while the list is fetched anew.
                function preselect() {
                    currentIndex = popup.selectedContact ? indexOfValue(popup.selectedContact.fullName) : -1;
                }
                Component.onCompleted: preselect()
                onCountChanged: preselect()
            }
            Button {
                objectName: "callbackCallButton"
                icon.name: "call"
                text: qsTr("Call")
                enabled: ruleBox.currentIndex >= 0
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Start a call")
                onClicked: popup.startCall()
            }
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: qsTr("Cancel")
            flat: true
            onClicked: popup.close()
        }
    }
}
