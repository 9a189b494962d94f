import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Dialogs
import QtQuick.Layouts
import net.quvera.shell
import net.quvera.calls

// What the video page puts behind the user's camera picture: nothing, the picture blurred, one of
// the built-in pictures or a picture of the user's own, which "Choose picture…" stores and
// selects. The choice counts from the next opening of the video window.
ColumnLayout {
    id: page

    objectName: "videoSettings"
    spacing: 12

    // The tiles in order: no background, blur, the built-in pictures, the custom picture when one
    // is stored. Filled again when the custom picture changes.
    ListModel {
        id: tiles
    }

    function fillTiles() {
        tiles.clear();
        const builtIn = VideoFormController.videoBackgrounds;
        let i = 0;
        while (i < builtIn.length) {
            tiles.append({ name: builtIn[i].name, tooltip: builtIn[i].tooltip,
                           source: "qrc:/backgrounds/" + builtIn[i].fileName });
            if (builtIn[i].name === "none")
                tiles.append({ name: "blur", tooltip: qsTr("Blur"), source: "qrc:/backgrounds/blur-thumb-240x168.jpg" });
            ++i;
        }
        if (VideoFormController.customBackgroundImage !== "")
            tiles.append({ name: "custom", tooltip: qsTr("Your picture"),
                           source: "data:image/jpeg;base64," + VideoFormController.customBackgroundImage });
    }

    Component.onCompleted: fillTiles()

    Connections {
        target: VideoFormController

        function onCustomBackgroundChanged() { page.fillTiles() }
    }

    Label {
        text: qsTr("Video background")
        color: QuveraTheme.text1
        font.weight: Font.DemiBold
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: QuveraTheme.text2
        text: qsTr("What the video window shows behind you while your camera runs. A change counts from the next time the video window opens.")
    }

    Flow {
        objectName: "videoBackgroundTiles"
        Layout.fillWidth: true
        spacing: 12

        Repeater {
            model: tiles

            delegate: AbstractButton {
                id: tile

                required property string name
                required property string tooltip
                required property string source
                readonly property bool selected: VideoFormController.videoBackground === name

                objectName: "videoBackground_" + name
                width: 132
                height: thumbnail.height + caption.implicitHeight + 14
                checkable: false
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.text: tooltip // qml-text: literal (the translated names of the backgrounds)
                Accessible.name: tooltip
                onClicked: VideoFormController.videoBackground = tile.name

                background: Rectangle {
                    radius: 6
                    color: tile.hovered ? QuveraTheme.background2 : "transparent"
                    border.width: tile.selected ? 3 : 1
                    border.color: tile.selected ? QuveraTheme.highlightBlue2 : QuveraTheme.highlightBorder
                }
                Image {
                    id: thumbnail
                    objectName: "thumbnail"
                    x: 6
                    y: 6
                    width: 120
                    height: 84
                    source: tile.source
                    sourceSize.width: 240
                    sourceSize.height: 168
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                Label {
                    id: caption
                    x: 6
                    anchors.top: thumbnail.bottom
                    anchors.topMargin: 4
                    width: 120
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: QuveraTheme.text1
                    text: tile.tooltip // qml-text: literal (the translated names of the backgrounds)
                }
            }
        }
    }

    RowLayout {
        spacing: 12
        Button {
            objectName: "chooseBackgroundPicture"
            text: qsTr("Choose picture…")
            onClicked: pictureDialog.open()
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: QuveraTheme.text2
            text: qsTr("JPEG, PNG or another picture; it is stored smaller, at most 1920 pixels wide.")
        }
    }

    FileDialog {
        id: pictureDialog
        title: qsTr("Choose a background picture")
        nameFilters: [qsTr("Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp)"), qsTr("All files (*)")]
        onAccepted: VideoFormController.selectCustomBackground(String(selectedFile))
    }
}
