// The conversation view from the resource bundle with stand-ins for its controllers: the marks of
// the user's own texts (a clock while one waits to be sent), file names shown whole unless they
// are long, a chat nobody wrote in saying so and members joining with their time, the input line kept clear of the toasts, the reaction controls making the chat
// controller's calls, and the input line's emoji pane.
#include "../ShellFixture.h"
#include "../ThemeFixture.h"
#include "support/DrawnFonts.h"
#include "support/StoreFixture.h"
#include "ui/loader/DataModels.h"
#include "ui/theme/QuveraTheme.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kStandIns = R"(
import QtQuick

QtObject {
    id: root

    property QtObject theme: QtObject {
        property color text1: "#202020"
        property color text2: "#606060"
        property color text3: "#909090"
        property color background1: "#ffffff"
        property color background2: "#f0f0f0"
        property color background3: "#e0e0e0"
        property color highlightGrey: "grey"
        property color highlightBlue1: "lightblue"
        property color highlightBlue2: "blue"
        property color highlightHover: "#e8e8e8"
        property real fontSmaller: 9
        property string emojiFontFamily: ""
        property real fontBigger: 12
        property real fontBig: 20
    }
    property QtObject roster: QtObject {
        property ListModel rosterProxyModelDialpad: ListModel { }
    }
    property QtObject chatController: QtObject {
        property string lastConversation: ""
        property int maxTextLength: 1000
        property int inputLineHeight: 0
        property var calls: []
        signal fileAssetTransferProgressChanged(var eventId, real progress)
        function getColorForParticipant(name) { return ""; }
        function formatMessage(text) { return { text: text, markdown: false, onlyEmojis: false }; }
        function messageTime(time) { return "10:00"; }
        function reactionChips(message) {
            return message.reactionsString === "" ? [] : [{ emoji: message.reactionsString, count: 1, names: "You", own: true }];
        }
        function reactToMessage(message, emoji, remove) {
            calls = calls.concat([message.body + " " + emoji + (remove ? " remove" : "")]);
        }
    }
    property QtObject conversation: QtObject {
        property string participantName: "users/user-2"
        property string participantFullName: "Bob"
        property ListModel messageModel: ListModel { property bool autoUpdate: true; property bool hasMessages: true }
        property var typingParticipants: []
        property ListModel fileTransferInfoModel: ListModel { }
        property bool showFileTransfers: fileTransferInfoModel.count > 0
        property var activeParticipant: null
        function markAllRead() { }
        function sendTypingEvent() { }
    }
    property QtObject account: QtObject {
        property string name: "users/user-7"
        property QtObject conversation: root.conversation
    }
    property Component message: Component {
        QtObject {
            property bool isParticipantAdded: false
            property bool isParticipantDeleted: false
            property bool isJournalEntry: false
            property bool isMissedCall: false
            property bool isDeleted: false
            property bool isFileAsset: type === 3
            property int type: 0
            property bool outbound: true
            property bool isGroupMessage: false
            property QtObject sender: QtObject { property string name: "users/user-7"; property string fullName: "Alice" }
            property string body: ""
            property string reactionsString: ""
            property var quickReactionModel: ["+", "-"]
            property var time: new Date()
            property int marker: 0
            property string eventId: "events/event-1"
            property string previewImage: ""
            property string fileName: ""
            property string fileTypeIcon: ""
        }
    }
    property Component stagedFile: Component {
        QtObject {
            property string id: "1"
            property string sanitizedFileName: ""
            function hasPreviewImage() { return false; }
            function previewImageBase64() { return ""; }
            function fileIcon() { return "description"; }
            function formattedFileSize() { return "12 KB"; }
        }
    }

    function addMessage(properties) {
        conversation.messageModel.append({ chatMessage: message.createObject(root, properties), time: "10:00" });
    }
    function stageFile(name) {
        conversation.fileTransferInfoModel.append({ info: stagedFile.createObject(root, { sanitizedFileName: name }) });
    }
    function clear() {
        conversation.messageModel.clear();
        conversation.messageModel.hasMessages = true;
        conversation.fileTransferInfoModel.clear();
        conversation.participantName = "users/user-2";
        chatController.calls = [];
    }
}
)";

QList<QQuickItem*> itemsNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            found << child;
        found << itemsNamed(child, name);
    }
    return found;
}

// The fonts in which a label's text is drawn.
QStringList fontsOf(QQuickItem* label)
{
    return drawnFonts(label->property("text").toString(), label->property("font").value<QFont>());
}

} // namespace

class TestConversationView : public QObject
{
    Q_OBJECT

private:
    // The views' theme, outliving the engine.
    ThemeFixture m_theme;
    // The shell's controllers, on a settings store of their own.
    StoreFixture m_store;
    std::unique_ptr<ShellFixture> m_shell;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_standIns;
    std::unique_ptr<QQuickWindow> m_window;

    QObject* standIn(const char* name) const { return m_standIns->property(name).value<QObject*>(); }

    void addMessage(const QVariantMap& properties)
    {
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "addMessage", Q_ARG(QVariant, properties)));
    }

    // The one visible item of that name in the view (message rows are laid out once they are in).
    QList<QQuickItem*> shown(const QString& name) const
    {
        QList<QQuickItem*> visible;
        for (QQuickItem* item : itemsNamed(m_window->contentItem(), name)) {
            if (item->isVisible())
                visible << item;
        }
        return visible;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        ui::registerDataModels();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);
        QQmlComponent standIns(m_engine.get());
        standIns.setData(kStandIns, QUrl(u"qrc:/test/StandIns.qml"_s));
        m_standIns.reset(standIns.create());
        QVERIFY2(m_standIns, qPrintable(standIns.errorString()));
        // The theme's emoji font, as the client finds it.
        QQmlContext* context = m_engine->rootContext();
        m_theme.publishTo(context->engine());
        // Two emoji used before (neither with skin tones), which the pane opens with.
        m_store.start();
        QVERIFY(m_store.settings->setStringList(
            QString::fromLatin1(ui::TextConverter::RECENT_EMOJIS_KEY), { u"\U0001F642"_s, u"\U0001F600"_s }));
        m_shell = std::make_unique<ShellFixture>(&m_store.registry);
        m_shell->publishTo(context->engine());
        context->setContextProperty(u"RosterController"_s, standIn("roster"));
        context->setContextProperty(u"ChatController"_s, standIn("chatController"));
        context->setContextProperty(u"account"_s, standIn("account"));

        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/chat\"\n"
                          "Window { width: 900; height: 700; visible: true\n"
                          "    ConversationView { anchors.fill: parent } }",
            QUrl(u"qrc:/test/Conversation.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_standIns.reset();
        m_engine.reset();
    }

    // Each case starts with no messages and no rows of earlier cases left.
    void init()
    {
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "clear"));
        QTRY_VERIFY([this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return itemsNamed(m_window->contentItem(), u"chatFile"_s).isEmpty();
        }());
    }

    // A text that waits to be sent shows a clock; one the server took shows its delivery mark.
    void ownTextsShowTheirState_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("mark");
        QTest::newRow("written offline") << 5 << 0 << true << "";
        QTest::newRow("sent") << 0 << 0 << false << "done";
        QTest::newRow("received") << 0 << 1 << false << "done_all";
        QTest::newRow("read") << 0 << 3 << false << "done_all";
    }

    void ownTextsShowTheirState()
    {
        QFETCH(int, type);
        QFETCH(int, marker);
        QFETCH(bool, pending);
        QFETCH(QString, mark);
        addMessage({ { "type", type }, { "marker", marker }, { "body", "hello" } });
        QTRY_COMPARE(shown(u"chatText"_s).size(), 1);
        QCOMPARE(shown(u"pendingMark"_s).size(), pending ? 1 : 0);
        const QList<QQuickItem*> marks = shown(u"deliveryMark"_s);
        QCOMPARE(marks.size(), mark.isEmpty() ? 0 : 1);
        if (!mark.isEmpty())
            QCOMPARE(marks.at(0)->property("icon").toString(), mark);
    }

    // A chat that nobody wrote in says so, also when it shows who joined (a new group); a member
    // joining shows its time but no delivery mark, though the user's own client wrote it.
    void anEmptyChatSaysSo_data()
    {
        QTest::addColumn<QVariantMap>("message");
        QTest::addColumn<bool>("hasMessages");
        QTest::addColumn<bool>("note");
        QTest::addColumn<int>("marks");
        QTest::newRow("no rows") << QVariantMap {} << false << true << 0;
        QTest::newRow("who joined")
            << QVariantMap { { "isParticipantAdded", true }, { "type", 1 }, { "body", "Participant Bob joined" } }
            << false << true << 0;
        QTest::newRow("who left")
            << QVariantMap { { "isParticipantDeleted", true }, { "type", 2 }, { "body", "Participant Bob left" } }
            << false << true << 0;
        QTest::newRow("a text") << QVariantMap { { "body", "pizza?" } } << true << false << 1;
    }

    void anEmptyChatSaysSo()
    {
        QFETCH(QVariantMap, message);
        QFETCH(bool, hasMessages);
        QFETCH(bool, note);
        QFETCH(int, marks);
        QObject* model = standIn("conversation")->property("messageModel").value<QObject*>();
        model->setProperty("hasMessages", hasMessages);
        if (!message.isEmpty()) {
            addMessage(message);
            QTRY_COMPARE(shown(u"messageTime"_s).size(), 1);
        }
        QTRY_COMPARE(shown(u"noMessagesYet"_s).size(), note ? 1 : 0);
        QCOMPARE(shown(u"deliveryMark"_s).size(), marks);
    }

    // A short file name shows whole, in a message and among the files staged for the next one;
    // only a long one is elided.
    void fileNamesAreElidedOnlyWhenLong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "quarterly-report-2026.pdf" << false;
        QTest::newRow("long") << QString(u"minutes-of-the-meeting-"_s.repeated(8) + u".pdf"_s) << true;
    }

    void fileNamesAreElidedOnlyWhenLong()
    {
        QFETCH(QString, name);
        QFETCH(bool, elided);
        addMessage({ { "type", 3 }, { "fileName", name } });
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "stageFile", Q_ARG(QVariant, name)));
        for (const QString& label : { u"chatFileName"_s, u"stagedFileName"_s }) {
            QTRY_COMPARE(shown(label).size(), 1);
            QQuickItem* text = shown(label).at(0);
            QTRY_VERIFY(text->width() > 0);
            QVERIFY2(text->property("truncated").toBool() == elided,
                qPrintable(
                    u"%1 is %2 wide, needs %3"_s.arg(label).arg(text->width()).arg(text->implicitWidth())));
        }
    }

    // While a conversation is open the toasts at the bottom edge keep above its input line.
    void toastsKeepAboveTheInputLine()
    {
        QObject* chat = standIn("chatController");
        QTRY_VERIFY(chat->property("inputLineHeight").toInt() > 40);
        standIn("conversation")->setProperty("participantName", QString());
        QTRY_COMPARE(chat->property("inputLineHeight").toInt(), 0);
    }

    // A quick reaction reacts with its emoji; the user's own chip takes the reaction back.
    void reactionControlsReact()
    {
        addMessage({ { "outbound", false }, { "body", "lunch?" }, { "reactionsString", "*" } });
        QTRY_COMPARE(itemsNamed(m_window->contentItem(), u"quickReaction"_s).size(), 2);
        QVERIFY(QMetaObject::invokeMethod(
            itemsNamed(m_window->contentItem(), u"quickReaction"_s).at(1), "clicked"));
        QTRY_COMPARE(shown(u"reactionChip"_s).size(), 1);
        QVERIFY(QMetaObject::invokeMethod(shown(u"reactionChip"_s).at(0), "clicked"));
        QCOMPARE(standIn("chatController")->property("calls").toStringList(),
            (QStringList { "lunch? -", "lunch? * remove" }));
    }

    // The reactions, the reaction bar and the emoji pane show their emoji in colour, also those
    // that the text font has outlines of (a heart).
    void emojiAloneAreInColour()
    {
        const QString colourFont = ui::QuveraTheme::emojiFontFamily();
        if (colourFont.isEmpty())
            QSKIP("The system has no colour emoji font");
        const QString heart = u"\u2764\uFE0F"_s;
        addMessage({ { "outbound", false }, { "body", "lunch?" }, { "reactionsString", heart },
            { "quickReactionModel", QStringList { heart } } });
        QTRY_COMPARE(shown(u"reactionChipEmoji"_s).size(), 1);
        QCOMPARE(fontsOf(shown(u"reactionChipEmoji"_s).at(0)), QStringList { colourFont });
        QTRY_COMPARE(itemsNamed(m_window->contentItem(), u"quickReaction"_s).size(), 1);
        QCOMPARE(fontsOf(itemsNamed(m_window->contentItem(), u"quickReaction"_s)
                             .at(0)
                             ->property("contentItem")
                             .value<QQuickItem*>()),
            QStringList { colourFont });
        QVERIFY(QMetaObject::invokeMethod(shown(u"chatEmoji"_s).at(0), "clicked"));
        QTRY_COMPARE(shown(u"emojiChoice"_s).size(), 2);
        for (QQuickItem* choice : shown(u"emojiChoice"_s))
            QCOMPARE(
                fontsOf(choice->property("contentItem").value<QQuickItem*>()), QStringList { colourFont });
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(u"emojiPicker"_s), "close");
    }

    // The input line's emoji button opens the pane; each emoji chosen goes in at the cursor, and
    // the pane stays open for the next.
    void composerEmojiGoInAtTheCursor()
    {
        QQuickItem* input = shown(u"chatInput"_s).value(0);
        QVERIFY(input);
        input->setProperty("text", u"see you"_s);
        input->setProperty("cursorPosition", 3);
        QCOMPARE(shown(u"chatEmoji"_s).size(), 1);
        QVERIFY(QMetaObject::invokeMethod(shown(u"chatEmoji"_s).at(0), "clicked"));
        QTRY_COMPARE(shown(u"emojiChoice"_s).size(), 2);
        const auto choose = [this](const QString& emoji) {
            for (QQuickItem* choice : shown(u"emojiChoice"_s)) {
                if (choice->property("modelData").toString() == emoji)
                    return QMetaObject::invokeMethod(choice, "clicked");
            }
            return false;
        };
        QVERIFY(choose(u"\U0001F642"_s));
        QVERIFY(choose(u"\U0001F600"_s));
        QCOMPARE(input->property("text").toString(), u"see\U0001F642\U0001F600 you"_s);
        QCOMPARE(shown(u"emojiChoice"_s).size(), 2);
        QCOMPARE(m_shell->textConverter->recentEmojis(), (QStringList { u"\U0001F600"_s, u"\U0001F642"_s }));
        QVERIFY(standIn("chatController")->property("calls").toStringList().isEmpty());
    }
};

QTEST_MAIN(TestConversationView)
#include "tst_conversationview.moc"
