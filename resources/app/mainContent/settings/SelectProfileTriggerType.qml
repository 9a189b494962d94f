import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell

// The kinds of trigger to add to the profile (the Teams trigger only while the profile has none);
// a time trigger opens its page, a Teams trigger goes straight into the profile. "Back" returns to
// the profile.
ProfilePageFrame {
    id: page

    objectName: "selectProfileTriggerType"
    title: qsTr("Add trigger")
    showSave: false
    cancelText: qsTr("Back")
    onCancelled: MainFormController.configureProfile()

    ListView {
        objectName: "triggerTypes"
        anchors.fill: parent
        clip: true
        spacing: 4
        model: ProfileController.triggerTemplates(ProfileController.selectedProfile)

        delegate: ItemDelegate {
            id: kind

            required property AbstractProfileTrigger modelData

            objectName: "triggerType_" + modelData.plainClassName()
            width: ListView.view ? ListView.view.width : implicitWidth
            onClicked: ProfileController.createTrigger(kind.modelData.plainClassName())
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
