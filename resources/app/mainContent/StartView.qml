import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Templates as T
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.contacts
import net.quvera.history

// The start page: a greeting, the global search and the bell "What's new?". The field searches the
// contacts, the phonebooks, the call history and the chat archive; the results below it are made on
// first use. The bell lights up when the announcement feed holds an announcement this installation
// has not seen; it opens the announcements panel.
Item {
    id: start

    property string title: ""
    property string icon: ""
    // Set by the layout: the search field takes the focus (Ctrl+F) or starts with a text.
    property bool focusSearch: false
    property string searchText: ""

    Component.onCompleted: {
        searchField.text = searchText !== "" ? searchText : SearchController.lastSearchedText;
        if (focusSearch || searchField.text !== "")
            searchField.forceActiveFocus();
    }
    Component.onDestruction: SearchController.clearRecentResultList()

    PopupLoader {
        id: announcementsPanel
        sourceComponent: AnnouncementsPanel {
            parent: T.Overlay.overlay
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        ToolButton {
            id: bell
            objectName: "announcementsBell"
            Layout.alignment: Qt.AlignRight
            visible: AnnouncementController.available
            onClicked: announcementsPanel.use(panel => panel.open())
            contentItem: RowLayout {
                spacing: 6

                Item {
                    implicitWidth: 24
                    implicitHeight: 24

                    MaterialIcon {
                        anchors.centerIn: parent
                        icon: AnnouncementController.hasNew ? "notifications_active" : "notifications"
                        size: 22
                        color: AnnouncementController.hasNew ? QuveraTheme.highlightBlue2 : QuveraTheme.text2
                    }
                    Rectangle {
                        objectName: "announcementsNewDot"
                        visible: AnnouncementController.hasNew
                        anchors.top: parent.top
                        anchors.right: parent.right
                        width: 8
                        height: 8
                        radius: 4
                        color: QuveraTheme.highlightRed
                    }
                }
                Label {
                    text: qsTr("What's new?")
                    color: AnnouncementController.hasNew ? QuveraTheme.text1 : QuveraTheme.text2
                    font.weight: AnnouncementController.hasNew ? Font.DemiBold : Font.Normal
                }
            }
            background: Rectangle {
                radius: 6
                color: bell.hovered ? QuveraTheme.highlightHover : "transparent"
            }
        }

        // The greeting gives its room to the results while the user searches.
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: searchField.text === ""
            spacing: 12
            MaterialIcon {
                icon: "waving_hand"
                size: searchLoader.active ? 28 : 64
                color: QuveraTheme.highlightBlue2
            }
            Label {
                text: CurrentAccount.fullName !== "" ? qsTr("Welcome, %1").arg(CurrentAccount.fullName) : qsTr("Welcome")
                textFormat: Text.PlainText
                color: QuveraTheme.text1
                font.pointSize: searchLoader.active ? QuveraTheme.fontBigger : QuveraTheme.fontBigger2
            }
        }

        TextField {
            id: searchField
            objectName: "globalSearchField"
            Layout.fillWidth: true
            Layout.maximumWidth: 720
            Layout.alignment: Qt.AlignHCenter
            placeholderText: qsTr("Search contacts, phonebook, history and chats")
            leftPadding: 36
            selectByMouse: true
            onTextChanged: SearchController.search(text.trim())
            onActiveFocusChanged: if (activeFocus) SearchController.loadRecentResultList()
            Keys.onEscapePressed: text = ""

            MaterialIcon {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                icon: "search"
                size: 20
                color: QuveraTheme.text2
            }
            IconButton {
                objectName: "clearSearchButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: searchField.text !== ""
                iconName: "close"
                implicitWidth: 32
                implicitHeight: 32
                onClicked: searchField.text = ""
            }
        }

        // Made once the field is used: the first frame does not wait for the result views.
        Loader {
            id: searchLoader
            objectName: "searchResults"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: 720
            Layout.alignment: Qt.AlignHCenter
            active: searchField.activeFocus || searchField.text !== "" || !!item
            asynchronous: true
            source: "search/SearchView.qml"
            onLoaded: item.text = Qt.binding(function () { return searchField.text.trim() })
        }
        Item {
            visible: !searchLoader.active
            Layout.fillHeight: true
        }
    }
}
