import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell
import net.quvera.calls

// The two links of a headset toast: "Configure" (enables the integration and opens its popup)
// and "Ignore <vendor>" (never enable it again), which also closes the toast.
Row {
    id: buttons

    // The integration.
    property AbstractHeadset headset: null
    // The toast's tag, removed after "Ignore".
    property string tag: ""
    // The failure colours (white links on red).
    property bool failed: false

    spacing: 4

    // Ignoring the vendor closes the toast: its tag is read before the integration hears of it.
    function ignore() {
        const tag = buttons.tag;
        if (buttons.headset)
            buttons.headset.doIgnore();
        ToastController.removeByTag(tag);
    }

    Button {
        objectName: "headsetToastConfigure"
        flat: true
        text: qsTr("Configure")
        palette.buttonText: buttons.failed ? "#ffffff" : QuveraTheme.text1
        onClicked: {
            if (buttons.headset)
                buttons.headset.doConfigure();
        }
    }
    Button {
        objectName: "headsetToastIgnore"
        flat: true
        text: qsTr("Ignore %1").arg(buttons.headset ? buttons.headset.vendorName : "") // qml-text: literal (the client's own vendor names)
        palette.buttonText: buttons.failed ? "#ffffff" : QuveraTheme.text1
        onClicked: buttons.ignore()
    }
}
