import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.calls
import qvComponents
import net.quvera.shell

// The profile being edited, on three tabs: its details (name, colour, icon, whether the icon is
// published, whether triggers may switch away from it, the time zone of its triggers), the actions
// run on entering and on leaving it, and the triggers that switch into it. "Save" creates or
// updates it on the PBX; a failure keeps the page open with the reason. "Cancel" asks first when
// something was changed or the profile is new.
ProfilePageFrame {
    id: page

    readonly property Profile profile: ProfileController.selectedProfile
    readonly property bool isNew: profile ? !profile.existingProfile : false
    property bool saving: false

    objectName: "configureProfile"
    title: isNew ? qsTr("New profile") : qsTr("Edit profile")
    subtitle: profile ? profile.displayName : ""
    askBeforeCancel: ProfileController.profileEdited || isNew
    saveEnabled: !!profile && !saving && profile.displayName.trim() !== ""
    onSaveClicked: {
        page.failure = "";
        page.saving = true;
        if (page.isNew)
            ProfileController.createProfile(page.profile, saveCallback);
        else
            ProfileController.updateProfile(page.profile, saveCallback);
    }
    onCancelled: {
        ProfileController.cleanupSelectedProfile();
        page.close();
    }

    Callback {
        id: saveCallback

        objectName: "saveProfileCallback"
        onSuccess: page.close()
        // The signals' arguments are optional in C++: the handler reads the reason from its arguments.
        onFailure: function () {
            const reason = arguments[0] || "";
            page.saving = false;
            page.failure = reason !== "" ? qsTr("The profile was not saved: %1").arg(reason)
                                         : qsTr("The profile was not saved.");
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        TabBar {
            id: tabs

            objectName: "profileTabs"
            Layout.fillWidth: true
            currentIndex: ProfileController.currentTab
            onCurrentIndexChanged: ProfileController.currentTab = currentIndex

            PlainTabButton { objectName: "detailsTab"; text: qsTr("Details") }
            PlainTabButton { objectName: "actionsTab"; text: qsTr("Actions") }
            PlainTabButton { objectName: "triggersTab"; text: qsTr("Triggers") }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            ProfileDetails {
                profile: page.profile
            }
            ProfileActions {
                profile: page.profile
            }
            ProfileTriggers {
                profile: page.profile
            }
        }
    }
}
