import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import net.quvera.shell

// The client's version and its updates: check now, the automatic updates, the update channel (the
// default one, the beta one or one named by the user, joined only when the update server knows it)
// and, once an update is downloaded, the restart that installs it.
ColumnLayout {
    id: page

    // The channel asked for and not yet confirmed by the update server.
    property string pendingChannel: ""
    property string channelMessage: ""

    function channelTitle(channel: string): string {
        if (channel === UpdateController.defaultChannel)
            return qsTr("Stable");
        if (channel === UpdateController.betaChannel)
            return qsTr("Beta");
        return channel;
    }
    function joinChannel(channel: string) {
        if (channel === "" || channel === UpdateController.channel)
            return;
        page.pendingChannel = channel;
        page.channelMessage = qsTr("Checking the channel \"%1\"...").arg(channel);
        UpdateController.checkChannelExists(channel);
    }

    objectName: "updateSettings"
    spacing: 12

    Connections {
        target: UpdateController
        function onChannelChecked(exists: bool, channel: string) {
            if (channel !== page.pendingChannel)
                return;
            page.pendingChannel = "";
            if (!exists) {
                page.channelMessage = qsTr("The update channel \"%1\" does not exist.").arg(channel);
                return;
            }
            page.channelMessage = "";
            UpdateController.channel = channel;
            UpdateController.doCheck(true, true);
        }
    }

    Label {
        text: qsTr("Version")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        objectName: "clientVersion"
        Layout.fillWidth: true
        text: UpdateController.clientVersion
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: QuveraTheme.text2
    }
    Button {
        objectName: "checkNow"
        text: qsTr("Check now")
        onClicked: UpdateController.doCheck(true, true)
    }
    RowLayout {
        objectName: "downloadedUpdate"
        Layout.fillWidth: true
        visible: UpdateController.downloadedUpdate !== ""
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: qsTr("A new version is available, please restart to install.")
            wrapMode: Text.Wrap
            color: QuveraTheme.text1
        }
        Button {
            objectName: "installUpdate"
            text: qsTr("Restart")
            highlighted: true
            onClicked: MainFormController.restartApplication()
        }
    }

    Label {
        Layout.topMargin: 8
        text: qsTr("Automatic updates")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Switch {
        id: autoUpdateSwitch
        objectName: "autoUpdateSwitch"
        visible: UpdateController.canChangeAutoUpdate
        checked: UpdateController.autoUpdateEnabled
        text: qsTr("Install updates automatically")
        onToggled: UpdateController.autoUpdateEnabled = checked
    }
    Label {
        Layout.fillWidth: true
        visible: !UpdateController.canChangeAutoUpdate
        text: qsTr("Automatic updates are switched off for this installation.")
        wrapMode: Text.Wrap
        color: QuveraTheme.text2
    }

    Label {
        Layout.topMargin: 8
        text: qsTr("Update channel")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        objectName: "currentChannel"
        Layout.fillWidth: true
        text: qsTr("Current channel: %1").arg(page.channelTitle(UpdateController.channel))
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: QuveraTheme.text2
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8

        Button {
            objectName: "joinBeta"
            visible: UpdateController.channel !== UpdateController.betaChannel
            text: qsTr("Join the beta channel")
            onClicked: page.joinChannel(UpdateController.betaChannel)
        }
        Button {
            objectName: "backToStable"
            visible: UpdateController.channel !== UpdateController.defaultChannel
            enabled: UpdateController.canChangeAutoUpdate
            text: qsTr("Back to stable")
            onClicked: UpdateController.resetToDefault()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        TextField {
            id: channelField
            objectName: "channelName"
            Layout.fillWidth: true
            placeholderText: qsTr("Other channel")
            onAccepted: page.joinChannel(text.trim())
        }
        Button {
            objectName: "joinChannel"
            text: qsTr("Switch")
            enabled: channelField.text.trim() !== ""
            onClicked: page.joinChannel(channelField.text.trim())
        }
    }
    Label {
        objectName: "channelMessage"
        Layout.fillWidth: true
        visible: text !== ""
        text: page.channelMessage
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: page.pendingChannel !== "" ? QuveraTheme.text2 : QuveraTheme.highlightRed
    }
}
