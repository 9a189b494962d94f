import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import qvComponents

// The start page: a greeting and the way into the areas, and the bell "What's new?" that lights up
// when the announcement feed holds an announcement this installation has not seen; it opens the
// announcements panel.
Item {
    id: start

    property string title: ""
    property string icon: ""

    ToolButton {
        id: bell
        objectName: "announcementsBell"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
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
    PopupLoader {
        id: announcementsPanel
        sourceComponent: AnnouncementsPanel {
            parent: Overlay.overlay
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            icon: "waving_hand"
            size: 64
            color: QuveraTheme.highlightBlue2
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: account.fullName !== "" ? qsTr("Welcome, %1").arg(account.fullName) : qsTr("Welcome")
            textFormat: Text.PlainText
            color: QuveraTheme.text1
            font.pointSize: QuveraTheme.fontBigger2
        }
    }
}
