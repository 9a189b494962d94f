import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The kinds of action to add to the profile, each with its icon, title and description; choosing
// one opens the new action's page. "Back" returns to the profile.
ProfilePageFrame {
    id: page

    // Whether the action is run on entering the profile (else on leaving it); given on opening.
    property bool activateAction: true

    objectName: "selectProfileActionType"
    title: qsTr("Add action")
    subtitle: activateAction ? qsTr("When entering the profile") : qsTr("When leaving the profile")
    showSave: false
    cancelText: qsTr("Back")
    onCancelled: MainFormController.configureProfile()

    ListView {
        // The page's choice of list, for the entries.
        property bool activateAction: page.activateAction

        objectName: "actionTypes"
        anchors.fill: parent
        clip: true
        spacing: 4
        model: ProfileController.actionTemplates()
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            id: kind

            required property AbstractProfileAction modelData
            // The list (untyped: its own properties are no ListView's).
            readonly property var list: ListView.view

            objectName: "actionType_" + modelData.type
            width: ListView.view ? ListView.view.width : implicitWidth
            onClicked: ProfileController.createAction(kind.modelData.type, kind.list.activateAction)
            contentItem: RowLayout {
                spacing: 12
                MaterialIcon {
                    icon: kind.modelData.icon
                    size: 24
                    color: QuveraTheme.text2
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: kind.modelData.title
                        textFormat: Text.PlainText
                        font.weight: Font.DemiBold
                        color: QuveraTheme.text1
                    }
                    Label {
                        Layout.fillWidth: true
                        text: kind.modelData.description
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text2
                    }
                }
            }
        }
    }
}
