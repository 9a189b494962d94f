import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import QtQuick.Window
import net.quvera.shell
import net.quvera.contacts

// One notification window: frameless, of the controller's fixed size, placed by the controller.
// It fades in, and unless it stays (alwaysActive) closes itself after closeTimeout. The views of
// the events fill its content, buttons and defaultAction areas. Its title is the window's own, so
// that the desktop (a screen reader, a window list) names the window by it.
Window {
    id: notification

    property string notificationId: ""
    property string subTitle: ""
    property color titleColor: QuveraTheme.text1
    property color subTitleColor: QuveraTheme.text2
    property string icon: ""
    property string subTitleIcon: ""
    property string closeImage: "close"
    property color closeImageColor: QuveraTheme.highlightRed
    property var entryProxy: null
    // An entity given directly rather than through a proxy.
    property Contact entryItem: null
    // The contact as the views of the events take it (a roster user dials), and as this window
    // shows it, by its picture and initial.
    readonly property var entry: contact
    readonly property Contact contact: entryItem ? entryItem : entryProxy ? entryProxy.item : null
    property string avatarItem: ""
    property bool closable: true
    property bool alwaysActive: true
    property int closeTimeout: 1000
    property color backgroundColor: QuveraTheme.background1
    default property alias content: contentArea.data
    property alias buttons: buttonsArea.data
    property alias defaultAction: defaultActionArea.data

    property bool closeRequested: false

    signal clickedOnNotification()
    signal closeNotification(var window)

    function close(immediately: bool) {
        if (immediately) {
            notification.closeNotification(notification);
            return;
        }
        closeRequested = true;
        fade.to = 0;
        fade.restart();
    }
    function restartCloseTimer() { closeTimer.restart(); }
    function stopCloseTimer() { closeTimer.stop(); }
    function setActiveWindowFlags() { notification.flags = NotificationController.activeWindowFlags; }

    width: NotificationController.notificationWidth
    height: NotificationController.notificationHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: notification.backgroundColor
    flags: NotificationController.idleWindowFlags
    visible: true
    opacity: 0
    x: 0
    y: 0

    onAlwaysActiveChanged: alwaysActive ? closeTimer.stop() : closeTimer.restart()
    Component.onCompleted: {
        fade.to = 1;
        fade.restart();
        relayoutTimer.start();
    }
    // The controller writes the values right after the window is made; the layouts (Qt 6.4) may
    // miss an item that shows or hides then (the avatar, the subtitle): a second pass a moment
    // later lays them out anew.
    onEntryChanged: relayoutTimer.restart()
    onAvatarItemChanged: relayoutTimer.restart()
    onSubTitleChanged: relayoutTimer.restart()
    Timer {
        id: relayoutTimer
        interval: 50
        onTriggered: {
            frame.spacing = 1;
            frame.spacing = 0;
            grid.columnSpacing = 11;
            grid.columnSpacing = 10;
            textColumn.spacing = 5;
            textColumn.spacing = 4;
        }
    }

    NumberAnimation {
        id: fade
        target: notification
        property: "opacity"
        duration: 250
        onFinished: {
            if (notification.closeRequested)
                notification.closeNotification(notification);
            else if (!notification.alwaysActive)
                closeTimer.restart();
        }
    }
    Timer {
        id: closeTimer
        interval: notification.closeTimeout
        onTriggered: notification.close(false)
    }

    // The left button drags the window or, without a drag, clicks the notification; the right
    // button opens its menu.
    MouseArea {
        id: dragArea
        anchors.fill: parent
        property point pressedAt
        property bool dragged: false
        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y);
            dragged = false;
        }
        onPositionChanged: mouse => {
            if (!(mouse.buttons & Qt.LeftButton))
                return;
            const dx = mouse.x - pressedAt.x;
            const dy = mouse.y - pressedAt.y;
            if (Math.abs(dx) + Math.abs(dy) > 3) {
                dragged = true;
                notification.x += dx;
                notification.y += dy;
            }
        }
        onClicked: {
            if (!dragged)
                notification.clickedOnNotification();
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: contextMenu.popup()
    }
    Menu {
        id: contextMenu
        MenuItem {
            text: qsTr("Close")
            onTriggered: notification.close(false)
        }
        MenuItem {
            text: qsTr("Close all")
            onTriggered: NotificationController.closeAllNotifications()
        }
    }

    ColumnLayout {
        id: frame
        anchors.fill: parent
        anchors.margins: 15
        spacing: 0

        GridLayout {
            id: grid
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 2
            columnSpacing: 10
            rowSpacing: 10

            // The picture of the contact (or of the avatar id given), the initial until it shows.
            Rectangle {
                id: avatarFrame
                objectName: "notificationAvatar"
                readonly property string avatarId: notification.avatarItem !== "" ? notification.avatarItem
                                                   : notification.contact && notification.contact.avatarId ? notification.contact.avatarId : ""
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60
                Layout.alignment: Qt.AlignTop
                visible: !!notification.contact || notification.avatarItem !== ""
                radius: 30
                color: QuveraTheme.background2
                Label {
                    anchors.centerIn: parent
                    visible: avatarImage.status !== Image.Ready
                    text: notification.contact && notification.contact.fullName ? notification.contact.fullName.charAt(0).toUpperCase() : ""
                    textFormat: Text.PlainText
                    color: QuveraTheme.text1
                    font.pointSize: QuveraTheme.fontBigger
                }
                Image {
                    id: avatarImage
                    objectName: "notificationAvatarImage"
                    anchors.fill: parent
                    sourceSize.width: 60
                    sourceSize.height: 60
                    fillMode: Image.PreserveAspectCrop
                    source: avatarFrame.avatarId !== "" ? "image://avatar/" + avatarFrame.avatarId : ""
                    asynchronous: true
                }
            }
            ColumnLayout {
                id: textColumn
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                Layout.rightMargin: 40
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    MaterialIcon {
                        visible: notification.icon !== ""
                        icon: notification.icon
                        size: 20
                        color: notification.titleColor
                    }
                    Label {
                        objectName: "notificationTitle"
                        Layout.fillWidth: true
                        text: notification.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: notification.titleColor
                        font.pointSize: QuveraTheme.fontBigger
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: notification.subTitle !== ""
                    MaterialIcon {
                        visible: notification.subTitleIcon !== ""
                        icon: notification.subTitleIcon
                        size: 16
                        color: notification.subTitleColor
                    }
                    Label {
                        objectName: "notificationSubTitle"
                        Layout.fillWidth: true
                        text: notification.subTitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: notification.subTitleColor
                        font.pointSize: QuveraTheme.fontSmaller
                    }
                }
                Item {
                    id: contentArea
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                }
            }
        }
        // The buttons row, right-aligned; as high as a button only while one shows. A row of
        // positioned buttons follows each button's showing and hiding (a filler of no width is
        // left out).
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: buttonsArea.implicitWidth > 0 ? 45 : 0
            Row {
                id: buttonsArea
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
            }
        }
        Item {
            id: defaultActionArea
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.preferredHeight: children.length > 0 ? 50 : 0
        }
    }

    IconButton {
        objectName: "notificationClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 15
        visible: notification.closable
        iconName: notification.closeImage
        iconColor: notification.closeImageColor
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Close")
        onClicked: notification.close(true)
    }
}
