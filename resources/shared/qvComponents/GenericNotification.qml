import QtQuick
import QtQuick.Controls.Universal
import net.quvera.shell

// A notification with a text and one button ("Show" unless set otherwise).
Notification {
    id: generic

    property string body: ""
    property bool buttonVisible: true
    property string buttonText: qsTr("Show")
    property string buttonTooltipText: qsTr("Show in client")
    property color buttonBackgroundColor: QuveraTheme.highlightBlue1
    property string buttonIcon: ""
    property color buttonTextColor: QuveraTheme.text4

    signal clickedOnButton()

    alwaysActive: false

    Label {
        objectName: "genericBody"
        anchors.fill: parent
        text: generic.body
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        color: QuveraTheme.text1
    }
    defaultAction: [
        NotificationButton {
            objectName: "genericButton"
            anchors.right: parent.right
            width: generic.width / 3 - 10
            visible: generic.buttonVisible
            text: generic.buttonText
            tooltipText: generic.buttonTooltipText
            iconName: generic.buttonIcon
            backgroundColor: generic.buttonBackgroundColor
            textColor: generic.buttonTextColor
            onClicked: generic.clickedOnButton()
        }
    ]
}
