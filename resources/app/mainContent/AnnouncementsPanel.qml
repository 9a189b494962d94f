import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.history

// The announcements of the feed, newest as the feed orders them; those the user had not seen
// before the panel opened carry the mark "New" while it is open. Their texts come from outside
// and show as plain text. Opening it counts every announcement as seen.
Popup {
    id: panel

    objectName: "announcementsPanel"
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(560, parent.width - 48)
    height: Math.min(Math.max(260, list.contentHeight + header.implicitHeight + 72
                              + (pageButton.visible ? pageButton.implicitHeight + 12 : 0)), parent.height - 48)
    padding: 20

    onAboutToShow: AnnouncementController.showAnnouncements()

    background: Rectangle {
        color: QuveraTheme.background1
        radius: 8
        border.color: QuveraTheme.highlightBorder
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            id: header
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: qsTr("What's new?")
                color: QuveraTheme.text1
                font.pointSize: QuveraTheme.fontBigger2
            }
            IconButton {
                objectName: "closeAnnouncements"
                iconName: "close"
                onClicked: panel.close()
            }
        }

        ListView {
            id: list
            objectName: "announcementList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 14
            model: AnnouncementController.announcements
            ScrollBar.vertical: ScrollBar {}

            delegate: Column {
                id: entry

                required property string title
                required property string text
                required property var date
                required property bool isNew

                width: ListView.view.width - 12
                spacing: 4

                RowLayout {
                    width: entry.width
                    spacing: 8

                    Label {
                        objectName: "announcementNew"
                        visible: entry.isNew
                        text: qsTr("New")
                        color: "white"
                        font.pointSize: QuveraTheme.fontSmaller
                        leftPadding: 6
                        rightPadding: 6
                        background: Rectangle {
                            radius: 4
                            color: QuveraTheme.highlightBlue2
                        }
                    }
                    Label {
                        objectName: "announcementTitle"
                        Layout.fillWidth: true
                        text: entry.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: QuveraTheme.text1
                        font.weight: Font.DemiBold
                    }
                    Label {
                        visible: !isNaN(entry.date)
                        text: entry.date.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
                        textFormat: Text.PlainText
                        color: QuveraTheme.text2
                    }
                }
                Label {
                    objectName: "announcementText"
                    width: entry.width
                    text: entry.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: QuveraTheme.text2
                }
            }

            Label {
                anchors.centerIn: parent
                visible: list.count === 0
                text: qsTr("No announcements yet.")
                color: QuveraTheme.textPlaceholder
            }
        }

        Button {
            id: pageButton
            objectName: "openAnnouncementsPage"
            visible: AnnouncementController.pageUrl !== ""
            text: qsTr("All announcements")
            onClicked: MainFormController.openUrlExternally(AnnouncementController.pageUrl)
        }
    }
}
