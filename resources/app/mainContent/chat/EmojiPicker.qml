import QtQuick
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qvComponents
import net.quvera.shell
import net.quvera.chat

// The emoji picker: the recently used emoji and the eight categories of the text converter's
// tables, one tab each. An emoji with skin tones offers them first. Opened for a message, the one
// chosen becomes the user's reaction to it; opened without one (an input line's pane), each chosen
// emoji is announced with emojiChosen and the picker stays open for the next.
Popup {
    id: picker

    // The grid of the emoji to choose from.
    component EmojiGrid: GridView {
        signal emojiClicked(string emoji)
    }

    property ChatMessage message: null
    // The skin-tone variants of the emoji being chosen; empty while the grid shows.
    property list<string> variants: []

    signal emojiChosen(string emoji)
    // The category of the current tab (the first while the tab bar has none current yet).
    readonly property int categoryIndex: Math.max(0, tabs.currentIndex)
    // What the picker is open for: a message's reactions, the input line (inputPane), or nothing.
    signal shownFor(ChatMessage reactingTo, bool inputPane)
    function announceShown() {
        shownFor(visible ? message : null, visible && !message)
    }
    onVisibleChanged: announceShown()
    onMessageChanged: announceShown()

    readonly property var categories: [
        { icon: "schedule", title: qsTr("Recently used"), emojis: TextConverter.recentEmojis },
        { icon: "mood", title: qsTr("Smileys & people"), emojis: TextConverter.peopleEmojis },
        { icon: "pets", title: qsTr("Animals & nature"), emojis: TextConverter.animalEmojis },
        { icon: "restaurant", title: qsTr("Food & drink"), emojis: TextConverter.foodEmojis },
        { icon: "flight", title: qsTr("Travel & places"), emojis: TextConverter.placesEmojis },
        { icon: "sports_soccer", title: qsTr("Activities"), emojis: TextConverter.activitiesEmojis },
        { icon: "lightbulb", title: qsTr("Objects"), emojis: TextConverter.objectsEmojis },
        { icon: "emoji_symbols", title: qsTr("Symbols"), emojis: TextConverter.symbolsEmojis },
        { icon: "flag", title: qsTr("Flags"), emojis: TextConverter.flagsEmojis }
    ]

    function openFor(chatMessage: ChatMessage, anchor: Item) {
        message = chatMessage
        variants = []
        tabs.currentIndex = TextConverter.recentEmojis.length > 0 ? 0 : 1
        const point = anchor.mapToItem(null, 0, 0)
        const hostWidth = parent ? parent.width : anchor.width
        const hostHeight = parent ? parent.height : anchor.height
        x = Math.max(8, Math.min(point.x - width / 2, hostWidth - width - 8))
        y = Math.max(8, Math.min(point.y - height - 8, hostHeight - height - 8))
        open()
    }
    function choose(emoji: string) {
        const choices = TextConverter.skinToneChoices(emoji)
        if (variants.length === 0 && choices.length > 0) {
            variants = choices
            return
        }
        if (message === null) {
            variants = []
            TextConverter.insertEmoji(emoji)
            picker.emojiChosen(emoji)
            return
        }
        ChatController.reactToMessage(message, emoji)
        close()
    }

    objectName: "emojiPicker"
    modal: false
    focus: true
    width: 360
    height: 340
    padding: 8
    // Closes on Escape and on a press outside (the popup's default close policy).
    onClosed: message = null

    background: Rectangle {
        radius: 8
        color: QuveraTheme.background1
        border.color: QuveraTheme.background3
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        TabBar {
            id: tabs
            Layout.fillWidth: true
            visible: picker.variants.length === 0
            Repeater {
                model: picker.categories
                delegate: TabButton {
                    id: tab
                    required property var modelData
                    implicitWidth: 38
                    contentItem: MaterialIcon {
                        icon: tab.modelData.icon
                        size: 20
                        color: tab.checked ? QuveraTheme.highlightBlue2 : QuveraTheme.text2
                    }
                    HoverHandler { id: tabHover }
                    PlainToolTip {
                        visible: tabHover.hovered
                        text: tab.modelData.title
                    }
                }
            }
        }
        Label {
            text: picker.variants.length > 0 ? qsTr("Choose a skin tone") : picker.categories[picker.categoryIndex].title
            textFormat: Text.PlainText
            color: QuveraTheme.text2
        }
        Label {
            Layout.fillWidth: true
            visible: picker.variants.length === 0 && tabs.currentIndex === 0 && TextConverter.recentEmojis.length === 0
            text: qsTr("The emoji you use show here.")
            textFormat: Text.PlainText
            color: QuveraTheme.textPlaceholder
            wrapMode: Text.Wrap
        }
        EmojiGrid {
            id: grid
            objectName: "emojiGrid"
            onEmojiClicked: emoji => picker.choose(emoji)
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: 38
            cellHeight: 38
            model: picker.variants.length > 0 ? picker.variants : picker.categories[picker.categoryIndex].emojis
            ScrollBar.vertical: ScrollBar { }
            delegate: AbstractButton {
                id: emojiButton
                required property string modelData
                objectName: "emojiChoice"
                width: 36
                height: 36
                hoverEnabled: true
                // The grid that shows the button says which emoji was chosen.
                function chooseOn(view: EmojiGrid) {
                    view.emojiClicked(emojiButton.modelData);
                }
                onClicked: chooseOn(GridView.view)
                background: Rectangle {
                    radius: 6
                    color: emojiButton.hovered ? QuveraTheme.highlightHover : "transparent"
                }
                contentItem: Label {
                    text: emojiButton.modelData
                    textFormat: Text.PlainText
                    font.family: QuveraTheme.emojiFontFamily
                    font.pointSize: QuveraTheme.fontBigger
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        Button {
            visible: picker.variants.length > 0
            text: qsTr("Back")
            onClicked: picker.variants = []
        }
    }
}
