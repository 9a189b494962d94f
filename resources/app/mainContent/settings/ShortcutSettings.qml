import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell
import net.quvera.settings

// The keyboard shortcuts with their sequences. "Change" records the next key pressed with its
// modifiers (Escape keeps the old one), "Disable" switches one off, "Default" brings back its
// built-in sequence; "Reset" returns all of them to their defaults.
ColumnLayout {
    id: page

    spacing: 8

    // The action whose new sequence is being recorded; empty while none is.
    property string recording: ""

    function startRecording(name: string) {
        recording = name;
        recorder.forceActiveFocus();
    }

    function rowAdded(row: ShortcutRow) {
        row.recording = Qt.binding(() => page.recording);
        row.recordAsked.connect(page.startRecording);
    }

    // An action's name above its sequence and buttons, so that a narrow pane cuts nothing.
    component ShortcutRow: ColumnLayout {
        id: row

        required property string name
        required property string title
        readonly property string sequence: ShortcutController[name]
        // The action being recorded, as the page has it.
        property string recording: ""

        // "Change" was clicked: the page records the row's new sequence.
        signal recordAsked(string name)

        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 2

        Label {
            Layout.fillWidth: true
            text: row.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: QuveraTheme.text1
        }
        // The sequence and its buttons; the buttons go below the sequence where the line is
        // too short for both.
        Flow {
            Layout.fillWidth: true
            spacing: 6

            Label {
                objectName: "sequence_" + row.name
                height: changeButton.height
                rightPadding: 6
                text: row.recording === row.name ? qsTr("Press the keys...")
                    : row.sequence === "disabled" ? qsTr("Disabled") : ShortcutController.sequenceToNative(row.sequence)
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                color: row.recording === row.name ? QuveraTheme.text1 : QuveraTheme.text2
            }
            Button {
                id: changeButton
                objectName: "change_" + row.name
                text: qsTr("Change")
                onClicked: row.recordAsked(row.name)
            }
            Button {
                objectName: "disable_" + row.name
                text: qsTr("Disable")
                enabled: row.sequence !== "disabled"
                onClicked: PropertyWriter.write(ShortcutController, row.name, "disabled")
            }
            Button {
                objectName: "default_" + row.name
                text: qsTr("Default")
                enabled: row.sequence !== ShortcutController[row.name + "Default"]
                onClicked: PropertyWriter.write(ShortcutController, row.name, ShortcutController[row.name + "Default"])
            }
        }
    }

    // Takes the keys while a sequence is recorded, before the window's shortcuts see them.
    Item {
        id: recorder
        objectName: "shortcutRecorder"
        Layout.preferredWidth: 0
        Layout.preferredHeight: 0
        focus: page.recording !== ""

        Keys.onShortcutOverride: event => event.accepted = page.recording !== ""
        Keys.onPressed: event => {
            if (page.recording === "")
                return;
            event.accepted = true;
            if (event.key === Qt.Key_Escape && event.modifiers === Qt.NoModifier) {
                page.recording = "";
                return;
            }
            const sequence = ShortcutController.sequenceFromKey(event.key, event.modifiers);
            if (sequence === "")
                return; // a modifier on its own: wait for the key
            PropertyWriter.write(ShortcutController, page.recording, sequence);
            page.recording = "";
        }
        onActiveFocusChanged: {
            if (!activeFocus)
                page.recording = "";
        }
    }

    // The actions, each with its name in the shortcut controller and its title.
    ListModel {
        id: shortcutActions

        ListElement {
            name: "openRoster"
            title: qsTr("Open contacts")
        }
        ListElement {
            name: "openJournal"
            title: qsTr("Open history")
        }
        ListElement {
            name: "openPhonebook"
            title: qsTr("Open phonebook")
        }
        ListElement {
            name: "openStart"
            title: qsTr("Open start page")
        }
        ListElement {
            name: "openSettings"
            title: qsTr("Open settings")
        }
        ListElement {
            name: "dial"
            title: qsTr("Dial")
        }
        ListElement {
            name: "closeCurrentConversation"
            title: qsTr("Close current conversation")
        }
        ListElement {
            name: "appMini"
            title: qsTr("Switch to mini mode")
        }
        ListElement {
            name: "appNormal"
            title: qsTr("Switch to normal mode")
        }
        ListElement {
            name: "appExpanded"
            title: qsTr("Switch to expanded mode")
        }
        ListElement {
            name: "clickToDial"
            title: qsTr("Click to dial")
        }
        ListElement {
            name: "smartOffhook"
            title: qsTr("Smart off-hook")
        }
        ListElement {
            name: "showWindow"
            title: qsTr("Show window")
        }
    }

    Repeater {
        model: shortcutActions
        delegate: ShortcutRow {}
        onItemAdded: (index, item) => page.rowAdded(item)
    }
    Label {
        objectName: "windowShortcutsNote"
        Layout.fillWidth: true
        text: qsTr("Smart Offhook, Show Window and Click to Dial work while the client's window has the focus. Click to Dial dials the selected text, or the copied text where nothing is selected.")
        wrapMode: Text.Wrap
        color: QuveraTheme.text2
    }
    Button {
        text: qsTr("Reset")
        onClicked: ShortcutController.resetAll()
    }
}
