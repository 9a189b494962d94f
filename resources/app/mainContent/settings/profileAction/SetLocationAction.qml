import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The location to switch to, chosen from the user's locations (fetched anew) or typed.
ColumnLayout {
    id: fields

    property ProfileSetLocationAction action: null

    spacing: 4
    Component.onCompleted: CurrentAccount.locations.doRequestAllLocations()

    Label {
        text: qsTr("Location")
        color: QuveraTheme.text2
    }
    PlainComboBox {
        objectName: "location"
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        editable: true
        model: CurrentAccount.locations.allLocationsProxyModel
        textRole: "displayName"
        Component.onCompleted: editText = fields.action ? fields.action.location : ""
        onActivated: fields.action.location = currentText
        onEditTextChanged: if (fields.action && activeFocus) fields.action.location = editText.trim()
        onAccepted: fields.action.location = editText.trim()
    }
    Label {
        Layout.fillWidth: true
        visible: !!fields.action && !fields.action.isValid
        text: qsTr("Choose a location.")
        color: QuveraTheme.highlightRed
    }
}
