import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Dialogs
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.settings

// The editor of the selected action. It edits the action in place: "Save" stores every action,
// closing in any other way restores the stored ones (a just added action goes again).
Popup {
    id: popup

    property var callback: null
    readonly property UserAction action: ActionsController.selectedAction
    // The action as the program or the web address that it is, null when it is the other kind.
    readonly property AppAction appAction: action as AppAction
    readonly property UrlAction urlAction: action as UrlAction
    readonly property bool isApp: !!action && action.type === 0
    property bool saved: false
    // The last address the field handed to the action.
    property string lastValidUrl: urlAction && !isApp ? urlAction.url : ""

    function save() {
        if (nameField.text.trim().length < 3) {
            ToastController.warningQml(popup.objectName, qsTr("Please set a name for the action, at least 3 characters"),
                                       "NoNameForAction");
            return;
        }
        popup.saved = true;
        ActionsController.saveActions();
        popup.close();
    }

    objectName: "actionPopup"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(620, parent ? parent.width - 40 : 620)
    height: Math.min(660, parent ? parent.height - 40 : 660)
    modal: true
    padding: 16
    Component.onCompleted: open()
    onClosed: {
        if (!popup.saved)
            ActionsController.restoreActions();
    }

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "actionPopupTitle"
                Layout.fillWidth: true
                text: popup.isApp ? qsTr("Edit application action") : qsTr("Edit url action")
                color: QuveraTheme.text1
                font.pointSize: QuveraTheme.fontBigger
                font.weight: Font.DemiBold
            }
            IconButton {
                objectName: "actionPopupFavorite"
                iconName: popup.action && popup.action.favorite ? "star" : "star_border"
                iconColor: popup.action && popup.action.favorite ? QuveraTheme.highlightYellow : QuveraTheme.text2
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Toggle favorite action")
                onClicked: {
                    if (popup.action.favorite)
                        ToastController.warningQml(popup.objectName, qsTr("At least one action needs to be favorite"),
                                                   "OneActionFavorite");
                    else
                        popup.action.favorite = true;
                }
            }
            IconButton {
                objectName: "actionPopupClose"
                iconName: "close"
                onClicked: popup.close()
            }
        }

        ScrollView {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            GridLayout {
                width: scroller.availableWidth
                columns: 2
                columnSpacing: 12
                rowSpacing: 8

                Label { text: qsTr("Name") }
                TextField {
                    id: nameField
                    objectName: "actionName"
                    Layout.fillWidth: true
                    text: popup.action ? popup.action.name : ""
                    onTextEdited: popup.action.name = text
                }

                Label { visible: popup.isApp; text: qsTr("App path") }
                RowLayout {
                    visible: popup.isApp
                    Layout.fillWidth: true
                    TextField {
                        objectName: "actionAppPath"
                        Layout.fillWidth: true
                        text: popup.isApp && popup.appAction ? popup.appAction.appPath : ""
                        // A long path shows from its start.
                        onTextChanged: if (!activeFocus) cursorPosition = 0
                        onEditingFinished: if (popup.isApp && popup.appAction) popup.appAction.appPath = text
                    }
                    Button {
                        objectName: "chooseAppPath"
                        text: qsTr("Choose…")
                        onClicked: appDialog.open()
                    }
                }

                Label { visible: popup.isApp; text: qsTr("App parameters") }
                TextField {
                    objectName: "actionAppParameters"
                    visible: popup.isApp
                    Layout.fillWidth: true
                    text: popup.isApp && popup.appAction ? popup.appAction.appParameters : ""
                    onTextEdited: popup.appAction.appParameters = text
                }

                Label { visible: !popup.isApp; text: qsTr("URL") }
                ColumnLayout {
                    visible: !popup.isApp
                    Layout.fillWidth: true
                    spacing: 2
                    TextField {
                        id: urlField
                        objectName: "actionUrl"
                        Layout.fillWidth: true
                        placeholderText: "https://crm.example.com/?number=${number}"
                        text: popup.urlAction && !popup.isApp ? popup.urlAction.url : ""
                        onTextChanged: if (!activeFocus) cursorPosition = 0
                        onTextEdited: {
                            if (ActionsController.looksLikeWebAddress(text)) {
                                popup.urlAction.url = text;
                                popup.lastValidUrl = text;
                            }
                        }
                        onAccepted: {
                            if (!ActionsController.looksLikeWebAddress(text))
                                text = popup.lastValidUrl;
                        }
                    }
                    Label {
                        objectName: "actionUrlInvalid"
                        visible: urlField.text !== "" && !ActionsController.looksLikeWebAddress(urlField.text)
                        text: qsTr("This URL is invalid")
                        color: QuveraTheme.highlightRed
                    }
                }

                Label { text: qsTr("Action icon") }
                ComboBox {
                    id: iconBox
                    objectName: "actionIconBox"
                    Layout.fillWidth: true
                    model: ActionsController.actionIcons()
                    textRole: "iconName"
                    valueRole: "iconVal"
                    currentIndex: popup.action ? popup.action.icon : 0
                    onActivated: popup.action.icon = currentValue
                    delegate: ItemDelegate {
                        id: iconEntry
                        required property int iconVal
                        required property string iconName
                        required property int index
                        // The box's list is as wide as the box.
                        width: ListView.view ? ListView.view.width : implicitWidth
                        contentItem: RowLayout {
                            spacing: 8
                            MaterialIcon { icon: ActionsController.getActionIcon(iconEntry.iconVal); size: 18; color: QuveraTheme.text1 }
                            Label { text: iconEntry.iconName; textFormat: Text.PlainText; Layout.fillWidth: true }
                        }
                    }
                }

                Label {
                    Layout.columnSpan: 2
                    Layout.topMargin: 6
                    text: qsTr("Enable action automatic")
                    color: QuveraTheme.text1
                    font.weight: Font.DemiBold
                }
                Flow {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    spacing: 12
                    Switch {
                        objectName: "actionInternal"
                        text: qsTr("Intern")
                        checked: popup.action ? popup.action.internal : false
                        onToggled: popup.action.internal = checked
                    }
                    Switch {
                        objectName: "actionExternal"
                        text: qsTr("Extern")
                        checked: popup.action ? popup.action.external : false
                        onToggled: popup.action.external = checked
                    }
                    Switch {
                        objectName: "actionTeam"
                        text: qsTr("Team")
                        checked: popup.action ? popup.action.team : false
                        onToggled: popup.action.team = checked
                    }
                }

                Label { text: qsTr("Call direction") }
                ComboBox {
                    objectName: "actionDirection"
                    Layout.fillWidth: true
                    enabled: !!popup.action && !popup.action.manual
                    model: [qsTr("Incoming"), qsTr("Outgoing"), qsTr("Both")]
                    currentIndex: popup.action ? popup.action.callDirectionIdx : 2
                    onActivated: popup.action.callDirectionIdx = currentIndex
                }
                Label { text: qsTr("Event") }
                ComboBox {
                    objectName: "actionEvent"
                    Layout.fillWidth: true
                    enabled: !!popup.action && !popup.action.manual
                    model: [qsTr("on ringing"), qsTr("on accepting"), qsTr("on hangup")]
                    currentIndex: popup.action ? popup.action.callStateModeIdx : 0
                    onActivated: popup.action.callStateModeIdx = currentIndex
                }
            }
        }

        // Deleting asks inside the popup.
        RowLayout {
            visible: confirmDelete.visible
            Layout.fillWidth: true
            Label {
                id: confirmDelete
                property bool asking: false
                objectName: "confirmDeleteAction"
                visible: asking
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("Really delete %1?").arg(popup.action ? popup.action.name : "")
            }
            Button {
                objectName: "confirmDeleteActionYes"
                text: qsTr("Delete")
                onClicked: {
                    popup.saved = true; // the removal saves the list itself
                    popup.action.remove();
                    popup.close();
                }
            }
            Button {
                text: qsTr("Cancel")
                onClicked: confirmDelete.asking = false
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Button {
                objectName: "actionPopupEnable"
                text: popup.action && popup.action.enabled ? qsTr("Disable") : qsTr("Enable")
                onClicked: popup.action.enabled = !popup.action.enabled
            }
            Button {
                objectName: "actionPopupDelete"
                visible: !!popup.action && popup.action.name !== ""
                text: qsTr("Delete")
                onClicked: confirmDelete.asking = true
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "actionPopupCancel"
                text: qsTr("Cancel")
                onClicked: popup.close()
            }
            Button {
                objectName: "actionPopupSave"
                text: qsTr("Save")
                highlighted: true
                enabled: nameField.text.length >= 3
                onClicked: popup.save()
            }
        }
    }

    FileDialog {
        id: appDialog
        title: qsTr("Choose a program")
        onAccepted: popup.appAction.setAppPathFromUrl(selectedFile)
    }
}
