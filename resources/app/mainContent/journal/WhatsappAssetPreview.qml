import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.chat
import net.quvera.calls

// The attachment of a WhatsApp entry: its preview image, or a card with an icon by the file's
// kind, its name and the upload progress; under it the actions to download and open the file, or
// to open it and its folder once it is on this computer.
ColumnLayout {
    id: assetPreview

    property WhatsappEntry whatsappEntry: null
    property real progress: 0
    readonly property bool offline: !!whatsappEntry && whatsappEntry.fileIsAvailableOffline
    readonly property string fileName: !whatsappEntry ? ""
                                       : whatsappEntry.fileDisplayName !== "" ? whatsappEntry.fileDisplayName
                                                                              : whatsappEntry.name

    signal activated()

    function suffixIcon(name: string): string {
        const dot = name.lastIndexOf(".");
        switch (dot < 0 ? "" : name.substring(dot + 1).toLowerCase()) {
        case "pdf": return "picture_as_pdf";
        case "txt": return "description";
        case "mp4": return "video_library";
        case "zip": return "folder_zip";
        default: return "file_copy";
        }
    }
    function download() {
        WhatsappController.doDownloadAsset(whatsappEntry,
                                           whatsappEntry.fileDisplayName !== "" ? whatsappEntry.fileDisplayName : "image.jpg",
                                           true);
    }
    function openFile() {
        if (offline)
            ClientController.doOpenFile(whatsappEntry.localFileUrl);
        else
            download();
    }

    objectName: "whatsappAssetPreview"
    spacing: 4

    Connections {
        target: WhatsappController
        function onFileAssetTransferProgressChanged(eventId: string, value: real) {
            if (assetPreview.whatsappEntry && eventId === assetPreview.whatsappEntry.name)
                assetPreview.progress = value;
        }
    }

    Image {
        objectName: "whatsappPreviewImage"
        Layout.fillWidth: true
        Layout.preferredHeight: status === Image.Ready ? width * sourceSize.height / Math.max(1, sourceSize.width) : 0
        visible: !!assetPreview.whatsappEntry && assetPreview.whatsappEntry.preview !== ""
        source: visible ? assetPreview.whatsappEntry.preview : ""
        fillMode: Image.PreserveAspectFit
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: assetPreview.openFile()
        }
    }

    AbstractButton {
        id: card
        objectName: "whatsappFileCard"
        Layout.fillWidth: true
        implicitHeight: (contentItem as RowLayout).implicitHeight + 16
        visible: !!assetPreview.whatsappEntry && assetPreview.whatsappEntry.hasFile
        hoverEnabled: true
        onClicked: assetPreview.activated()
        background: Rectangle {
            radius: 6
            color: card.hovered ? QuveraTheme.highlightHover : QuveraTheme.background1
            border.color: QuveraTheme.highlightBorder
        }
        contentItem: RowLayout {
            spacing: 8
            MaterialIcon {
                Layout.leftMargin: 8
                icon: assetPreview.suffixIcon(assetPreview.fileName)
                size: 32
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.rightMargin: 8
                spacing: 2
                Label {
                    objectName: "whatsappFileName"
                    Layout.fillWidth: true
                    text: assetPreview.fileName
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: QuveraTheme.text1
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Click to download and open file")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: QuveraTheme.text2
                    font.pointSize: QuveraTheme.fontSmaller
                }
                ProgressBar {
                    Layout.fillWidth: true
                    visible: assetPreview.progress > 0 && assetPreview.progress < 1
                    value: assetPreview.progress
                }
            }
        }
    }

    RowLayout {
        spacing: 12
        Label {
            objectName: "whatsappOpenFile"
            text: "<a href=\"open\">" + (assetPreview.offline ? qsTr("Open file") : qsTr("Download and open file")) + "</a>"
            textFormat: Text.StyledText
            linkColor: QuveraTheme.textLink
            font.pointSize: QuveraTheme.fontSmaller
            onLinkActivated: assetPreview.openFile()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        Label {
            objectName: "whatsappOpenFolder"
            visible: assetPreview.offline
            text: "<a href=\"folder\">" + qsTr("Open folder") + "</a>"
            textFormat: Text.StyledText
            linkColor: QuveraTheme.textLink
            font.pointSize: QuveraTheme.fontSmaller
            onLinkActivated: ClientController.doOpenFolder(assetPreview.whatsappEntry.localFileUrl)
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
