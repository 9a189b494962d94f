import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts

// The field of a password that the client keeps in its credential store: the stored password is
// never read back into a view. The field starts empty and says whether one is stored; what the
// user types replaces it, "Remove" forgets it. A view stores the field's password only when
// `changed` (an empty field that was not removed keeps the stored password), then calls reset().
RowLayout {
    id: field

    // Whether a password is stored now.
    property bool stored: false
    // The password typed.
    property alias text: input.text
    // The user chose to forget the stored password.
    property bool removed: false
    readonly property bool changed: input.text !== "" || removed

    signal edited()

    function reset() {
        input.clear();
        removed = false;
    }

    spacing: 8

    TextField {
        id: input

        objectName: "passwordInput"
        Layout.fillWidth: true
        echoMode: TextInput.Password
        placeholderText: field.stored && !field.removed ? qsTr("Password stored") : ""
        onTextEdited: field.edited()
    }
    Button {
        objectName: "removePassword"
        visible: field.stored && !field.removed && input.text === ""
        flat: true
        text: qsTr("Remove")
        onClicked: {
            field.removed = true;
            field.edited();
        }
    }
}
