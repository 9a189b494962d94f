// The WhatsApp conversation pane from the resource bundle with stand-ins for its controllers: the
// read marks that new rows ask for only while the list follows its end and the pane is shown, the
// input line's chooser with its sections and its file button, the emoji pane of the input line
// (emoji inserted at the cursor, the pane closed by sending) and the emoticons typed into it; and
// what the notification of a new message shows.
#include "../../service/connection/ConnectionFixture.h"
#include "../MainFormFixture.h"
#include "../ShellFixture.h"
#include "../ThemeFixture.h"
#include "service/call/PhonecallService.h"
#include "service/journal/JournalService.h"
#include "service/notification/NotificationService.h"
#include "service/whatsapp/WhatsappService.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/fax/PDFWatcherController.h"
#include "ui/loader/DataModels.h"
#include "ui/main/MainFormController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/notification/NotificationController.h"
#include "ui/whatsapp/WhatsappController.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// No simulator runs and nothing connects: the fixture starts its stores, the services added to it
// later stay unstarted.
constexpr int kHostNumber = 251;

constexpr const char* kStandIns = R"qml(
import QtQuick

QtObject {
    id: root

    property QtObject theme: QtObject {
        property int theme: 0
        property color text1: "#202020"
        property color text2: "#606060"
        property color text3: "#909090"
        property color text4: "#ffffff"
        property color textLink: "#0060c0"
        property color background1: "#ffffff"
        property color background2: "#f0f0f0"
        property color background3: "#e0e0e0"
        property color highlightGreen: "green"
        property color highlightRed: "red"
        property color highlightGrey: "grey"
        property color highlightBlue1: "lightblue"
        property color highlightBlue2: "blue"
        property color highlightBorder: "#d0d0d0"
        property color highlightHover: "#e8e8e8"
        property color highlightTransparent: "#200060c0"
        property real fontSmaller: 9
        property string emojiFontFamily: ""
        property real fontBigger: 12
        property real fontBig: 20
    }
    property Component entry: Component {
        QtObject {
            property string name: "events/event-1"
            property string target: "queues/queue-4"
            property string number: "+49 30 111"
            property string displayName: "Anna"
            property string msg: ""
            property int type: 0
            property int symbol: 7
            property int handled: -1
            property string lastHandled: ""
            property bool outbound: false
            property bool hasFile: false
            property string preview: ""
            property string fileDisplayName: ""
            property bool fileIsAvailableOffline: false
            property string localFile: ""
            property var time: new Date()
            property QtObject team: QtObject { property var item: null }
            property QtObject sender: QtObject { property var item: null }
        }
    }
    property Component proxy: Component { QtObject { property var item: null } }
    property QtObject whatsapp: QtObject {
        property QtObject selectedEntry: QtObject { property var item: root.entry.createObject(root) }
        property string lastMessage: ""
        property ListModel journal: ListModel { }
        property bool autoScroll: true
        property bool whatsappDetailsVisible: false
        property string selectedTeam: ""
        property ListModel fileTransferInfoModel: ListModel { property int size: 0 }
        property QtObject selected: QtObject {
            property string sanitizedFileName: ""
            function hasFullPreviewImage() { return false; }
            function hasPreviewImage() { return false; }
            function fileIcon() { return "description"; }
            function formattedFileSize() { return ""; }
        }
        property ListModel symbols: ListModel {
            ListElement { name: "WhatsApp"; iconVal: 7; icon: "chat"; color: "green"; section: "External message" }
            ListElement { name: "Note"; iconVal: 1; icon: "edit_note"; color: "orange"; section: "Internal note" }
            ListElement { name: "Question"; iconVal: 4; icon: "help"; color: "blue"; section: "Internal note" }
        }
        property bool markdown: false
        property int marks: 0
        property var sent: []
        signal markHandled()
        signal scrollToMessage(int index)
        signal fileAssetTransferProgressChanged(var eventId, real progress)
        onMarkHandled: ++marks
        function whatsappSymbols() { return symbols; }
        function formatText(text, isError) { return text; }
        function formatNotificationText(text, own, color) { return { text: "shown: " + text, markdown: markdown }; }
        function selectEntry(name) { }
        function doSendMessage(target, number, text) { sent = sent.concat([text]); }
    }
    property QtObject journalController: QtObject {
        property int maxNoteTextLength: 2000
        function getIcon(symbol) { return "chat"; }
        function getColor(symbol) { return "green"; }
    }
    property QtObject account: QtObject {
        property string name: "users/user-7"
        property bool isOnline: true
    }

    function makeEntry(preview, hasFile) {
        return entry.createObject(root, { preview: preview, hasFile: hasFile, fileDisplayName: "bill.pdf",
                                          msg: "See tel:+4930111" });
    }
    function makeProxy(item) { return proxy.createObject(root, { item: item }); }
    property var unchosen: null
    function chooseNone() { unchosen = whatsapp.selectedEntry.item; whatsapp.selectedEntry.item = null; }
    function chooseAgain() { whatsapp.selectedEntry.item = unchosen; }
    function addRows(count) {
        for (let i = 0; i < count; ++i) {
            const item = entry.createObject(root, { msg: "message " + whatsapp.journal.count });
            whatsapp.journal.append({ whatsappEntryProxy: proxy.createObject(root, { item: item }), time: "Today" });
        }
    }
}
)qml";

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

} // namespace

class TestWhatsappDetails : public QObject
{
    Q_OBJECT

private:
    // The views' theme, outliving the engine.
    ThemeFixture m_theme;
    // The client's main-window controller, of which the pane asks only its width class (none yet)
    // and requests, outliving the engine.
    ui::MainFormController m_mainForm;
    // The shell's controllers and the notifications' controller, on a registry of the client's
    // services (none started), outliving the engine.
    std::unique_ptr<ConnectionFixture> f;
    std::unique_ptr<ShellFixture> m_shell;
    // The main window that the notifications' links lead to.
    ui::MainFormController* m_linkTarget = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_standIns;
    std::unique_ptr<QQuickWindow> m_window;

    QObject* standIn(const char* name) const { return m_standIns->property(name).value<QObject*>(); }
    QObject* whatsapp() const { return standIn("whatsapp"); }
    int marks() const { return whatsapp()->property("marks").toInt(); }

    QQuickItem* item(const QString& name) const
    {
        const QList<QQuickItem*> found = itemsNamed(m_window->contentItem(), name);
        return found.isEmpty() ? nullptr : found.first();
    }
    QQuickItem* pane() const { return item(u"WhatsappDetailsView"_s); }
    QQuickItem* list() const { return item(u"whatsappConversation"_s); }
    QQuickItem* input() const { return item(u"whatsappInput"_s); }
    QObject* markTimer() const { return pane()->findChild<QObject*>(u"markTimer"_s); }

    void addRows(int count)
    {
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "addRows", Q_ARG(QVariant, count)));
    }
    bool atEnd() const { return list()->property("atYEnd").toBool(); }
    // Waits until the list took in every row (the view applies model changes when it lays itself
    // out) and the timer its new rows start has run out.
    void settle()
    {
        QObject* journal = whatsapp()->property("journal").value<QObject*>();
        QTRY_COMPARE(list()->property("count").toInt(), journal->property("count").toInt());
        QTRY_VERIFY(!markTimer()->property("running").toBool());
    }
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(m_window.get(), c.toLatin1());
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
        QQmlContext* context = m_engine->rootContext();
        m_theme.publishTo(context->engine());
        f = std::make_unique<ConnectionFixture>(kHostNumber, false);
        f->start();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        // Two emoji used before (neither with skin tones), which the emoji pane opens with.
        QVERIFY(f->registry.get<service::SettingsStore>()->setStringList(
            QString::fromLatin1(ui::TextConverter::RECENT_EMOJIS_KEY), { u"\U0001F600"_s, u"\U0001F642"_s }));
        m_shell = std::make_unique<ShellFixture>(&f->registry);
        m_shell->publishTo(context->engine());
        f->add(new service::PhonecallService, 100);
        f->add(new service::JournalService, 99);
        f->add(new service::WhatsappService, 100);
        f->add(new service::NotificationService, 100);
        f->registry.add(new ui::mediastream::MediaStreamController);
        f->registry.add(new ui::WhatsappController);
        f->registry.add(new ui::DesktopAudioController);
        f->registry.add(new ui::PDFWatcherController);
        m_linkTarget = MainFormFixture(&f->registry).mainForm;
        auto* notifications = new ui::NotificationController;
        f->registry.add(notifications);
        notifications->setRegistry(&f->registry);
        notifications->initController();
        ui::ViewSingletons::publish(context->engine(), u"NotificationController"_s, notifications);
        context->setContextProperty(u"WhatsappController"_s, whatsapp());
        context->setContextProperty(u"JournalController"_s, standIn("journalController"));
        ui::ViewSingletons::publish(context->engine(), u"MainFormController"_s, &m_mainForm);
        context->setContextProperty(u"account"_s, standIn("account"));

        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/journal\"\n"
                          "Window { width: 900; height: 600; visible: true\n"
                          "    WhatsappDetails { anchors.fill: parent } }",
            QUrl(u"qrc:/test/Details.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(pane() && list() && input() && markTimer());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_standIns.reset();
        m_engine.reset();
        f.reset();
    }

    // New rows ask for the read marks only while the list follows its end and the pane is shown.
    // Whether a mark went out is read once the timer that new rows start has run out.
    void readMarksFollowTheEnd()
    {
        QTRY_VERIFY(whatsapp()->property("whatsappDetailsVisible").toBool());
        addRows(3);
        QTRY_COMPARE(marks(), 1);

        // Enough rows to scroll; the list follows its end and marks them.
        addRows(40);
        QTRY_COMPARE(marks(), 2);
        QVERIFY(atEnd());

        // The user scrolled up (the end of the movement turns following off): new rows stay below
        // and are not marked.
        whatsapp()->setProperty("autoScroll", false);
        QVERIFY(QMetaObject::invokeMethod(list(), "positionViewAtBeginning"));
        QTRY_VERIFY(!atEnd());
        addRows(2);
        settle();
        QCOMPARE(marks(), 2);
        QVERIFY(!atEnd());

        // Following again, the list goes to its end and rows are marked.
        whatsapp()->setProperty("autoScroll", true);
        addRows(1);
        QTRY_COMPARE(marks(), 3);
        QVERIFY(atEnd());

        // A hidden pane marks nothing.
        pane()->setVisible(false);
        QVERIFY(!whatsapp()->property("whatsappDetailsVisible").toBool());
        QVERIFY(whatsapp()->property("autoScroll").toBool());
        addRows(2);
        settle();
        QCOMPARE(marks(), 3);
        pane()->setVisible(true);
        addRows(1);
        QTRY_COMPARE(marks(), 4);
    }

    // The emoji pane inserts at the cursor and stays open for the next; sending closes it. A typed
    // emoticon becomes its emoji when a blank follows, but not while Control is held.
    void emojiPaneAndEmoticons()
    {
        QQuickItem* field = input();
        field->forceActiveFocus();
        type(u"ab"_s);
        field->setProperty("cursorPosition", 1);
        QVERIFY(QMetaObject::invokeMethod(item(u"whatsappEmoji"_s), "clicked"));
        QQuickItem* grid = nullptr;
        QTRY_VERIFY((grid = item(u"emojiGrid"_s)) != nullptr && grid->isVisible());
        QList<QQuickItem*> choices;
        QTRY_VERIFY((choices = itemsNamed(grid, u"emojiChoice"_s)).size() == 2);
        QVERIFY(QMetaObject::invokeMethod(choices.at(1), "clicked"));
        QCOMPARE(field->property("text").toString(), u"a\U0001F642b"_s);
        QVERIFY(grid->isVisible());
        QCOMPARE(m_shell->textConverter->recentEmojis(), (QStringList { u"\U0001F642"_s, u"\U0001F600"_s }));

        field->forceActiveFocus();
        field->setProperty("cursorPosition", field->property("length").toInt());
        type(u" :)"_s);
        QTest::keyClick(m_window.get(), Qt::Key_Space);
        type(u":)"_s);
        QTest::keyClick(m_window.get(), Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(field->property("text").toString().trimmed(), u"a\U0001F642b \U0001F642 :)"_s);

        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QCOMPARE(whatsapp()->property("sent").toStringList().size(), 1);
        QCOMPARE(field->property("text").toString(), QString());
        QTRY_VERIFY(!grid->isVisible());
    }

    // The chooser lists the symbols under their sections (the external message, the internal
    // notes). "Send file" stays offered with a note symbol chosen; once files wait the chooser is
    // back on the WhatsApp message, since only those carry files.
    void chooserSectionsAndFiles()
    {
        QQuickItem* chooser = item(u"whatsappSymbol"_s);
        QVERIFY(chooser);
        QObject* popup = chooser->property("popup").value<QObject*>();
        QVERIFY(popup);
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        QQuickItem* symbols = nullptr;
        QTRY_VERIFY(
            (symbols = qobject_cast<QQuickItem*>(popup->property("contentItem").value<QObject*>())) != nullptr
            && symbols->property("count").toInt() == 3);
        QCOMPARE(symbols->objectName(), u"whatsappSymbolList"_s);
        QStringList sections;
        QTRY_VERIFY([&] {
            sections.clear();
            const QList<QQuickItem*> children
                = qvariant_cast<QQuickItem*>(symbols->property("contentItem"))->childItems();
            for (QQuickItem* child : children) {
                const QString section = child->property("section").toString();
                if (!section.isEmpty() && child->property("text").toString() == section && child->isVisible())
                    sections << section;
            }
            sections.sort();
            return sections == QStringList({ u"External message"_s, u"Internal note"_s });
        }());
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));

        QQuickItem* sendFile = item(u"whatsappSendFile"_s);
        QVERIFY(sendFile && sendFile->isVisible());
        chooser->setProperty("currentIndex", 1);
        QCOMPARE(pane()->property("whatsappChosen").toBool(), false);
        QVERIFY(sendFile->isVisible());
        QObject* files = whatsapp()->property("fileTransferInfoModel").value<QObject*>();
        files->setProperty("size", 1);
        QCOMPARE(chooser->property("currentIndex").toInt(), 0);
        QCOMPARE(pane()->property("whatsappChosen").toBool(), true);
        files->setProperty("size", 0);
    }

    // The title names the customer: the phonebook's name where there is one, else the number; it
    // follows the conversation chosen.
    void titleNamesTheContact_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("title");
        QTest::newRow("a named contact") << u"Anna Berger"_s << u"WhatsApp chat with Anna Berger"_s;
        QTest::newRow("a number only") << QString() << u"WhatsApp chat with +49 30 111"_s;
        QTest::newRow("a name with markup") << u"<b>Jonas</b>"_s << u"WhatsApp chat with <b>Jonas</b>"_s;
    }

    void titleNamesTheContact()
    {
        QObject* chosen = whatsapp()->property("selectedEntry").value<QObject*>();
        QObject* before = chosen->property("item").value<QObject*>();
        const auto restore = qScopeGuard([&] { chosen->setProperty("item", QVariant::fromValue(before)); });
        QVariant made;
        QVERIFY(QMetaObject::invokeMethod(
            m_standIns.get(), "makeEntry", Q_RETURN_ARG(QVariant, made), Q_ARG(QVariant, QString()), Q_ARG(QVariant, false)));
        QObject* entry = made.value<QObject*>();
        QFETCH(QString, displayName);
        QFETCH(QString, title);
        entry->setProperty("displayName", displayName);
        chosen->setProperty("item", QVariant::fromValue(entry));
        QQuickItem* label = item(u"whatsappTitle"_s);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), title);
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
    }

    // With no conversation chosen (the wide history shows the pane before a click) the pane says so
    // and offers nothing to write or send; once one is chosen the input line is back.
    void noConversationChosen()
    {
        const QStringList composer { u"whatsappInput"_s, u"whatsappSend"_s, u"whatsappSendFile"_s,
            u"whatsappSymbol"_s, u"whatsappEmoji"_s };
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "chooseNone"));
        const auto chooseAgain
            = qScopeGuard([this] { QMetaObject::invokeMethod(m_standIns.get(), "chooseAgain"); });
        for (const QString& name : composer)
            QTRY_VERIFY2(!item(name)->isVisible(), qPrintable(name));
        QQuickItem* empty = item(u"whatsappNoConversation"_s);
        QVERIFY(empty);
        QVERIFY(empty->isVisible());
        QStringList shown;
        for (QQuickItem* child : empty->childItems()) {
            const QString text = child->property("text").toString();
            if (child->isVisible() && !text.isEmpty())
                shown << text;
        }
        QVERIFY2(!shown.isEmpty(), "the empty state says nothing");
        // Return where the input line was sends nothing.
        const int sent = int(whatsapp()->property("sent").toStringList().size());
        input()->forceActiveFocus();
        type(u"hello"_s);
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QCOMPARE(whatsapp()->property("sent").toStringList().size(), sent);

        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "chooseAgain"));
        QTRY_VERIFY(!empty->isVisible());
        for (const QString& name : composer)
            QVERIFY2(item(name)->isVisible(), qPrintable(name));
    }

    // A new message's notification: the preview image of a picture, else the attachment's name,
    // else the text, as Markdown or styled text as the controller formats it; its links go to the
    // notification controller, which knows the dial pad.
    void notificationContent_data()
    {
        QTest::addColumn<QString>("preview");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<bool>("markdown");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("format");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        QTest::newRow("picture") << u"data:image/jpeg;base64,"_s + QString::fromLatin1(jpeg.toBase64())
                                 << false << false << u"whatsappNotificationPreview"_s << -1;
        QTest::newRow("file") << QString() << true << false << u"whatsappNotificationAttachment"_s << -1;
        QTest::newRow("text, styled")
            << QString() << false << false << u"whatsappNotificationText"_s << 4; // Text.StyledText
        QTest::newRow("text, Markdown")
            << QString() << false << true << u"whatsappNotificationText"_s << int(Qt::MarkdownText);
    }

    void notificationContent()
    {
        QFETCH(QString, preview);
        QFETCH(bool, hasFile);
        QFETCH(bool, markdown);
        QFETCH(QString, shown);
        QFETCH(int, format);
        whatsapp()->setProperty("markdown", markdown);
        QVariant entry;
        QVERIFY(QMetaObject::invokeMethod(m_standIns.get(), "makeEntry", Q_RETURN_ARG(QVariant, entry),
            Q_ARG(QVariant, preview), Q_ARG(QVariant, hasFile)));
        QQmlComponent component(m_engine.get());
        component.setData(
            "import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/journal\"\nWhatsappNotification { }",
            QUrl(u"qrc:/test/Notification.qml"_s));
        QVariant proxy;
        QVERIFY(QMetaObject::invokeMethod(
            m_standIns.get(), "makeProxy", Q_RETURN_ARG(QVariant, proxy), Q_ARG(QVariant, entry)));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({ { u"whatsappEntryProxy"_s, proxy } })));
        QVERIFY2(window, qPrintable(component.errorString()));
        const QStringList parts { u"whatsappNotificationPreview"_s, u"whatsappNotificationAttachment"_s,
            u"whatsappNotificationText"_s };
        for (const QString& part : parts) {
            const QList<QQuickItem*> found = itemsNamed(window->contentItem(), part);
            QCOMPARE(found.size(), 1);
            QVERIFY2(found.first()->isVisible() == (part == shown), qPrintable(part));
        }
        if (format >= 0) {
            QQuickItem* text = itemsNamed(window->contentItem(), u"whatsappNotificationText"_s).first();
            QCOMPARE(text->property("textFormat").toInt(), format);
            QCOMPARE(text->property("text").toString(), u"shown: See tel:+4930111"_s);
            QSignalSpy dialpad(m_linkTarget, &ui::MainFormController::insertNumberToDialpad);
            QVERIFY(QMetaObject::invokeMethod(text, "linkActivated", Q_ARG(QString, u"tel:+4930111"_s)));
            QCOMPARE(dialpad.size(), 1);
            QCOMPARE(dialpad.first().value(0).toString(), u"+4930111"_s);
        }
        QCOMPARE(window->property("title").toString(), u"Anna sent a WhatsApp message"_s);
    }
};

QTEST_MAIN(TestWhatsappDetails)
#include "tst_whatsappdetails.moc"
