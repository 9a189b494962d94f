import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.calls

// The key-set editor of one phone: one row per key with its type, label and value; keys are
// added, moved and deleted, the administrator's first keys are locked. "Save and apply" sends the
// set; unsaved changes can be discarded, and the set can be reset to the administrator's default.
Popup {
    id: editor

    property var callback: null
    readonly property BlfSet blfSet: BlfSetController.blfSet

    objectName: "blfSetEditor"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(720, parent ? parent.width - 40 : 720)
    height: Math.min(640, parent ? parent.height - 40 : 640)
    modal: true
    padding: 16
    Component.onCompleted: open()

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    text: qsTr("Phone keys")
                    font.weight: Font.DemiBold
                    font.pointSize: QuveraTheme.fontBigger
                    color: QuveraTheme.text1
                }
                Label {
                    text: BlfSetController.selectedDeviceName
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                }
            }
            IconButton {
                iconName: "close"
                onClicked: editor.close()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: !BlfSetController.saved
            Label {
                objectName: "unsavedNotice"
                Layout.fillWidth: true
                text: qsTr("Data changed, you need to save!")
                color: QuveraTheme.highlightYellow
            }
            Button {
                text: qsTr("Discard changes")
                flat: true
                onClicked: BlfSetController.cancel()
            }
        }

        ListView {
            id: keys
            objectName: "keyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: editor.blfSet ? editor.blfSet.blfSetModel : null
            delegate: Rectangle {
                id: keyRow
                required property KeyDefinition keyDefinition
                required property int index
                readonly property bool editable: keyDefinition.keyPermission === KeyDefinition.ReadWrite
                // The administrator's first keys.
                readonly property bool systemKey: index < BlfSetController.adminBlfSetKeyDefinitionsCount
                readonly property var typeNames: [qsTr("Unset"), qsTr("BLF key"), qsTr("Quvera menu key"),
                    qsTr("Url key"), qsTr("Contact key"), qsTr("Team key")]
                readonly property var typeValues: [KeyDefinition.Unset, KeyDefinition.BlfKey, KeyDefinition.QuveraMenuKey,
                    KeyDefinition.UrlKey, KeyDefinition.ContactKey, KeyDefinition.QueueToggleKey]
                width: ListView.view.width
                height: 52
                radius: 6
                color: QuveraTheme.background1
                border.width: keyDefinition.isValid ? 0 : 2
                border.color: QuveraTheme.highlightRed

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 6
                    MaterialIcon {
                        icon: keyRow.systemKey || !keyRow.editable ? "lock" : (keyRow.keyDefinition.isValid ? "" : "warning")
                        size: 18
                        color: keyRow.keyDefinition.isValid ? QuveraTheme.text2 : QuveraTheme.highlightRed
                        Layout.preferredWidth: 20
                    }
                    Label {
                        text: keyRow.keyDefinition.keyName
                        textFormat: Text.PlainText
                        color: QuveraTheme.text1
                        Layout.preferredWidth: 90
                    }
                    PlainComboBox {
                        objectName: "keyType"
                        enabled: keyRow.editable
                        model: keyRow.typeNames
                        currentIndex: keyRow.keyDefinition.keyTypeIndex
                        Layout.preferredWidth: 150
                        onActivated: index => keyRow.keyDefinition.keyType = keyRow.typeValues[index]
                    }
                    TextField {
                        objectName: "keyLabel"
                        visible: keyRow.keyDefinition.hasLabel
                        enabled: keyRow.editable
                        placeholderText: qsTr("Label")
                        text: keyRow.keyDefinition.keyLabel
                        Layout.fillWidth: true
                        onEditingFinished: keyRow.keyDefinition.keyLabel = text
                        // Long texts show their beginning until edited.
                        onTextChanged: if (!activeFocus) cursorPosition = 0
                    }
                    TextField {
                        objectName: "keyValue"
                        visible: keyRow.keyDefinition.hasValue
                        enabled: keyRow.editable
                        placeholderText: keyRow.keyDefinition.placeholderValue
                        text: keyRow.keyDefinition.keyValue
                        Layout.fillWidth: true
                        onEditingFinished: keyRow.keyDefinition.keyValue = text
                        // Long texts show their beginning until edited.
                        onTextChanged: if (!activeFocus) cursorPosition = 0
                    }
                    IconButton {
                        iconName: "arrow_upward"
                        enabled: keyRow.editable && keyRow.index > 0
                        onClicked: BlfSetController.move(keyRow.index, keyRow.index - 1)
                    }
                    IconButton {
                        iconName: "arrow_downward"
                        enabled: keyRow.editable && keyRow.index < (keyRow.ListView.view as ListView).count - 1
                        onClicked: BlfSetController.move(keyRow.index, keyRow.index + 1)
                    }
                    IconButton {
                        iconName: "delete"
                        visible: keyRow.editable && !keyRow.systemKey
                        onClicked: BlfSetController.removeByKeyName(keyRow.keyDefinition.keyName)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Button {
                text: qsTr("Add key")
                enabled: !!editor.blfSet && editor.blfSet.canAddKey
                onClicked: BlfSetController.addKey()
            }
            Button {
                text: qsTr("Reset")
                // The confirmation replaces this popup; the callback opens the editor again.
                onClicked: MainFormController.openPopup("qvComponents/RequestPopup.qml",
                                                        { "title": qsTr("Reset"), "question": qsTr("Really reset phone BLF?") },
                                                        BlfSetController.resetBlfCallback)
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "saveButton"
                text: qsTr("Save and apply")
                enabled: !!editor.blfSet
                onClicked: BlfSetController.save()
            }
        }
    }
}
