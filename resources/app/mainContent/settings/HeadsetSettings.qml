import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import app
import net.quvera.shell
import net.quvera.calls

// The headset and busy-light integrations: for each vendor whether its support runs ("active"),
// waits for a device (Auto), is ignored, or is not available on this computer, and the choice
// Auto / Ignore. The settings are editable while the softphone is the selected device. While the
// Busylight runs, its ring sound and volume are chosen here too.
ColumnLayout {
    id: page

    objectName: "headsetSettings"
    spacing: 16

    readonly property Device device: CurrentAccount.devices.selectedDevice.item
    readonly property bool softphoneSelected: !!device && device.isSoftphone

    // A vendor's integration: its state, the choice Auto / Ignore and what the vendor shows beside.
    component VendorRow: ColumnLayout {
        id: vendorRow

        required property string name
        // The integration (ui::headset::AbstractHeadset), none where the computer lacks it.
        property AbstractHeadset headset: null
        // The integration as one that talks to its vendor's program, null for another kind.
        readonly property VendorApplicationHeadset vendorApplication: headset as VendorApplicationHeadset
        property string application: ""
        property bool busylight: false
        property bool softphoneSelected: false
        readonly property bool editable: !!headset && softphoneSelected

        // application: the vendor's program that the integration talks to, if any; an integration
        // whose program did not answer when last asked is not available until it does, unless it
        // drives a headset of the vendor over hidraw instead.
        function stateText(): string {
            if (!headset)
                return qsTr("Not available on this computer");
            if (headset.enabled)
                return qsTr("Enabled");
            if (headset.enabledState === AbstractHeadset.Ignore)
                return qsTr("Ignored");
            if (application !== "" && vendorApplication !== null && !vendorApplication.applicationAnswers
                    && !vendorApplication.hidrawHeadsetPresent)
                return qsTr("Not available: %1 does not answer").arg(application);
            return qsTr("Auto: enabled when a device is attached");
        }

        objectName: "headsetVendor_" + name
        Layout.fillWidth: true
        spacing: 6

        Label {
            objectName: "headsetVendorTitle"
            Layout.fillWidth: true
            color: QuveraTheme.text1
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            textFormat: Text.PlainText
            // The Busylight names its state only while it runs.
            text: !vendorRow.headset ? vendorRow.name
                  : vendorRow.busylight
                    ? (vendorRow.headset.enabled ? qsTr("%1 (active)").arg(vendorRow.name) : vendorRow.name)
                    : vendorRow.headset.enabled ? qsTr("%1 (active)").arg(vendorRow.name)
                    : qsTr("%1 (inactive)").arg(vendorRow.name)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ComboBox {
                objectName: "headsetVendorChoice"
                Layout.preferredWidth: 160
                enabled: vendorRow.editable
                model: [qsTr("Auto"), qsTr("Ignore")]
                currentIndex: vendorRow.headset ? vendorRow.headset.enabledState : 0
                onActivated: index => {
                    if (vendorRow.headset)
                        vendorRow.headset.enabledState = index;
                }
            }
            Label {
                objectName: "headsetVendorState"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: QuveraTheme.text2
                text: vendorRow.stateText() // qml-text: literal (the page's own state texts)
            }
        }
        Loader {
            objectName: "kuandoRingtoneSettings"
            Layout.fillWidth: true
            active: !!vendorRow.headset && vendorRow.headset === HeadsetController.kuando
                    && vendorRow.headset.enabled
            visible: active
            enabled: vendorRow.editable
            sourceComponent: KuandoRingtoneSettings {
                kuando: HeadsetController.kuando
                ringtoneTitle: qsTr("Kuando ringtone")
                volumeTitle: qsTr("Kuando ringtone volume")
            }
        }
        Loader {
            Layout.fillWidth: true
            active: !!vendorRow.headset && vendorRow.name === "Yealink"
            visible: active
            sourceComponent: YealinkHeadsetDetails {
                headset: HeadsetController.yealink
            }
        }
    }

    Label {
        text: qsTr("Headsets")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: QuveraTheme.text2
        text: qsTr("Headsets answer, hold and end your softphone's calls with their buttons; the Busylight shows your colleagues whether you are on the phone.")
    }
    Label {
        objectName: "headsetSettingsSoftphoneHint"
        Layout.fillWidth: true
        visible: !page.softphoneSelected
        wrapMode: Text.WordWrap
        color: QuveraTheme.text2
        text: qsTr("Select the softphone as your device to change the headset settings.")
    }

    VendorRow {
        name: "Kuando Busylight"
        headset: HeadsetController.kuando
        busylight: true
        softphoneSelected: page.softphoneSelected
    }
    VendorRow {
        name: "EPOS / Sennheiser"
        headset: HeadsetController.epos
        application: "EPOS Connect"
        softphoneSelected: page.softphoneSelected
    }
    VendorRow {
        name: "Poly / Plantronics"
        headset: HeadsetController.poly
        application: "Plantronics Hub"
        softphoneSelected: page.softphoneSelected
    }
    VendorRow {
        name: "Jabra"
        headset: HeadsetController.jabra
        softphoneSelected: page.softphoneSelected
    }
    VendorRow {
        name: "Yealink"
        headset: HeadsetController.yealink
        softphoneSelected: page.softphoneSelected
    }
}
