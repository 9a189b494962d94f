import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.contacts
import net.quvera.history

// The labels of a phonebook entry to tick, each with its value: every label of the catalogue (a
// phonebook manager sees the hidden ones too). "Apply" writes the ticked labels into the entry,
// which "Save" then sends; a ticked label needs a value.
Popup {
    id: picker

    property QuveraPhonebookEntry entry: null
    property bool manager: false

    function edit(phonebookEntry: QuveraPhonebookEntry, isManager: bool) {
        entry = phonebookEntry;
        manager = isManager;
        labels.reset(CurrentAccount.allLabels, entry.labelsModel, manager);
        warning.visible = false;
        open();
    }

    modal: true
    focus: true
    anchors.centerIn: T.Overlay.overlay
    width: 420
    height: Math.min(520, parent ? parent.height - 40 : 520)
    padding: 20
    // Closes on Escape and on a press outside (the popup's default close policy).
    onClosed: labels.clear()

    AssignLabelListModel {
        id: labels
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            text: qsTr("Labels")
            color: QuveraTheme.text1
            font.pointSize: QuveraTheme.fontBigger
            font.weight: Font.DemiBold
        }
        Label {
            visible: labelList.count === 0
            text: qsTr("The PBX has no labels.")
            color: QuveraTheme.text2
        }
        ListView {
            id: labelList
            objectName: "labelPickerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: labels
            ScrollBar.vertical: ScrollBar {}
            delegate: RowLayout {
                id: labelRow
                required property assignLabelQmlProxy label
                readonly property AssignLabel row: label.item
                width: ListView.view.width
                CheckBox {
                    objectName: "labelTick"
                    checked: labelRow.row.assigned
                    onToggled: labelRow.row.assigned = checked
                }
                Label {
                    Layout.preferredWidth: 140
                    text: labelRow.row.displayName
                    textFormat: Text.PlainText
                    color: QuveraTheme.text1
                    elide: Text.ElideRight
                }
                TextField {
                    objectName: "labelValue"
                    Layout.fillWidth: true
                    enabled: labelRow.row.assigned
                    placeholderText: qsTr("Value")
                    text: labelRow.row.value
                    onTextEdited: labelRow.row.value = text
                }
            }
        }
        Label {
            id: warning
            objectName: "labelWarning"
            visible: false
            text: qsTr("Can not save labels without values.")
            color: QuveraTheme.highlightRed
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                text: qsTr("Cancel")
                flat: true
                onClicked: picker.close()
            }
            Button {
                objectName: "applyLabels"
                text: qsTr("Apply")
                highlighted: true
                onClicked: {
                    if (!labels.isValid()) {
                        warning.visible = true;
                        return;
                    }
                    labels.syncBack(picker.entry.labelsModel);
                    picker.close();
                }
            }
        }
    }
}
