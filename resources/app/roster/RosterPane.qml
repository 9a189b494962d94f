import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../qvComponents"

// The roster pane: the search field, the sort and online switches, and the contacts with their
// avatar, presence and phone state, favourites in their own section above all others.
Item {
    id: pane

    objectName: "RosterPane"

    readonly property var sortNames: [qsTr("by name"), qsTr("by extension"), qsTr("by recent")]

    function presenceColor(rank) {
        if (rank === 0)
            return QuveraTheme.highlightGreen;
        if (rank === 1)
            return QuveraTheme.highlightYellow;
        if (rank === 3)
            return QuveraTheme.highlightBlue1;
        return QuveraTheme.highlightGrey;
    }

    // Phone state: 0 offline, 1 available, 2 ringing, 3 busy, 4 on hold.
    function phoneIcon(state) {
        return ["", "", "ring_volume", "call", "phone_paused"][state] || "";
    }

    // Reports the rows in view, so that their changes are subscribed.
    Timer {
        id: viewPortTimer
        interval: 200
        onTriggered: {
            const names = [];
            const first = Math.max(0, list.indexAt(0, list.contentY));
            for (let i = first; i < list.count && names.length < 40; ++i) {
                const item = list.itemAtIndex(i);
                if (!item)
                    break;
                if (item.y > list.contentY + list.height)
                    break;
                names.push(item.entryName);
            }
            RosterController.setVisibleNames(names);
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            text: qsTr("Contacts")
            color: QuveraTheme.text1
            font.pointSize: QuveraTheme.fontBigger
            font.weight: Font.DemiBold
        }
        TextField {
            objectName: "rosterSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search")
            text: RosterController.filter
            onTextEdited: RosterController.filter = text
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            ComboBox {
                objectName: "rosterSort"
                Layout.fillWidth: true
                model: pane.sortNames
                currentIndex: RosterController.sortType
                onActivated: (index) => RosterController.sortType = index
            }
            Switch {
                objectName: "rosterOnlineOnly"
                text: qsTr("Online")
                checked: RosterController.onlyOnline
                onToggled: RosterController.onlyOnline = checked
            }
        }

        ListView {
            id: list

            objectName: "rosterList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: RosterController.rosterModel
            onContentYChanged: viewPortTimer.restart()
            onCountChanged: viewPortTimer.restart()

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

                required property var rosterItem
                required property string name
                readonly property var entry: rosterItem.item
                readonly property string entryName: name
                readonly property var phoneState: entry && entry.phoneState ? entry.phoneState.item : null

                width: ListView.view.width
                height: 52
                padding: 4

                contentItem: RowLayout {
                    spacing: 10

                    Item {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: QuveraTheme.background3
                            visible: avatarImage.status !== Image.Ready

                            Label {
                                anchors.centerIn: parent
                                text: row.entry ? row.entry.fullName.substring(0, 1) : ""
                                color: QuveraTheme.text2
                            }
                        }
                        Image {
                            id: avatarImage
                            anchors.fill: parent
                            sourceSize: Qt.size(40, 40)
                            source: row.entry && row.entry.avatarId !== "" ? "image://avatar/" + row.entry.avatarId : ""
                            asynchronous: true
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
                            color: pane.presenceColor(row.entry ? row.entry.presence : 4)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Label {
                            Layout.fillWidth: true
                            text: row.entry ? row.entry.fullName : ""
                            color: QuveraTheme.text1
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.entry ? (row.entry.statusText || row.entry.phoneNumber) : ""
                            color: QuveraTheme.text2
                            font.pointSize: QuveraTheme.fontSmaller
                            elide: Text.ElideRight
                        }
                    }
                    MaterialIcon {
                        objectName: "phoneStateMark"
                        visible: icon !== ""
                        icon: row.phoneState ? pane.phoneIcon(row.phoneState.type) : ""
                        size: 18
                        color: row.phoneState && row.phoneState.type === 2 ? QuveraTheme.highlightYellow
                                                                            : QuveraTheme.highlightRed
                    }
                    IconButton {
                        objectName: "favoriteStar"
                        iconName: row.entry && row.entry.isFavorite ? "star" : "star_border"
                        onClicked: row.entry.toggleFavorite()
                    }
                }
            }
        }
    }
}
