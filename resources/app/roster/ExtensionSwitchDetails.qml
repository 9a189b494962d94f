import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.contacts

// The selected extension switch: its state with the toggle, and its log, newest first: who
// switched it on or off, and when. The toggle only asks the PBX; the state shown follows the
// PBX's answer.
Popup {
    id: details

    readonly property ExtensionSwitch extensionSwitch: RosterController.selectedExtensionSwitch.item as ExtensionSwitch

    objectName: "extensionSwitchDetails"

    function reportedState(): bool {
        return details.extensionSwitch ? details.extensionSwitch.state : false;
    }
    // Over the whole window, not only the contacts column that holds it.
    parent: T.Overlay.overlay
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(480, (parent ? parent.width : 480) - 40)
    height: Math.min(560, (parent ? parent.height : 560) - 40)
    padding: 16

    background: Rectangle {
        color: QuveraTheme.background2
        border.color: QuveraTheme.background3
        radius: 6
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    objectName: "extensionSwitchName"
                    Layout.fillWidth: true
                    text: details.extensionSwitch ? details.extensionSwitch.fullName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: QuveraTheme.text1
                    font.weight: Font.DemiBold
                }
                Label {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: details.extensionSwitch ? details.extensionSwitch.extension : ""
                    textFormat: Text.PlainText
                    color: QuveraTheme.text2
                }
            }
            Switch {
                id: toggle

                objectName: "extensionSwitchToggle"
                text: checked ? qsTr("On") : qsTr("Off")
                enabled: !!details.extensionSwitch
                // The PBX's answer sets the state: a toggle shows the state reported until then.
                onToggled: {
                    details.extensionSwitch.doChangeState(checked);
                    checked = details.reportedState();
                }

                Binding on checked {
                    value: details.reportedState()
                }
            }
            IconButton {
                iconName: "close"
                onClicked: details.close()
            }
        }

        Label {
            text: qsTr("Switch log")
            color: QuveraTheme.text1
            font.weight: Font.DemiBold
        }
        ListView {
            id: log

            objectName: "extensionSwitchLog"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: RosterController.extensionSwitchLogModel
            ScrollBar.vertical: ScrollBar { }

            delegate: ItemDelegate {
                id: logRow

                required property ExtensionSwitchLogEntry extensionSwitchLog
                readonly property Contact contact: extensionSwitchLog && extensionSwitchLog.contact.item
                                               ? extensionSwitchLog.contact.item : null

                width: ListView.view.width
                padding: 4

                contentItem: RowLayout {
                    spacing: 10

                    Rectangle {
                        width: 10
                        height: 10
                        radius: 5
                        color: logRow.extensionSwitchLog && logRow.extensionSwitchLog.state
                               ? QuveraTheme.highlightGreen : QuveraTheme.highlightGrey
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Label {
                            Layout.fillWidth: true
                            text: logRow.contact ? logRow.contact.fullName : qsTr("Unknown")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: QuveraTheme.text1
                        }
                        Label {
                            Layout.fillWidth: true
                            text: logRow.extensionSwitchLog && logRow.extensionSwitchLog.state
                                  ? qsTr("switched on") : qsTr("switched off")
                            elide: Text.ElideRight
                            color: QuveraTheme.text2
                        }
                    }
                    Label {
                        text: logRow.extensionSwitchLog
                              ? Qt.formatDateTime(logRow.extensionSwitchLog.timestamp, Locale.ShortFormat) : ""
                        textFormat: Text.PlainText
                        color: QuveraTheme.text2
                    }
                }
            }

            Label {
                anchors.centerIn: parent
                visible: log.count === 0
                text: qsTr("Nobody has switched it yet")
                color: QuveraTheme.text2
            }
        }
    }
}
