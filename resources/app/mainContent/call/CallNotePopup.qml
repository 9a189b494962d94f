import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls
import net.quvera.history

// A note on a running call: kept until the call's history entry exists, then saved as a note of
// that entry. Opening it again for the same number continues the waiting note.
Popup {
    id: popup

    property Phonecall call: null
    readonly property string phoneNumber: call ? call.formattedNumberAndLocation : ""
    readonly property var symbols: [
        { name: qsTr("Note"), value: 1 },
        { name: qsTr("Important"), value: 2 },
        { name: qsTr("Later"), value: 3 },
        { name: qsTr("Question"), value: 4 },
        { name: qsTr("Done"), value: 5 }
    ]

    function save() {
        JournalController.saveTemporaryCallNote(call.callChain ? call.callChain.id() : "", String(call.id),
                                                phoneNumber, call.outbound, call.callDisplayNameWithoutNumber,
                                                call.participant.item ? call.participant.item.avatarId : "",
                                                noteText.text.trim(), symbol.currentValue);
        close();
    }

    objectName: "callNotePopup"
    modal: true
    focus: true
    padding: 16
    width: 360
    // Closes on Escape and on a press outside, as every popup does.

    // The note already written for the call, if any, to go on with.
    function showWaitingNote() {
        const waiting = JournalController.hasTemporaryNoteForCall(phoneNumber)
                      ? JournalController.getTemporaryNoteData(phoneNumber) : null;
        noteText.text = waiting ? waiting.text : "";
        const index = waiting ? symbol.indexOfValue(waiting.symbol) : 0;
        symbol.currentIndex = index >= 0 ? index : 0;
        noteText.forceActiveFocus();
    }

    onAboutToShow: showWaitingNote()

    background: Rectangle {
        color: QuveraTheme.background1
        border.color: QuveraTheme.highlightBorder
        radius: 8
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTr("Note on the call with %1").arg(popup.call ? popup.call.callDisplayName : "")
            textFormat: Text.PlainText
            font.bold: true
            elide: Text.ElideRight
        }
        TextArea {
            id: noteText
            objectName: "callNoteText"
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            placeholderText: qsTr("Write a note")
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            PlainComboBox {
                id: symbol
                objectName: "callNoteSymbol"
                Layout.fillWidth: true
                model: popup.symbols
                textRole: "name"
                valueRole: "value"
            }
            Button {
                text: qsTr("Cancel")
                onClicked: popup.close()
            }
            Button {
                objectName: "callNoteSave"
                text: qsTr("Save")
                enabled: noteText.text.trim() !== "" && popup.call !== null
                onClicked: popup.save()
            }
        }
    }
}
