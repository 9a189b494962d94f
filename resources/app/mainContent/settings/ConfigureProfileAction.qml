import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// The action being edited: whether it is switched on, and the fields of its kind on the sub-page
// named after its class (profileAction/<class>.qml). "Save" puts it into the profile (enabled only
// while its fields are complete); "Cancel" returns to the profile, asking first when it was changed.
ProfilePageFrame {
    id: page

    readonly property AbstractProfileAction action: ProfileController.selectedProfileAction

    objectName: "configureProfileAction"
    title: action ? action.title : ""
    subtitle: action ? action.description : ""
    askBeforeCancel: ProfileController.profileActionEdited
    saveEnabled: !!action && action.isValid
    onSaveClicked: ProfileController.saveSelectedProfileAction()
    onCancelled: MainFormController.configureProfile()

    ScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 12

            RowLayout {
                spacing: 8
                Switch {
                    objectName: "actionActive"
                    checked: page.action ? page.action.active : false
                    onToggled: page.action.active = checked
                }
                Label {
                    text: qsTr("Active")
                    color: QuveraTheme.text1
                }
            }
            Loader {
                id: fields

                objectName: "actionFields"
                Layout.fillWidth: true
                Component.onCompleted: {
                    if (page.action)
                        fields.setSource("profileAction/" + page.action.plainClassName() + ".qml", { action: page.action });
                }
            }
        }
    }
}
