import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import net.quvera.theme 1.0
import qvComponents
import net.quvera.shell
import net.quvera.contacts

// One phonebook entry in detail; its fields can be changed and saved, or the entry deleted, when
// it is not read-only.
Item {
    id: details

    property PhonebookEntry entry: null
    // An entry of the PBX's books, which carries labels.
    readonly property QuveraPhonebookEntry pbxEntry: entry as QuveraPhonebookEntry
    readonly property var device: CurrentAccount.devices ? CurrentAccount.devices.selectedDevice.item : null
    readonly property bool editable: !!entry && !entry.readOnly
    // The rows shown: every field of an entry being edited, the filled ones of a read-only entry.
    readonly property list<string> shownFields: fields.filter(key => editable || (entry !== null && entry[key] !== ""))
    // The fields by the entry's property names.
    readonly property var fields: ["fullName", "firstName", "lastName", "organisation", "phoneNumber",
        "mobileNumber", "homeNumber", "faxNumber", "email"]

    // The title of a field.
    component FieldTitle: Label {
        required property string modelData
        required property int index

        function title(key: string): string {
            switch (key) {
            case "fullName": return qsTr("Name");
            case "firstName": return qsTr("First name");
            case "lastName": return qsTr("Last name");
            case "organisation": return qsTr("Company");
            case "phoneNumber": return qsTr("Phone");
            case "mobileNumber": return qsTr("Mobile");
            case "homeNumber": return qsTr("Home");
            case "faxNumber": return qsTr("Fax");
            }
            return qsTr("Email");
        }

        Layout.row: index
        Layout.column: 0
        Layout.alignment: Qt.AlignTop
        text: title(modelData)
        textFormat: Text.PlainText
        color: QuveraTheme.text2
    }

    // A field of an entry being edited; what is typed is the entry's once the editing is done.
    component EditedField: TextField {
        required property string modelData
        required property int index
        property PhonebookEntry entry: null
        property bool editable: false
        objectName: "field_" + modelData
        Layout.row: index
        Layout.column: 1
        Layout.fillWidth: true
        text: entry ? entry[modelData] : ""
        // A long value shows from its start, not scrolled to its end.
        onTextChanged: if (!activeFocus) cursorPosition = 0
        onEditingFinished: if (editable && entry[modelData] !== text)
                               PropertyWriter.write(entry, modelData, text)
    }
    // A value of a read-only entry.
    component ShownField: TextEdit {
        required property string modelData
        required property int index
        property PhonebookEntry entry: null
        objectName: "field_" + modelData
        Layout.row: index
        Layout.column: 1
        Layout.fillWidth: true
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        color: QuveraTheme.text1
        selectionColor: QuveraTheme.highlightBlue2
        text: entry ? entry[modelData] : ""
    }
    // Calls one of the entry's numbers (by its property's name).
    component CallButton: Button {
        required property string modelData
        property PhonebookEntry entry: null
        property var device: null
        readonly property string number: entry ? entry[modelData] : ""
        objectName: "call_" + modelData
        visible: number !== ""
        enabled: device !== null
        text: modelData === "phoneNumber" ? qsTr("Call phone")
                                          : (modelData === "mobileNumber" ? qsTr("Call mobile") : qsTr("Call home"))
        icon.name: "call"
        onClicked: device.doDial(number, "", PhonebookController.selectedEntry)
    }

    // The texts in one line, parted by commas.
    function joined(texts): string {
        return texts.join(", ");
    }
    function editedFieldAdded(field: EditedField) {
        field.entry = Qt.binding(() => details.entry);
        field.editable = Qt.binding(() => details.editable);
    }
    function shownFieldAdded(field: ShownField) {
        field.entry = Qt.binding(() => details.entry);
    }
    function callButtonAdded(button: CallButton) {
        button.entry = Qt.binding(() => details.entry);
        button.device = Qt.binding(() => details.device);
    }

    Label {
        anchors.centerIn: parent
        visible: !details.entry
        text: qsTr("Select an entry")
        color: QuveraTheme.text2
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !!details.entry
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: details.entry ? details.entry.sourceName : ""
            textFormat: Text.PlainText
            color: QuveraTheme.text2
            font.pointSize: QuveraTheme.fontSmaller
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            rowSpacing: 6
            Repeater {
                model: details.shownFields
                delegate: FieldTitle {}
            }
            Repeater {
                model: details.editable ? details.shownFields : []
                delegate: EditedField {}
                onItemAdded: (index, item) => details.editedFieldAdded(item)
            }
            // A read-only entry's values as text, whole (wrapped where long) and selectable to copy.
            Repeater {
                model: details.editable ? [] : details.shownFields
                delegate: ShownField {}
                onItemAdded: (index, item) => details.shownFieldAdded(item)
            }
        }
        // The entry's numbers, called from the device that places the user's calls.
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: ["phoneNumber", "mobileNumber", "homeNumber"]
                delegate: CallButton {}
                onItemAdded: (index, item) => details.callButtonAdded(item)
            }
            // A templated WhatsApp message to the entry's mobile number, as one of the user's teams.
            Button {
                id: whatsappButton
                objectName: "whatsappButton"
                readonly property string number: details.entry ? details.entry.mobileNumber : ""
                visible: CurrentAccount.environment.featureFlagWhatsapp && number !== ""
                text: qsTr("WhatsApp")
                icon.name: "chat"
                PlainToolTip {
                    visible: whatsappButton.hovered
                    text: qsTr("Send a WhatsApp message to: %1").arg(whatsappButton.number)
                }
                onClicked: MainFormController.openPopup("qvComponents/SendWhatsappPopup.qml", { "number": whatsappButton.number })
            }
            // A read-only entry (the company book, the address book) becomes the user's own to change.
            Button {
                objectName: "copyToPrivateButton"
                visible: !!details.entry && details.entry.canCopyToQuveraPb
                         && details.entry.source !== "QuveraPrivatePhonebook"
                text: qsTr("Copy to private phonebook")
                icon.name: "content_copy"
                onClicked: PhonebookController.copyToQuveraPhonebook(false, PhonebookController.selectedEntry)
            }
            // The user's actions, run with the entry's name and first number.
            ActionButtons {
                allowed: contactNumber !== ""
                contactName: details.entry ? details.entry.fullName : ""
                contactNumber: details.entry ? (details.entry.phoneNumber || details.entry.mobileNumber
                                                || details.entry.homeNumber) : ""
            }
        }
        // The labels of an entry of the PBX's books; an editable entry's are picked from the catalogue
        // and saved with the entry.
        RowLayout {
            Layout.fillWidth: true
            visible: !!details.pbxEntry
            Label {
                text: qsTr("Labels")
                color: QuveraTheme.text2
            }
            Label {
                objectName: "entryLabels"
                Layout.fillWidth: true
                text: details.pbxEntry
                      ? (details.pbxEntry.labelsModel.count > 0 ? details.joined(details.pbxEntry.labelsModel.toStringList()) : qsTr("None"))
                      : ""
                textFormat: Text.PlainText
                color: QuveraTheme.text1
                elide: Text.ElideRight
            }
            Button {
                objectName: "editLabelsButton"
                visible: details.editable
                text: qsTr("Edit labels")
                icon.name: "label"
                // A company entry is editable for phonebook managers only: they see every label.
                onClicked: labelPicker.use(popup => popup.edit(details.pbxEntry, details.pbxEntry.source === "QuveraGlobalPhonebook"))
            }
        }
        PopupLoader {
            id: labelPicker
            sourceComponent: LabelPickerPopup { parent: T.Overlay.overlay }
        }
        Label {
            Layout.fillWidth: true
            visible: !!details.entry && details.entry.readOnly
            text: qsTr("This entry is read-only.")
            color: QuveraTheme.text2
        }
        RowLayout {
            visible: details.editable
            Button {
                objectName: "saveEntryButton"
                text: qsTr("Save")
                onClicked: details.entry.doSave()
            }
            Button {
                objectName: "deleteEntryButton"
                text: qsTr("Delete")
                enabled: !!details.entry && details.entry.id !== ""
                onClicked: details.entry.doDelete()
            }
        }
        Item { Layout.fillHeight: true }
    }
}
