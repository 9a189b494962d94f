import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import net.quvera.shell
import net.quvera.chat
import net.quvera.contacts
import qvComponents

// A new WhatsApp message from a template: the team to write as, the customer's number in
// international form and the template, with its text as a preview; then the values of its
// placeholders, each checked, with the filled text (the values in bold) before it is sent.
Popup {
    id: popup

    property string number: ""
    property var callback: null
    readonly property var teams: RosterController.wabaProxyModel
    readonly property WhatsappTemplate selectedTemplate: WhatsappController.selectedTemplate.item
    readonly property bool numberValid: WhatsappController.isInternationalNumber(numberField.text)

    objectName: "WhatsappPopup"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(560, parent ? parent.width - 40 : 560)
    height: Math.min(implicitHeight, parent ? parent.height - 40 : implicitHeight)
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    onClosed: PhonebookController.combinedFilter = ""
    Component.onCompleted: {
        popup.teams.invalidateListFilter();
        WhatsappController.requestTemplates();
        if (WhatsappController.selectedTeam === "" && popup.teams.rowCount() > 0)
            WhatsappController.selectedTeam = popup.teams.data(popup.teams.index(0, 0), Qt.UserRole + 4);
        open();
    }

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background2
        border.color: QuveraTheme.highlightBorder
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: qsTr("New WhatsApp message")
                textFormat: Text.PlainText
                font.bold: true
                font.pointSize: QuveraTheme.fontBigger
                color: QuveraTheme.text1
            }
            IconButton {
                objectName: "closeWhatsappPopup"
                iconName: "close"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Close")
                onClicked: popup.close()
            }
        }

        Label {
            objectName: "noWabaTeam"
            Layout.fillWidth: true
            visible: teamBox.count === 0
            text: qsTr("You have no team to be able to send WhatsApp messages with.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: QuveraTheme.text2
        }

        StackLayout {
            id: pages
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: teamBox.count > 0
            currentIndex: 0

            // Page one: team, number and template.
            ScrollView {
                contentWidth: availableWidth
                ColumnLayout {
                    width: parent.width
                    spacing: 6
                    Label { text: qsTr("Select team"); textFormat: Text.PlainText; font.bold: true; color: QuveraTheme.text1 }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Please select the team you want to write as")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text2
                    }
                    PlainComboBox {
                        id: teamBox
                        objectName: "whatsappTeam"
                        Layout.fillWidth: true
                        model: popup.teams
                        textRole: "fullName"
                        valueRole: "name"
                        Component.onCompleted: currentIndex = Math.max(0, indexOfValue(WhatsappController.selectedTeam))
                        onActivated: WhatsappController.selectedTeam = currentValue
                    }
                    Label { text: qsTr("Select recipient"); textFormat: Text.PlainText; font.bold: true; color: QuveraTheme.text1 }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Please select the target number you want to write to, number must be in international format like +49 or 0049")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text2
                    }
                    TextField {
                        id: numberField
                        objectName: "whatsappNumber"
                        Layout.fillWidth: true
                        text: popup.number
                        placeholderText: qsTr("Enter number ...")
                        onTextEdited: {
                            popup.number = text;
                            PhonebookController.combinedFilter = text.length >= 3 ? text : "";
                        }

                        // Numbers from the phonebooks that match what is typed.
                        Popup {
                            id: proposals
                            objectName: "whatsappNumberProposals"
                            y: numberField.height + 2
                            width: numberField.width
                            height: Math.min(220, proposalColumn.implicitHeight + topPadding + bottomPadding)
                            padding: 4
                            closePolicy: Popup.NoAutoClose
                            visible: numberField.activeFocus && numberField.text.length >= 3
                                     && PhonebookController.combinedFilter !== ""
                            background: Rectangle {
                                radius: 4
                                color: QuveraTheme.background1
                                border.color: QuveraTheme.highlightBorder
                            }
                            ColumnLayout {
                                id: proposalColumn
                                anchors.fill: parent
                                spacing: 2
                                readonly property PhonebookFilterResultList results: PhonebookController.combinedFilteredResults
                                readonly property bool filtering: results.state === PhonebookFilterResultList.PhonebookFiltering
                                BusyIndicator {
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.preferredHeight: 32
                                    visible: proposalColumn.filtering
                                    running: visible
                                }
                                Label {
                                    objectName: "noProposals"
                                    Layout.fillWidth: true
                                    visible: !proposalColumn.filtering && proposalList.count === 0
                                    text: qsTr("No entries found")
                                    textFormat: Text.PlainText
                                    color: QuveraTheme.text2
                                    padding: 4
                                }
                                NumberProposalList {
                                    id: proposalList
                                    objectName: "proposalList"
                                    onNumberChosen: number => {
                                        popup.number = number;
                                        numberField.text = number;
                                        PhonebookController.combinedFilter = "";
                                    }
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    implicitHeight: contentHeight
                                    visible: !proposalColumn.filtering && count > 0
                                    clip: true
                                    model: proposalColumn.results
                                    ScrollBar.vertical: ScrollBar { }
                                    delegate: ItemDelegate {
                                        id: proposal
                                        required property phonebookEntryQmlProxy phonebookEntry
                                        readonly property PhonebookEntry entry: phonebookEntry.item
                                        // The mobile number first, since WhatsApp runs on mobiles.
                                        readonly property string choiceNumber: !entry ? ""
                                            : entry.mobileNumber !== "" ? entry.mobileNumber
                                            : entry.phoneNumber !== "" ? entry.phoneNumber : entry.homeNumber
                                        readonly property string choiceKind: !entry ? ""
                                            : entry.mobileNumber !== "" ? qsTr("Mobile")
                                            : entry.phoneNumber !== "" ? qsTr("Work") : qsTr("Home")
                                        objectName: "numberProposal"
                                        width: ListView.view.width
                                        // Keeps the focus in the number field, which holds the list open.
                                        focusPolicy: Qt.NoFocus
                                        contentItem: Label {
                                            text: proposal.entry ? Texts.fill("%1 (%2, %3)", proposal.entry.fullName, // qml-text: literal (a name and a number)
                                                                              proposal.choiceKind, proposal.choiceNumber) : ""
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            color: QuveraTheme.text1
                                        }
                                        // The list that shows the proposal takes its number.
                                        function chooseIn(list: NumberProposalList) {
                                            list.numberChosen(proposal.choiceNumber);
                                        }
                                        onClicked: chooseIn(ListView.view as NumberProposalList)
                                    }
                                }
                            }
                        }
                    }
                    Label { text: qsTr("Choose template"); textFormat: Text.PlainText; font.bold: true; color: QuveraTheme.text1 }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Please select a template you want to use for the message")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text2
                    }
                    PlainComboBox {
                        id: templateBox
                        objectName: "whatsappTemplate"
                        Layout.fillWidth: true
                        model: WhatsappController.templates
                        onActivated: WhatsappController.selectTemplate(currentText)
                        onModelChanged: if (currentText !== "") WhatsappController.selectTemplate(currentText)
                    }
                    Label { text: qsTr("Preview"); textFormat: Text.PlainText; font.bold: true; color: QuveraTheme.text1 }
                    Label {
                        objectName: "whatsappTemplatePreview"
                        Layout.fillWidth: true
                        // The template text comes escaped, with its line breaks as <br>.
                        text: popup.selectedTemplate ? popup.selectedTemplate.body : ""
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text1
                    }
                    Button {
                        objectName: "whatsappContinue"
                        Layout.alignment: Qt.AlignRight
                        text: qsTr("Continue")
                        enabled: popup.numberValid && numberField.text !== ""
                        onClicked: pages.currentIndex = 1
                    }
                }
            }

            // Page two: the placeholders and the filled text.
            ScrollView {
                contentWidth: availableWidth
                ColumnLayout {
                    width: parent.width
                    spacing: 6
                    Label { text: qsTr("Customize parameters"); textFormat: Text.PlainText; font.bold: true; color: QuveraTheme.text1 }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("The following message will be sent to your contact")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text2
                    }
                    Label {
                        objectName: "whatsappFilledPreview"
                        Layout.fillWidth: true
                        // Escaped text with the escaped values in bold.
                        text: popup.selectedTemplate ? popup.selectedTemplate.filledBody : ""
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text1
                    }
                    Label { text: qsTr("Placeholders"); textFormat: Text.PlainText; font.bold: true; color: QuveraTheme.text1 }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Adjust the placeholder to customize the template for your message")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text2
                    }
                    Repeater {
                        model: popup.selectedTemplate ? popup.selectedTemplate.placeholders : null
                        delegate: ColumnLayout {
                            id: placeholderRow
                            required property whatsappTemplatePlaceholderQmlProxy placeholder
                            readonly property WhatsappTemplatePlaceholder item: placeholder.item
                            Layout.fillWidth: true
                            spacing: 2
                            RowLayout {
                                Layout.fillWidth: true
                                Label {
                                    text: "{{%1}}".arg(placeholderRow.item ? placeholderRow.item.key : "") // qml-text: literal (a key)
                                    textFormat: Text.PlainText
                                    color: QuveraTheme.text2
                                }
                                TextField {
                                    objectName: "whatsappPlaceholder"
                                    Layout.fillWidth: true
                                    placeholderText: placeholderRow.item ? placeholderRow.item.example : ""
                                    onTextEdited: if (placeholderRow.item) placeholderRow.item.example = text
                                }
                            }
                            Label {
                                objectName: "whatsappPlaceholderError"
                                Layout.fillWidth: true
                                visible: !!placeholderRow.item && placeholderRow.item.example !== "" && !placeholderRow.item.valid
                                text: placeholderRow.item ? placeholderRow.item.validationError : ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: QuveraTheme.highlightRed
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            objectName: "whatsappBack"
                            text: "<a href=\"back\">" + qsTr("Back") + "</a>"
                            textFormat: Text.StyledText
                            linkColor: QuveraTheme.textLink
                            onLinkActivated: pages.currentIndex = 0
                        }
                        Item { Layout.fillWidth: true }
                        Button {
                            objectName: "whatsappSendTemplate"
                            text: qsTr("Send")
                            enabled: WhatsappController.canSendTemplate
                            onClicked: {
                                WhatsappController.doSendTemplate(numberField.text);
                                popup.close();
                            }
                        }
                    }
                }
            }
        }
    }
}
