import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// All outbound rules to choose from, filtered by a text; a pick asks the server to switch the
// route and closes the popup.
Popup {
    id: popup

    property var callback: null
    readonly property OutboundRuleListProxyModel rules: CurrentAccount.outboundRuleListProxyModel

    objectName: "selectOutboundRulePopup"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 420
    height: 480
    modal: true
    padding: 16
    Component.onCompleted: {
        OutboundRuleController.dropDownOpened();
        open();
    }
    onClosed: rules.filter = ""

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    Timer {
        id: filterDelay
        interval: 300
        onTriggered: popup.rules.filter = filterField.text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            text: qsTr("Select an outbound rule")
            font.weight: Font.DemiBold
            color: QuveraTheme.text1
        }
        TextField {
            id: filterField
            Layout.fillWidth: true
            placeholderText: qsTr("Search")
            onTextChanged: filterDelay.restart()
        }
        Label {
            Layout.fillWidth: true
            visible: list.count < 2 && filterField.text === ""
            wrapMode: Text.WordWrap
            color: QuveraTheme.text2
            text: qsTr("Currently only the 'myself' route is available. To enable additional routing options, please contact your system administrator to configure trunk lines or other outbound rules.")
        }
        RuleList {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: popup.rules
            delegate: ItemDelegate {
                id: rule
                required property string displayName
                required property string prefix
                required property string ruleName
                required property string avatarId
                width: ListView.view.width
                contentItem: RowLayout {
                    spacing: 8
                    // The rule's own avatar; without one, an icon of its kind.
                    Item {
                        implicitWidth: 28
                        implicitHeight: 28
                        Image {
                            anchors.fill: parent
                            source: rule.avatarId !== "" ? "image://avatar/" + rule.avatarId : ""
                            sourceSize.width: 56
                            sourceSize.height: 56
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true

                            MaterialIcon {
                                anchors.centerIn: parent
                                visible: parent.status !== Image.Ready
                                icon: rule.ruleName.startsWith("trunks") ? "call_split" : (rule.ruleName.startsWith("queues/queue-") ? "groups" : "person")
                                size: 20
                                color: QuveraTheme.text2
                            }
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: rule.displayName !== "" ? rule.displayName : (rule.ruleName === CurrentAccount.name ? qsTr("My own line") : rule.ruleName)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: QuveraTheme.text1
                    }
                    Label {
                        text: rule.prefix
                        textFormat: Text.PlainText
                        color: QuveraTheme.text2
                    }
                }
                readonly property var list: ListView.view
                onClicked: list.picked(rule.ruleName)
            }
            onPicked: ruleName => {
                OutboundRuleController.tryToSetRoute(ruleName);
                popup.close();
            }
        }
    }

    // The rules; a pick names its rule.
    component RuleList: ListView {
        signal picked(string ruleName)
    }
}
