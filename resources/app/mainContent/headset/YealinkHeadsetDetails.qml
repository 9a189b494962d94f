import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import app
import net.quvera.shell
import net.quvera.calls

// The Yealink integration's own state under its row in Settings > Headsets: whether its helper
// program runs, the headsets it reports, and why the headsets do not work when they do not.
ColumnLayout {
    id: details

    // The Yealink integration (HeadsetController.yealink).
    property YealinkHeadset headset: null

    objectName: "yealinkHeadsetDetails"
    spacing: 4

    function helperText(state: int): string {
        switch (state) {
        case 1:
            return qsTr("Helper program: starting");
        case 2:
            return qsTr("Helper program: running");
        case 3:
            return qsTr("Helper program: stopping");
        case 4:
            // Ended and not started again until the headset is plugged in anew.
            return qsTr("Helper program: failed");
        default:
            return qsTr("Helper program: not running");
        }
    }

    Label {
        objectName: "yealinkHelperState"
        Layout.fillWidth: true
        color: QuveraTheme.text2
        text: details.headset ? details.helperText(details.headset.helperState) : "" // qml-text: literal
    }
    Repeater {
        // The headsets that the running helper reports: the names of an earlier run stay with the
        // integration, but nothing drives those headsets now.
        model: details.headset && details.headset.helperState === 2 ? details.headset.deviceNames : []

        delegate: Label {
            required property string modelData

            objectName: "yealinkDevice"
            Layout.fillWidth: true
            elide: Text.ElideRight
            color: QuveraTheme.text1
            textFormat: Text.PlainText
            text: qsTr("Connected: %1").arg(modelData)
        }
    }
    Label {
        objectName: "yealinkProblem"
        Layout.fillWidth: true
        visible: text !== ""
        wrapMode: Text.WordWrap
        color: QuveraTheme.highlightRed
        text: details.headset ? details.headset.problem : "" // qml-text: literal (the integration's own texts)
    }
}
