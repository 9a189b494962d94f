// The WhatsApp conversation pane from the resource bundle on the client's WhatsApp and history
// controllers against the simulator on 127.0.0.251, its rows coming from what the PBX sends: the
// read marks that new rows ask for only while the list follows its end and the pane is shown, the
// input line's chooser with its sections and its file button, the emoji pane of the input line
// (emoji inserted at the cursor, the pane closed by sending) and the emoticons typed into it; and
// what the notification of a new message shows.
#include "../MainFormFixture.h"
#include "../ShellFixture.h"
#include "areas/JournalArea.h"
#include "areas/WhatsappArea.h"
#include "data/account/Environment.h"
#include "data/chat/FileTransferInfoListModel.h"
#include "data/journal/NoteSymbolList.h"
#include "data/sqlmodel/WhatsappJournal.h"
#include "service/call/PhonecallService.h"
#include "service/chat/FileTransferService.h"
#include "service/journal/JournalService.h"
#include "service/journal/NoteService.h"
#include "service/notification/NotificationService.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/WhatsappStore.h"
#include "service/whatsapp/WhatsappService.h"
#include "support/ServiceStack.h"
#include "ui/audio/DesktopAudioController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/fax/PDFWatcherController.h"
#include "ui/journal/JournalController.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/mediastream/MediaStreamController.h"
#include "ui/notification/NotificationController.h"
#include "ui/whatsapp/WhatsappController.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

using pbxsim::WhatsappArea;

namespace {

constexpr int kHostNumber = 251;
const QString kAccount = u"users/user-7"_s;
const QString kTeam = u"queues/queue-4"_s;
const QString kAnna = u"+49 30 111"_s;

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
    std::unique_ptr<ServiceStack> f;
    // The shell's controllers, on the stack's registry, outliving the engine.
    std::unique_ptr<ShellFixture> m_shell;
    ui::WhatsappController* m_whatsapp = nullptr;
    // The main window that the pane and the notifications' links lead to.
    ui::MainFormController* m_mainForm = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // The read marks that the pane asked the controller for.
    std::unique_ptr<QSignalSpy> m_marks;
    // Anna's conversation, opened before the pane is shown, and its rows pushed so far.
    QString m_conversation;
    int m_pushed = 0;
    // The time of the next message from the PBX: each a second after the one before, so that the
    // latest is the last one sent.
    QDateTime m_clock = QDateTime::currentDateTimeUtc().addSecs(-7200);
    QDateTime nextTime()
    {
        m_clock = m_clock.addSecs(1);
        return m_clock;
    }
    QTemporaryDir m_files;

    WhatsappArea* area() const { return f->sim->area<WhatsappArea>(); }
    QSharedPointer<service::store::WhatsappStore> store() const
    {
        return f->registry.get<service::store::WhatsappStore>();
    }
    int marks() const { return int(m_marks->size()); }
    // Anna's messages not marked handled yet, as the client stored them.
    int unhandled() const { return int(store()->findAllUnhandled(kAnna, kTeam).size()); }

    QQuickItem* item(const QString& name) const
    {
        const QList<QQuickItem*> found = itemsNamed(m_window->contentItem(), name);
        return found.isEmpty() ? nullptr : found.first();
    }
    QQuickItem* pane() const { return item(u"WhatsappDetailsView"_s); }
    QQuickItem* list() const { return item(u"whatsappConversation"_s); }
    QQuickItem* input() const { return item(u"whatsappInput"_s); }
    QObject* markTimer() const { return pane()->findChild<QObject*>(u"markTimer"_s); }

    // A customer's message from the PBX, stored; its event's name (empty if it never got stored).
    QString fromCustomer(const QString& number, const QString& displayName, const QString& text)
    {
        return stored(WhatsappArea::customerText(kTeam, number, displayName, text, nextTime()));
    }
    QString stored(const qv::proto::event::Event& event)
    {
        f->sim->pushEvent(event);
        const QString name = f->sim->lastEventName();
        return QTest::qWaitFor([&] { return !store()->findWhatsappEntryByName(name).isNull(); }) ? name
                                                                                                 : QString();
    }
    // Anna writes count more messages into the open conversation; done once the controller knows
    // the last of them as the conversation's latest message (shown in the rows or not).
    void addRows(int count)
    {
        QString last;
        for (int i = 0; i < count; ++i) {
            last = u"message %1"_s.arg(++m_pushed);
            f->sim->pushEvent(WhatsappArea::customerText(kTeam, kAnna, u"Anna"_s, last, nextTime()));
        }
        QTRY_COMPARE(m_whatsapp->lastMessage(), last);
    }
    bool atEnd() const { return list()->property("atYEnd").toBool(); }
    // Waits until the list took in every row (the view applies model changes when it lays itself
    // out) and the timer its new rows start has run out.
    void settle()
    {
        QTRY_COMPARE(list()->property("count").toInt(), m_whatsapp->journal()->rowCount());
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
        QVERIFY(m_files.isValid());
        f = std::make_unique<ServiceStack>(kHostNumber,
            // The loader hosts the controllers' publication, so it starts before them.
            ServiceStack::Services { { new ui::UILoader, 50 }, { new ui::QuveraTheme, 100 },
                { new service::store::JournalStore, 100 }, { new service::store::WhatsappStore, 100 },
                { new service::store::NoteStore, 100 }, { new service::JournalService, 99 },
                { new service::NoteService, 100 }, { new service::FileTransferService, 100 },
                { new service::PhonecallService, 100 }, { new service::WhatsappService, 100 },
                { new service::NotificationService, 100 }, { new ui::JournalController, 100 },
                { new ui::WhatsappController, 100 } });
        QVERIFY(f->startSignedOut(kAccount));
        f->sim->area<pbxsim::JournalArea>()->setUserName(kAccount);
        area()->setAgentName(kAccount);
        QVERIFY(f->signIn());
        m_whatsapp = f->registry.get<ui::WhatsappController>().data();
        m_marks = std::make_unique<QSignalSpy>(m_whatsapp, &ui::WhatsappController::markHandled);
        // Two emoji used before (neither with skin tones), which the emoji pane opens with.
        QVERIFY(f->registry.get<service::SettingsStore>()->setStringList(
            QString::fromLatin1(ui::TextConverter::RECENT_EMOJIS_KEY), { u"\U0001F600"_s, u"\U0001F642"_s }));
        m_shell = std::make_unique<ShellFixture>(&f->registry);
        // What the notifications' controller passes on to, not started.
        f->registry.add(new ui::mediastream::MediaStreamController);
        f->registry.add(new ui::DesktopAudioController);
        f->registry.add(new ui::PDFWatcherController);
        MainFormFixture mainForm(&f->registry);
        m_mainForm = mainForm.mainForm;
        auto* notifications = new ui::NotificationController;
        f->registry.add(notifications);
        notifications->setRegistry(&f->registry);
        notifications->initController();
        // The test shows the notifications of its messages itself (the desktop's tone is not set up).
        notifications->setWhatsappNotificationEnabled(false);

        // Anna's conversation, open in the pane.
        m_conversation = fromCustomer(kAnna, u"Anna"_s, u"Hello"_s);
        QVERIFY(!m_conversation.isEmpty());
        m_whatsapp->selectEntry(m_conversation);
        QVERIFY(m_whatsapp->selectedEntry());

        ui::registerDataModels();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        m_engine->addImportPath(u"qrc:/"_s);
        QQuickStyle::setStyle(u"quvera"_s);
        QQuickStyle::setFallbackStyle(u"Universal"_s);
        QQmlEngine* engine = m_engine.get();
        m_shell->publishTo(engine);
        mainForm.publishTo(engine);
        ui::ViewSingletons::publish(engine, u"QuveraTheme"_s, f->registry.get<ui::QuveraTheme>().data());
        ui::ViewSingletons::publish(engine, u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(engine, u"NotificationController"_s, notifications);
        ui::ViewSingletons::publish(engine, u"WhatsappController"_s, m_whatsapp);
        ui::ViewSingletons::publish(
            engine, u"JournalController"_s, f->registry.get<ui::JournalController>().data());

        QQmlComponent component(engine);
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
        m_engine.reset();
        m_marks.reset();
        m_shell.reset();
        f.reset();
    }

    // New rows ask for the read marks only while the list follows its end and the pane is shown,
    // and a mark marks each of the conversation's messages. Whether a mark went out is read once
    // the timer that new rows start has run out.
    void readMarksFollowTheEnd()
    {
        QTRY_VERIFY(m_whatsapp->whatsappDetailsVisible());
        settle();
        int before = marks();
        addRows(3);
        QTRY_VERIFY(marks() > before);
        QTRY_COMPARE(unhandled(), 0);

        // Enough rows to scroll; the list follows its end and marks them.
        settle();
        before = marks();
        addRows(40);
        QTRY_VERIFY(marks() > before);
        settle();
        QVERIFY(atEnd());
        QTRY_COMPARE(unhandled(), 0);

        // The user scrolled up (the end of the movement turns following off): new rows stay below
        // and are not marked.
        m_whatsapp->setAutoScroll(false);
        QVERIFY(QMetaObject::invokeMethod(list(), "positionViewAtBeginning"));
        QTRY_VERIFY(!atEnd());
        before = marks();
        addRows(2);
        settle();
        QCOMPARE(marks(), before);
        QVERIFY(!atEnd());
        QCOMPARE(unhandled(), 2);

        // Following again, the list goes to its end and rows are marked.
        m_whatsapp->setAutoScroll(true);
        addRows(1);
        QTRY_VERIFY(marks() > before);
        settle();
        QVERIFY(atEnd());
        QTRY_COMPARE(unhandled(), 0);

        // A hidden pane marks nothing.
        pane()->setVisible(false);
        QVERIFY(!m_whatsapp->whatsappDetailsVisible());
        QVERIFY(m_whatsapp->autoScroll());
        before = marks();
        addRows(2);
        settle();
        QCOMPARE(marks(), before);
        QCOMPARE(unhandled(), 2);
        pane()->setVisible(true);
        addRows(1);
        QTRY_VERIFY(marks() > before);
        QTRY_COMPARE(unhandled(), 0);
    }

    // The emoji pane inserts at the cursor and stays open for the next; sending closes it. A typed
    // emoticon becomes its emoji when a blank follows, but not while Control is held.
    void emojiPaneAndEmoticons()
    {
        area()->clearRecord();
        QQuickItem* field = input();
        QVERIFY(QMetaObject::invokeMethod(field, "clear"));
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

        // Return sends the text into Anna's conversation, the emoticon before it turned first.
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_COMPARE(area()->sent().size(), 1);
        QCOMPARE(area()->sent().first().target, u"queues/queue-4/whatsapp/tel-004930111"_s);
        QCOMPARE(area()->sent().first().text.trimmed(), u"a\U0001F642b \U0001F642 \U0001F642"_s);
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
        const int symbolCount = m_whatsapp->whatsappSymbols()->rowCount();
        QVERIFY(symbolCount > 2);
        QObject* popup = chooser->property("popup").value<QObject*>();
        QVERIFY(popup);
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        QQuickItem* symbols = nullptr;
        QTRY_VERIFY(
            (symbols = qobject_cast<QQuickItem*>(popup->property("contentItem").value<QObject*>())) != nullptr
            && symbols->property("count").toInt() == symbolCount);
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
        // Each symbol as wide as the chooser, the highlighted one marked.
        const QList<QQuickItem*> rows
            = qvariant_cast<QQuickItem*>(symbols->property("contentItem"))->childItems();
        int highlighted = 0;
        for (QQuickItem* row : rows) {
            if (row->property("section").isValid())
                continue;
            QCOMPARE(row->width(), chooser->width());
            highlighted += row->property("highlighted").toBool() ? 1 : 0;
        }
        QCOMPARE(highlighted, 1);
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));

        QQuickItem* sendFile = item(u"whatsappSendFile"_s);
        QVERIFY(sendFile && sendFile->isVisible());
        chooser->setProperty("currentIndex", 1);
        QCOMPARE(pane()->property("whatsappChosen").toBool(), false);
        QVERIFY(sendFile->isVisible());
        // A file waits, as a drop onto the pane or the file dialog hands it over.
        QFile contract(m_files.filePath(u"contract.pdf"_s));
        QVERIFY(contract.open(QIODevice::WriteOnly) && contract.write("%PDF-1.4\n% a small contract\n") > 0);
        contract.close();
        QVERIFY(m_whatsapp->handleFilePaste({ QUrl::fromLocalFile(contract.fileName()) }));
        QCOMPARE(chooser->property("currentIndex").toInt(), 0);
        QCOMPARE(pane()->property("whatsappChosen").toBool(), true);
        m_whatsapp->clearFileTransferInfos();
        QCOMPARE(pane()->property("hasFileTransferInfos").toBool(), false);
    }

    // Files waiting to be sent show in place of the conversation, each in the strip below the
    // chosen one: a click on one chooses it (its name above the preview), its close button takes
    // it out; with none left the conversation is back.
    void waitingFilesAreChosenAndRemoved()
    {
        QStringList paths;
        for (const QString& name : { u"offer.pdf"_s, u"terms.pdf"_s }) {
            QFile file(m_files.filePath(name));
            QVERIFY(
                file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n% " + name.toLatin1() + "\n") > 0);
            paths << file.fileName();
        }
        QVERIFY(m_whatsapp->handleFilePaste(
            { QUrl::fromLocalFile(paths.at(0)), QUrl::fromLocalFile(paths.at(1)) }));
        const auto clear = qScopeGuard([this] { m_whatsapp->clearFileTransferInfos(); });
        QQuickItem* preview = item(u"whatsappFilePreview"_s);
        QVERIFY(preview);
        QTRY_VERIFY(preview->isVisible());
        QVERIFY(!list()->isVisible());
        QQuickItem* strip = item(u"whatsappWaitingFiles"_s);
        QTRY_COMPARE(strip->property("count").toInt(), 2);
        // The strip's files by name.
        const auto waiting = [strip] {
            QMap<QString, QQuickItem*> byName;
            for (QQuickItem* child :
                qvariant_cast<QQuickItem*>(strip->property("contentItem"))->childItems()) {
                const QVariant info = child->property("info");
                if (info.isValid())
                    byName.insert(info.value<util::FileTransferInfo>().sanitizedFileName, child);
            }
            return byName;
        };
        QTRY_COMPARE(waiting().keys(), (QStringList { u"offer.pdf"_s, u"terms.pdf"_s }));

        QVERIFY(QMetaObject::invokeMethod(waiting().value(u"terms.pdf"_s), "clicked"));
        QCOMPARE(m_whatsapp->selected().sanitizedFileName, u"terms.pdf"_s);
        QStringList shown;
        for (QQuickItem* label : itemsNamed(preview, QString()))
            shown << label->property("text").toString();
        QVERIFY2(shown.contains(u"terms.pdf"_s), qPrintable(shown.join(u", "_s)));

        QQuickItem* remove = nullptr;
        for (QQuickItem* button : itemsNamed(waiting().value(u"offer.pdf"_s), QString())) {
            if (button->property("iconName").toString() == u"close"_s)
                remove = button;
        }
        QVERIFY(remove);
        QVERIFY(QMetaObject::invokeMethod(remove, "clicked"));
        QCOMPARE(m_whatsapp->fileTransferInfoModel()->size(), 1);
        QTRY_COMPARE(waiting().keys(), QStringList { u"terms.pdf"_s });
        QCOMPARE(m_whatsapp->selected().sanitizedFileName, u"terms.pdf"_s);

        m_whatsapp->clearFileTransferInfos();
        QTRY_VERIFY(list()->isVisible());
        QVERIFY(!preview->isVisible());
    }

    // A new message's notification: the preview image of a picture, else the attachment's name,
    // else the text, as Markdown or styled text as the controller formats it; its links go to the
    // notification controller, which knows the dial pad.
    void notificationContent_data()
    {
        QTest::addColumn<QByteArray>("preview");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("markdown");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("format");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        QTest::newRow("picture") << jpeg << u"photo.jpg"_s << false << u"whatsappNotificationPreview"_s << -1;
        QTest::newRow("file") << QByteArray() << u"bill.pdf"_s << false << u"whatsappNotificationAttachment"_s
                              << -1;
        QTest::newRow("text, styled")
            << QByteArray() << QString() << false << u"whatsappNotificationText"_s << 4; // Text.StyledText
        QTest::newRow("text, Markdown")
            << QByteArray() << QString() << true << u"whatsappNotificationText"_s << int(Qt::MarkdownText);
    }

    void notificationContent()
    {
        QFETCH(QByteArray, preview);
        QFETCH(QString, fileName);
        QFETCH(bool, markdown);
        QFETCH(QString, shown);
        QFETCH(int, format);
        const QString text = u"See tel:+4930111"_s;
        data::Environment* environment = f->account()->environment();
        const QList<QString> flags = environment->localFeatureFlags().values();
        environment->setLocalFeatureFlags(
            markdown ? flags + QList<QString> { u"CL-1124_markdown"_s } : flags);
        const auto restoreFlags = qScopeGuard([&] { environment->setLocalFeatureFlags(flags); });
        const QString name = fileName.isEmpty() ? fromCustomer(u"+49 30 555"_s, u"Anna"_s, text)
                                                : stored(WhatsappArea::customerFile(kTeam, u"+49 30 555"_s,
                                                    u"Anna"_s, fileName, 1234, preview, text, nextTime()));
        // The entry as the rows of its conversation hold it.
        data::WhatsappEntryPtr entry;
        data::ui::WhatsappJournal conversation(f->account());
        data::ui::WhatsappJournal* rows = &conversation;
        rows->setQuery(store()->selectAllByNumber(u"+49 30 555"_s, kTeam));
        while (rows->canFetchMore())
            rows->fetchMore();
        for (int row = 0; row < rows->rowCount() && !entry; ++row) {
            const auto proxy
                = rows->data(rows->index(row, 0), data::ui::WhatsappJournal::WhatsappEntryProxyRole)
                      .value<data::WhatsappEntryQmlProxy>();
            if (proxy.item() && proxy.item()->name() == name)
                entry = proxy.shared();
        }
        QVERIFY(entry);
        QCOMPARE(!entry->preview().isEmpty(), !preview.isEmpty());
        QQmlComponent component(m_engine.get());
        component.setData(
            "import QtQuick\nimport \"qrc:/qt/qml/app/mainContent/journal\"\nWhatsappNotification { }",
            QUrl(u"qrc:/test/Notification.qml"_s));
        std::unique_ptr<QQuickWindow> window(
            qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
                { { u"whatsappEntryProxy"_s, QVariant::fromValue(data::WhatsappEntryQmlProxy(entry)) } })));
        QVERIFY2(window, qPrintable(component.errorString()));
        const QStringList parts { u"whatsappNotificationPreview"_s, u"whatsappNotificationAttachment"_s,
            u"whatsappNotificationText"_s };
        for (const QString& part : parts) {
            const QList<QQuickItem*> found = itemsNamed(window->contentItem(), part);
            QCOMPARE(found.size(), 1);
            QVERIFY2(found.first()->isVisible() == (part == shown), qPrintable(part));
        }
        if (format >= 0) {
            QQuickItem* label = itemsNamed(window->contentItem(), u"whatsappNotificationText"_s).first();
            QCOMPARE(label->property("textFormat").toInt(), format);
            // The text as the controller formats it, its links in the theme's colour.
            const QColor link = f->registry.get<ui::QuveraTheme>()->property("textLink").value<QColor>();
            const ui::FormattedMessage formatted = m_whatsapp->formatNotificationText(text, false, link);
            QCOMPARE(formatted.markdown, markdown);
            QCOMPARE(label->property("text").toString(), formatted.text);
            QVERIFY(label->property("text").toString().contains(u"tel:+4930111"_s));
            QSignalSpy dialpad(m_mainForm, &ui::MainFormController::insertNumberToDialpad);
            QVERIFY(QMetaObject::invokeMethod(label, "linkActivated", Q_ARG(QString, u"tel:+4930111"_s)));
            QCOMPARE(dialpad.size(), 1);
            QCOMPARE(dialpad.first().value(0).toString(), u"+4930111"_s);
        } else if (!fileName.isEmpty() && preview.isEmpty()) {
            QQuickItem* attachment
                = itemsNamed(window->contentItem(), u"whatsappNotificationAttachment"_s).first();
            QStringList names;
            for (QQuickItem* child : attachment->childItems())
                names << child->property("text").toString();
            QVERIFY2(names.contains(fileName), qPrintable(names.join(u", "_s)));
        }
        QCOMPARE(window->property("title").toString(), u"Anna sent a WhatsApp message"_s);
    }
    // The title names the customer: the phonebook's name where there is one, else the number; it
    // follows the conversation chosen. (After the rows, the emoji pane and a notification's window
    // above, so that the engine's collector runs while the list makes the other conversation's rows.)
    void titleNamesTheContact_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("title");
        QTest::newRow("a named contact")
            << u"+49 30 222"_s << u"Anna Berger"_s << u"WhatsApp chat with Anna Berger"_s;
        QTest::newRow("a number only") << u"+49 30 333"_s << QString() << u"WhatsApp chat with +49 30 333"_s;
        QTest::newRow("a name with markup")
            << u"+49 30 444"_s << u"<b>Jonas</b>"_s << u"WhatsApp chat with <b>Jonas</b>"_s;
    }

    void titleNamesTheContact()
    {
        QFETCH(QString, number);
        QFETCH(QString, displayName);
        QFETCH(QString, title);
        const auto restore = qScopeGuard([this] { m_whatsapp->selectEntry(m_conversation); });
        const QString name = fromCustomer(number, displayName, u"Hi"_s);
        QVERIFY(!name.isEmpty());
        m_whatsapp->selectEntry(name);
        QQuickItem* label = item(u"whatsappTitle"_s);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), title);
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        // The summary names the customer by both.
        QCOMPARE(item(u"whatsappPartner"_s)->property("text").toString(),
            displayName.isEmpty() ? number : displayName + u"  "_s + number);
    }

    // Another conversation's rows replace the list's: the entries that only the old rows' copies in
    // the QML engine's heap still held go after its collector has run, never inside it (their
    // rows' bindings would then run and allocate from the heap being swept), and none is left over.
    void oldRowsEntriesGoAfterTheCollector()
    {
        const auto restore = qScopeGuard([this] { m_whatsapp->selectEntry(m_conversation); });
        settle();
        QList<QPointer<QObject>> entries;
        for (QQuickItem* row : qvariant_cast<QQuickItem*>(list()->property("contentItem"))->childItems()) {
            if (QObject* entry = row->property("entry").value<QObject*>())
                entries << entry;
        }
        QVERIFY(!entries.isEmpty());
        const auto alive = [&entries] {
            return int(std::count_if(entries.cbegin(), entries.cend(),
                [](const QPointer<QObject>& entry) { return !entry.isNull(); }));
        };
        const QString other = fromCustomer(u"+49 30 666"_s, u"Ben"_s, u"Hi"_s);
        QVERIFY(!other.isEmpty());
        m_whatsapp->selectEntry(other);
        QTRY_COMPARE(list()->property("count").toInt(), 1);
        // The old rows go (the list deletes them later), leaving their copies of the entries to the
        // collector.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int held = alive();
        QVERIFY(held > 0);
        m_engine->collectGarbage();
        QCOMPARE(alive(), held);
        // They go with the next turns of the event loop.
        QTRY_VERIFY((m_engine->collectGarbage(), alive() == 0));
    }

    // With no conversation chosen (the wide history shows the pane before a click) the pane says so
    // and offers nothing to write or send; once one is chosen the input line is back.
    void noConversationChosen()
    {
        const QStringList composer { u"whatsappInput"_s, u"whatsappSend"_s, u"whatsappSendFile"_s,
            u"whatsappSymbol"_s, u"whatsappEmoji"_s };
        m_whatsapp->selectEntry(QString());
        QVERIFY(!m_whatsapp->selectedEntry());
        const auto chooseAgain = qScopeGuard([this] { m_whatsapp->selectEntry(m_conversation); });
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
        // Return where the input line was sends nothing: the server has seen nothing once it
        // answered what the client sent after it.
        area()->clearRecord();
        input()->forceActiveFocus();
        type(u"hello"_s);
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QVERIFY(f->roundTrip());
        QVERIFY(area()->sent().isEmpty());

        m_whatsapp->selectEntry(m_conversation);
        QTRY_VERIFY(!empty->isVisible());
        for (const QString& name : composer)
            QVERIFY2(item(name)->isVisible(), qPrintable(name));
    }
};

QTEST_MAIN(TestWhatsappDetails)
#include "tst_whatsappdetails.moc"
