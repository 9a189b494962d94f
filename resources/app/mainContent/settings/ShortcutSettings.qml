import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The keyboard shortcuts with their sequences; "Reset" returns all of them to their defaults.
ColumnLayout {
    id: page

    spacing: 8

    readonly property bool available: typeof ShortcutController !== "undefined"
    readonly property var actions: [
        { name: "openRoster", title: qsTr("Open Roster") },
        { name: "openJournal", title: qsTr("Open Journal") },
        { name: "openPhonebook", title: qsTr("Open Phonebook") },
        { name: "openStart", title: qsTr("Open Start") },
        { name: "openSettings", title: qsTr("Open Settings") },
        { name: "dial", title: qsTr("Dial") },
        { name: "closeCurrentConversation", title: qsTr("Close Current Conversation") },
        { name: "appMini", title: qsTr("Switch to Mini Mode") },
        { name: "appNormal", title: qsTr("Switch to Normal Mode") },
        { name: "appExpanded", title: qsTr("Switch to Expanded") },
        { name: "clickToDial", title: qsTr("Click to Dial") },
        { name: "smartOffhook", title: qsTr("Smart Offhook") },
        { name: "showWindow", title: qsTr("Show Window") }
    ]

    Repeater {
        model: page.available ? page.actions : []

        delegate: RowLayout {
            required property var modelData
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: modelData.title
                textFormat: Text.PlainText
                color: QuveraTheme.text1
            }
            Label {
                readonly property string sequence: ShortcutController[modelData.name]
                text: sequence === "disabled" ? qsTr("Disabled") : ShortcutController.sequenceToNative(sequence)
                textFormat: Text.PlainText
                color: QuveraTheme.text2
            }
        }
    }
    Button {
        visible: page.available
        text: qsTr("Reset")
        onClicked: ShortcutController.resetAll()
    }
    Label {
        visible: !page.available
        text: qsTr("Keyboard shortcuts are not available.")
        color: QuveraTheme.text2
    }
}
