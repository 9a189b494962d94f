import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// The outbound route the user's calls take while in the profile, from the routes the PBX offers.
ColumnLayout {
    id: fields

    property ProfileSetOutboundRuleAction action: null
    readonly property var rules: CurrentAccount.outboundRuleListProxyModel

    // A route's name as shown; the own line may have no full name.
    function shownName(displayName: string, ruleName: string): string {
        if (displayName !== "")
            return displayName;
        return ruleName === CurrentAccount.name ? qsTr("My own line") : ruleName;
    }

    spacing: 4

    Label {
        text: qsTr("Outbound route")
        color: QuveraTheme.text2
    }
    ComboBox {
        id: box

        objectName: "outboundRoute"
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        model: fields.rules
        textRole: "displayName"
        valueRole: "ruleName"
        currentIndex: fields.action ? indexOfValue(fields.action.name) : -1
        displayText: fields.action && fields.action.name !== ""
                     ? (fields.action.displayText !== "" ? fields.action.displayText : fields.action.name)
                     : qsTr("Choose a route")
        onActivated: index => {
            fields.action.name = valueAt(index);
            fields.action.displayText = fields.shownName(textAt(index), valueAt(index));
        }
        contentItem: Label {
            leftPadding: 10
            text: box.displayText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: QuveraTheme.text1
        }
        delegate: ItemDelegate {
            id: route

            required property string displayName
            required property string prefix
            required property string ruleName
            required property int index

            // The route's name as the box shows it (see shownName()).
            readonly property string shownName: displayName !== ""
                                                ? displayName
                                                : (ruleName === CurrentAccount.name ? qsTr("My own line") : ruleName)

            width: ListView.view ? ListView.view.width : implicitWidth
            // The box's list follows its highlighted entry.
            highlighted: ListView.isCurrentItem
            contentItem: Label {
                text: route.prefix !== "" ? route.shownName + " (" + route.prefix + ")" : route.shownName
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
    }
}
