import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.contacts

// The team to pause in (or all teams) and the pause reason, if any.
ColumnLayout {
    id: fields

    property ProfileQueuePauseAction action: null
    readonly property var reasons: TeamController.pauseReasons

    spacing: 10

    RosterChoice {
        Layout.fillWidth: true
        action: fields.action
        title: qsTr("Pause in")
        allText: qsTr("All teams")
        choices: ProfileController.teamChoices()
    }
    Label {
        text: qsTr("Reason")
        color: QuveraTheme.text2
    }
    PlainComboBox {
        objectName: "pauseReason"
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        editable: true
        model: {
            const list = [""];
            for (let i = 0; i < fields.reasons.length; ++i)
                list.push(fields.reasons[i]);
            return list;
        }
        Component.onCompleted: editText = fields.action ? fields.action.reason : ""
        onActivated: fields.action.reason = currentText
        onEditTextChanged: if (fields.action && activeFocus) fields.action.reason = editText
        onAccepted: fields.action.reason = editText
    }
}
