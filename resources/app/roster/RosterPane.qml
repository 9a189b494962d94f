import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import app
import net.quvera.shell
import net.quvera.calls
import net.quvera.chat
import net.quvera.contacts
import net.quvera.settings

// The roster pane: the search field, the sort and online switches, and the contacts with their
// avatar, presence and phone state, favourites in their own section above all others.
Item {
    id: pane

    objectName: "RosterPane"

    // The list makes the rows beyond those in sight ahead, in the background (the main layout sets
    // it once its later parts are due).
    property bool rowsAhead: false
    readonly property var sortNames: [qsTr("by name"), qsTr("by extension"), qsTr("by recent")]

    // A choice longer than its box ends in an ellipsis in the box; the list of choices is as wide
    // as its longest one.
    component ElidedChoice: PlainComboBox {
        id: choice

        function widestChoice(): real {
            var widest = 0;
            for (var i = 0; i < count; ++i)
                widest = Math.max(widest, metrics.advanceWidth(textAt(i)));
            return widest;
        }

        displayText: shown.elidedText
        listWidth: widestChoice() + 2 * (leftPadding + rightPadding) + 24
        FontMetrics {
            id: metrics
            font: choice.font
        }
        TextMetrics {
            id: shown
            font: choice.font
            text: choice.currentText
            elide: Text.ElideRight
            // The style's text field keeps 12 px left and 1 px right of its text.
            elideWidth: choice.contentItem ? choice.contentItem.width - 13 : 0
        }
    }

    // The list of contacts, which its rows reach as their view: the row that a right click is
    // pressing (until its release has reached the row) and the request for the actions of a contact.
    component RosterList: ListView {
        id: rosterList

        property Item rightPressRow: null
        signal actionsRequested(string name, string number, real x, real y)

        Timer {
            id: rightPressReset
            interval: 0
            onTriggered: rosterList.rightPressRow = null
        }
        function releaseRightPress() { rightPressReset.restart() }
    }

    // The predicates the filter box offers: the fixed ones, then one per named role of the CurrentAccount.
    property var predicateChoices: []

    function rebuildPredicates() {
        const choices = [
            { key: "", label: qsTr("All") },
            { key: "type:user", label: qsTr("Users") },
            { key: "type:group", label: qsTr("Groups") },
            { key: "type:team", label: qsTr("Teams") },
            { key: "status:online", label: qsTr("Online") },
            { key: "messages:unread", label: qsTr("Unread messages") },
            { key: "type:favorite", label: qsTr("Favorites") },
            { key: "type:extensionswitch", label: qsTr("Extension switches") },
            { key: "type:doorbell", label: qsTr("Doorbells") }
        ];
        const roles = RosterController.allRoles();
        for (let i = 0; i < roles.length; ++i) {
            if (roles[i] && roles[i].displayName !== "")
                choices.push({ key: "role:" + roles[i].name, label: roles[i].displayName });
        }
        predicateChoices = choices;
    }

    function predicateIndex(): int {
        for (let i = 0; i < predicateChoices.length; ++i) {
            if (predicateChoices[i].key === RosterController.selectedPredicate)
                return i;
        }
        return 0;
    }

    Component.onCompleted: rebuildPredicates()

    Connections {
        target: RosterController

        function onPredicatesChanged() { pane.rebuildPredicates() }
        function onResetRosterFilter() {
            search.text = "";
            RosterController.rosterProxyModel.filter = "";
            RosterController.selectedPredicate = "";
        }
    }

    // The list follows the typed text 300 ms after the last keystroke; the contacts it finds are
    // watched at most every 33 ms while typing.
    Timer {
        id: filterTimer
        interval: 300
        onTriggered: RosterController.rosterProxyModel.filter = search.text
    }
    Timer {
        id: subscriptionTimer
        interval: 33
        onTriggered: RosterController.applyFilterSubscription(search.text)
    }

    ColumnLayout {
        id: paneColumn
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: qsTr("Contacts")
                color: QuveraTheme.text1
                font.pointSize: QuveraTheme.fontBigger
                font.weight: Font.DemiBold
            }
            // A templated WhatsApp message to a customer, as one of the user's teams: the link and
            // the icon beside it.
            Label {
                objectName: "newWhatsappChatLink"
                visible: CurrentAccount.environment.featureFlagWhatsapp
                // The client's own translated title inside the link's markup (no text from outside).
                text: "<a href=\"whatsapp\">" + qsTr("New WhatsApp chat") + "</a>"
                textFormat: Text.StyledText
                linkColor: QuveraTheme.textLink
                font.pointSize: QuveraTheme.fontSmaller
                onLinkActivated: MainFormController.openPopup("qvComponents/SendWhatsappPopup.qml")
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
            IconButton {
                objectName: "newWhatsappChat"
                visible: CurrentAccount.environment.featureFlagWhatsapp
                iconName: "chat"
                iconColor: QuveraTheme.highlightGreen
                ToolTip.visible: hovered
                ToolTip.text: qsTr("New WhatsApp chat")
                onClicked: MainFormController.openPopup("qvComponents/SendWhatsappPopup.qml")
            }
        }
        LocationChooser {
            objectName: "rosterLocation"
            Layout.fillWidth: true
            compact: true
        }
        TextField {
            id: search
            objectName: "rosterSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search")
            onTextEdited: {
                filterTimer.restart();
                if (!subscriptionTimer.running)
                    subscriptionTimer.start();
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // The sort order reads whole (its three words are the client's own), up to three fifths
            // of the row; the labels' box takes the rest. The limit is taken from the pane's column,
            // whose width its anchors give: the row's own width follows from its boxes' widths, and a
            // limit read from it kept the box at three fifths of the row's first, narrow width.
            ElidedChoice {
                objectName: "rosterSort"
                Layout.preferredWidth: widestChoice() + 13 + leftPadding + rightPadding + 2
                Layout.maximumWidth: paneColumn.width * 0.6
                model: pane.sortNames
                currentIndex: RosterController.sortTypeIndex
                onActivated: (index) => RosterController.sortTypeIndex = index
            }
            ElidedChoice {
                objectName: "rosterPredicate"
                Layout.fillWidth: true
                model: pane.predicateChoices
                textRole: "label"
                currentIndex: pane.predicateIndex()
                onActivated: (index) => RosterController.selectedPredicate = pane.predicateChoices[index].key
            }
        }

        RosterList {
            id: list

            objectName: "rosterList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cacheBuffer: pane.rowsAhead ? 320 : 0
            model: RosterController.rosterProxyModel
            onActionsRequested: (name, number, x, y) => contactActions.use(menu => menu.openFor(name, number, x, y))

            section.property: "isFavorite"
            section.criteria: ViewSection.FullString
            section.delegate: Label {
                required property string section
                width: ListView.view.width
                topPadding: 8
                bottomPadding: 4
                text: section === "FAVORITES" ? qsTr("Favorites") : qsTr("All contacts")
                color: QuveraTheme.text2
                font.weight: Font.DemiBold
            }

            delegate: ItemDelegate {
                id: row

                required property rosterItemProxy rosterItem
                required property string name
                readonly property var rosterList: ListView.view
                // The entry as any contact, and as the kind it is (a user, a group, a switch ...).
                readonly property RosterItem contact: rosterItem.item
                readonly property RosterUser user: contact as RosterUser
                readonly property Group group: contact as Group
                readonly property ExtensionSwitch extensionSwitch: contact as ExtensionSwitch
                readonly property Doorbell doorbell: contact as Doorbell
                readonly property string entryName: name
                readonly property bool isGroup: entryName.startsWith("groups/")
                readonly property bool isExtensionSwitch: entryName.startsWith("telephony/extensionswitch-")
                // What the row cuts short (name, status text) its chat and details show whole.
                readonly property bool detailsShowWholeText: true
                // Users and doorbells have a phone state.
                readonly property PhoneState phoneState: user ? user.phoneState.item
                                                              : (doorbell ? doorbell.phoneState.item : null)
                readonly property bool isUser: entryName.startsWith("users/")
                // A colleague on the phone, or away without a redirection, is not called: the
                // client watches them and says when they are free.
                readonly property bool offersCallback: isUser && !!phoneState
                                                       && (phoneState.type === 3 || (phoneState.type === 0 && phoneState.redirection === ""))

                // The colours and icons of the row's marks.
                function presenceColor(rank: int): color {
                    if (rank === 0)
                        return QuveraTheme.highlightGreen;
                    if (rank === 1)
                        return QuveraTheme.highlightYellow;
                    if (rank === 3)
                        return QuveraTheme.highlightBlue1;
                    return QuveraTheme.highlightGrey;
                }

                // A chat group is always reachable (presence rank 0); its dot tells the state of its
                // conference: 0 idle, 1 running, 2 waiting for its first member.
                function groupColor(state: int): color {
                    if (state === 1)
                        return QuveraTheme.highlightRed;
                    if (state === 2)
                        return QuveraTheme.highlightYellow;
                    return presenceColor(0);
                }

                // Phone state: 0 offline, 1 available, 2 ringing, 3 busy, 4 on hold.
                function phoneIcon(state: int): string {
                    return ["", "", "ring_volume", "call", "phone_paused"][state] || "";
                }

                // The state of an extension switch as the PBX reports it.
                function reportedSwitchState(): bool {
                    return row.extensionSwitch ? row.extensionSwitch.state : false;
                }

                width: ListView.view.width
                height: RosterController.showDetails ? 52 : 36
                padding: 4

                // Users and groups open their conversation, a team opens in the team view.
                onClicked: {
                    if (rosterList.rightPressRow === row) {
                        rosterList.rightPressRow = null;
                        return;
                    }
                    if (entryName.startsWith("users/") || entryName.startsWith("groups/")) {
                        ChatController.openConversation(entryName);
                    } else if (entryName.startsWith("queues/queue-")) {
                        MainFormController.openRosterEntry(entryName);
                    } else if (row.isExtensionSwitch) {
                        RosterController.setSelectedExtensionSwitch(entryName);
                        MainFormController.openExtensionSwitchDetails();
                    }
                }

                // A right click offers the user's actions for a contact with a number.
                // The row reports a right click as a click too: it must not also open the contact.
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onPressedChanged: {
                        if (pressed)
                            row.rosterList.rightPressRow = row;
                        else
                            row.rosterList.releaseRightPress();
                    }
                    onTapped: point => {
                        if (!row.contact || row.contact.phoneNumber === "" || ActionsController.actions.enabledSize === 0)
                            return;
                        const at = row.mapToItem(null, point.position.x, point.position.y);
                        const name = row.contact.fullName;
                        const number = row.contact.phoneNumber;
                        row.rosterList.actionsRequested(name, number, at.x, at.y);
                    }
                }

                // The controls that only some rows show, once made (below).
                property Switch switchToggle: null
                property IconButton dialButton: null
                Binding {
                    target: row.switchToggle
                    property: "checked"
                    value: row.reportedSwitchState()
                }
                Connections {
                    target: row.switchToggle
                    function onToggled() {
                        row.extensionSwitch.doChangeState(row.switchToggle.checked);
                        row.switchToggle.checked = row.reportedSwitchState();
                    }
                }
                Binding {
                    target: row.dialButton
                    property: "offersCallback"
                    value: row.offersCallback
                }
                Connections {
                    target: row.dialButton
                    function onClicked() {
                        if (row.offersCallback)
                            row.user.doCallback();
                        else
                            row.contact.doDial();
                    }
                }

                // Tells the view-port manager whether this row is in view, so that its contact's
                // changes are watched while it is.
                property bool reportedIn: false

                function reportViewPort() {
                    // The list is read through its attached property each time: Qt 6.4's compiler
                    // misreads an object held in a local variable once it was tested.
                    if (!ListView.view)
                        return;
                    const out = y > ListView.view.contentY + ListView.view.height || y + height < ListView.view.contentY;
                    if (out && reportedIn) {
                        RosterController.viewPortManager.toggleViewPort(true, entryName);
                        reportedIn = false;
                    } else if (!out && !reportedIn) {
                        RosterController.viewPortManager.toggleViewPort(false, entryName);
                        reportedIn = true;
                    }
                }

                Component.onCompleted: reportViewPort()
                Component.onDestruction: {
                    if (reportedIn)
                        RosterController.viewPortManager.toggleViewPort(true, entryName);
                }
                onYChanged: reportViewPort()

                Connections {
                    target: row.ListView.view
                    function onMovementEnded() { row.reportViewPort() }
                    function onHeightChanged() { row.reportViewPort() }
                    function onContentYChanged() { row.reportViewPort() }
                }

                contentItem: RowLayout {
                    spacing: 10

                    Item {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40

                        Image {
                            anchors.fill: parent
                            sourceSize.width: 40
                            sourceSize.height: 40
                            source: row.contact && row.contact.avatarId !== "" ? "image://avatar/" + row.contact.avatarId : ""
                            asynchronous: true

                            // The initial until the avatar is shown.
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: QuveraTheme.background3
                                visible: (parent as Image).status !== Image.Ready

                                Label {
                                    anchors.centerIn: parent
                                    text: row.contact ? row.contact.fullName.substring(0, 1) : ""
                                    textFormat: Text.PlainText
                                    color: QuveraTheme.text2
                                }
                            }
                        }
                        Rectangle {
                            objectName: "presenceMark"
                            width: 12
                            height: 12
                            radius: 6
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            border.width: 2
                            border.color: QuveraTheme.background2
                            color: row.isGroup ? row.groupColor(row.group ? row.group.groupState : 0)
                                               : row.presenceColor(row.contact ? row.contact.presence : 4)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Label {
                            Layout.fillWidth: true
                            text: row.contact ? row.contact.fullName : ""
                            textFormat: Text.PlainText
                            color: QuveraTheme.text1
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: RosterController.showDetails
                            text: row.user && row.user.statusText !== "" ? row.user.statusText
                                                                         : (row.contact ? row.contact.phoneNumber : "")
                            textFormat: Text.PlainText
                            color: QuveraTheme.text2
                            font.pointSize: QuveraTheme.fontSmaller
                            elide: Text.ElideRight
                        }
                    }
                    // The status icon of the user's presence profile, where the user publishes it.
                    MaterialIcon {
                        readonly property bool shown: !!row.user && row.user.publishIcon
                        objectName: "statusIconMark"
                        visible: shown
                        icon: shown ? ProfileController.getIcon(row.user.statusIcon) : ""
                        color: shown ? ProfileController.getColor(row.user.statusColor) : "transparent"
                        size: 18
                    }
                    MaterialIcon {
                        objectName: "phoneStateMark"
                        visible: icon !== ""
                        icon: row.phoneState ? row.phoneIcon(row.phoneState.type) : ""
                        size: 18
                        color: row.phoneState && row.phoneState.type === 2 ? QuveraTheme.highlightYellow
                                                                            : QuveraTheme.highlightRed
                    }
                    // An extension switch is turned right here; its row opens its log. The
                    // controls that only some rows show are made for those rows alone: a
                    // screen of rows is made in the window's first frame.
                    // The switch shows the state that the PBX reports; a toggle asks for the other one.
                    Loader {
                        active: row.isExtensionSwitch
                        visible: active
                        sourceComponent: Switch {
                            objectName: "extensionSwitchRowToggle"
                        }
                        onLoaded: row.switchToggle = item as Switch
                    }
                    // Shown while the pointer is on the row, so that names keep their room.
                    Loader {
                        active: row.hovered && !!row.contact && (row.isGroup || ((row.isUser || row.entryName.startsWith("queues/")
                                || row.entryName.startsWith("telephony/doorbell-")) && row.contact.phoneNumber !== ""))
                        visible: active
                        sourceComponent: DialButton {
                            objectName: "rosterDialButton"
                        }
                        onLoaded: row.dialButton = item as IconButton
                    }
                    IconButton {
                        objectName: "favoriteStar"
                        iconName: row.contact && row.contact.isFavorite ? "star" : "star_border"
                        onClicked: row.contact.toggleFavorite()
                    }
                }
            }
        }
    }

    // A row's call button: a colleague on the phone, or away without a redirection, is offered a
    // callback instead.
    component DialButton: IconButton {
        property bool offersCallback: false
        iconName: offersCallback ? "phone_callback" : "phone"
        iconColor: offersCallback ? QuveraTheme.highlightBlue2 : QuveraTheme.highlightGreen
        ToolTip.visible: hovered
        ToolTip.text: offersCallback ? qsTr("Tell me when available") : qsTr("Call")
    }

    // The user's actions for a contact, made on the first right click.
    PopupLoader {
        id: contactActions
        sourceComponent: ContactActionsMenu {
            parent: T.Overlay.overlay
        }
    }

    // The selected switch's state and log, on request of the roster's rows or anyone else; made
    // when it is first asked for.
    PopupLoader {
        id: switchDetails
        sourceComponent: ExtensionSwitchDetails { }
    }
    Connections {
        target: MainFormController

        function onOpenExtensionSwitchDetails() { switchDetails.use(details => details.open()) }
    }
}
