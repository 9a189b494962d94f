// The WhatsApp controller against the simulator on 127.0.0.239: a conversation opened from a
// stored entry (its rows, latest message and read mark, recorded by the simulator as the entry's
// annotation), kept current by new events, texts, files (the multipart upload the simulator
// takes apart) and templated messages sent with what the simulator recorded and echoed, files that
// cannot be read or uploaded refused with their toasts, the handled marks and a refused one rolled
// back, downloads, links and notification texts, and the template and placeholder types.
#include "areas/AssetArea.h"
#include "areas/EventArea.h"
#include "areas/JournalArea.h"
#include "areas/WhatsappArea.h"
#include "data/account/Environment.h"
#include "data/chat/FileTransferInfoListModel.h"
#include "data/journal/NoteSymbolList.h"
#include "data/sqlmodel/WhatsappJournal.h"
#include "data/whatsapp/WhatsappTemplate.h"
#include "service/chat/FileTransferService.h"
#include "service/journal/JournalService.h"
#include "service/journal/NoteService.h"
#include "service/store/JournalStore.h"
#include "service/store/NoteStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/WhatsappStore.h"
#include "service/toast/ToastService.h"
#include "service/whatsapp/WhatsappService.h"
#include "support/ServiceStack.h"
#include "support/Sqlite3.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/whatsapp/WhatsappController.h"

#include <QAbstractItemModelTester>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <unistd.h>

using pbxsim::WhatsappArea;
using service::WhatsappService;
using ui::WhatsappController;
using Event = qv::proto::event::Event;
using ClientMessage = qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 239;
const QString kAccount = QStringLiteral("users/user-7");
const QString kTeam = QStringLiteral("queues/queue-4");
const QString kAnna = QStringLiteral("+49 30 111");

qv::proto::whatsapp::Template greeting()
{
    qv::proto::whatsapp::Template item;
    item.set_id("tpl-1");
    item.set_caption("Follow-up");
    item.set_body("Hello {{1}},\nyour order {{2}} <b>ships</b>.");
    item.set_state(static_cast<qv::proto::whatsapp::Template::TemplateState>(7));
    auto* name = item.add_placeholders();
    name->set_key("1");
    name->set_example("Ms Berg");
    auto* order = item.add_placeholders();
    order->set_key("2");
    order->set_example("4711");
    return item;
}

} // namespace

class TestWhatsappController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceStack> f;
    QSharedPointer<WhatsappController> controller;
    QSharedPointer<service::store::WhatsappStore> store;
    QStringList toasts;
    QTemporaryDir dir;

    WhatsappArea* area() const { return f->sim->area<WhatsappArea>(); }
    data::ui::WhatsappJournal* rows() const { return controller->journal(); }

    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList result
            = testsupport::sqlite3(f->account()->environment()->clientDbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return result;
    }

    QString push(const Event& event)
    {
        f->sim->pushEvent(event);
        return f->sim->lastEventName();
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (int row = 0; row < rows()->rowCount(); ++row) {
            const auto proxy
                = rows()
                      ->data(rows()->index(row, 0), data::ui::WhatsappJournal::WhatsappEntryProxyRole)
                      .value<data::WhatsappEntryQmlProxy>();
            texts << (proxy.item() ? proxy.item()->msg() : QString("?"));
        }
        return texts;
    }

    QString file(const QString& name, const QByteArray& content)
    {
        QFile out(dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            return {};
        return out.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<QList<data::WhatsappEntryPtr>>();
        f = std::make_unique<ServiceStack>(hostNumber,
            // The loader's engine takes the controllers, so it starts before them.
            ServiceStack::Services { { new ui::UILoader, 50 }, { new ui::ToastController, 60 },
                { new ui::QuveraTheme, 100 }, { new service::store::JournalStore, 100 },
                { new service::store::WhatsappStore, 100 }, { new service::store::NoteStore, 100 },
                { new service::JournalService, 99 }, { new service::NoteService, 100 },
                { new service::FileTransferService, 100 }, { new ui::MainFormController, 100 },
                { new WhatsappService, 100 }, { new WhatsappController, 100 } });
        QVERIFY(f->startSignedOut(kAccount));
        controller = f->registry.get<WhatsappController>();
        store = f->registry.get<service::store::WhatsappStore>();
        f->sim->area<pbxsim::JournalArea>()->setUserName(kAccount);
        area()->setAgentName(kAccount);
        area()->setTemplates({ greeting() });
        connect(f->registry.get<service::ToastService>().data(), &service::ToastService::warning, this,
            [this](const QLoggingCategory&, const QString& text) { toasts << text; });
        QVERIFY(f->signIn());
    }

    void cleanupTestCase()
    {
        controller.reset();
        store.reset();
        f.reset();
    }

    void init() { toasts.clear(); }

    // Opening an unread conversation shows its rows oldest first, its latest message and the row
    // to scroll to; the read mark goes out and the simulator records it as the entry's annotation.
    // New events of the open conversation come in while the pane follows them; when it does not,
    // only the latest message is renewed.
    void openConversation()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QString first
            = push(WhatsappArea::customerText(kTeam, kAnna, "Anna Berg", "Hello", now.addSecs(-60)));
        const QString second
            = push(WhatsappArea::customerText(kTeam, kAnna, "Anna Berg", "Are you there?", now.addSecs(-50)));
        push(
            WhatsappArea::customerText("queues/queue-5", kAnna, "Anna Berg", "Other team", now.addSecs(-50)));
        QTRY_COMPARE(db("SELECT count(*) FROM whatsapp;"), QStringList({ "3" }));

        QAbstractItemModelTester tester(rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy scroll(controller.data(), &WhatsappController::scrollToMessage);
        QSignalSpy selected(controller.data(), &WhatsappController::selectedEntryChanged);
        controller->selectEntry(first);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(controller->selectedEntry()->name(), first);
        QCOMPARE(shownTexts(), QStringList({ "Hello", "Are you there?" }));
        QCOMPARE(controller->lastMessage(), QString("Are you there?"));
        QCOMPARE(scroll.size(), 1);
        QCOMPARE(scroll.first().first().toInt(), 0);
        QCOMPARE(rows()->data(rows()->index(0, 0), data::ui::WhatsappJournal::TimeRole).toString(),
            QString("Today"));
        QVERIFY(!rows()
                     ->data(rows()->index(5, 0), data::ui::WhatsappJournal::WhatsappEntryProxyRole)
                     .value<data::WhatsappEntryQmlProxy>()
                     .item());
        auto* journal = f->sim->area<pbxsim::JournalArea>();
        QTRY_COMPARE(journal->annotations().size(), 1);
        QCOMPARE(QString::fromStdString(journal->annotations().first().record()), first);
        QCOMPARE(journal->annotations().first().handled_type(), qv::proto::call::JournalAnnotation::HANDLED);
        QVERIFY(controller->selectedEntry()->handled() > 0);
        // The same entry again reads the conversation again and keeps its files.
        controller->selectEntry(first);
        QCOMPARE(selected.size(), 2);
        QTRY_COMPARE(journal->annotations().size(), 1);

        const QString third
            = push(WhatsappArea::customerText(kTeam, kAnna, "Anna Berg", "Hello again", now.addSecs(-40)));
        QTRY_COMPARE(shownTexts(), QStringList({ "Hello", "Are you there?", "Hello again" }));
        QCOMPARE(controller->lastMessage(), QString("Hello again"));

        controller->setAutoScroll(false);
        push(WhatsappArea::customerText(kTeam, kAnna, "Anna Berg", "Still there?", now.addSecs(-30)));
        QTRY_COMPARE(controller->lastMessage(), QString("Still there?"));
        QCOMPARE(rows()->rowCount(), 3);
        // Following again reads it whole.
        controller->setAutoScroll(true);
        QCOMPARE(rows()->rowCount(), 4);

        // Marking the conversation marks each unread entry, locally and on the server.
        journal->clearRecord();
        Q_EMIT controller->markHandled();
        QTRY_COMPARE(journal->annotations().size(), 3);
        QTRY_COMPARE(
            db(QString(
                "SELECT count(*) FROM whatsapp WHERE number = '%1' AND target = '%2' AND handled <= 0;")
                    .arg(kAnna, kTeam)),
            QStringList({ "0" }));
        Q_UNUSED(second)
        Q_UNUSED(third)
    }

    // A mark the PBX refuses is taken back in the row and the open entry, and reported.
    void refusedMarkIsRolledBack()
    {
        const QString name = push(
            WhatsappArea::customerText(kTeam, "+4940222", "Carl", "Hi", QDateTime::currentDateTimeUtc()));
        QTRY_COMPARE(
            db(QString("SELECT handled FROM whatsapp WHERE name = '%1';").arg(name)), QStringList({ "-1" }));
        f->sim->setFailure(ClientMessage::kUpdateJournalAnnotationRequest);
        controller->selectEntry(name);
        QTRY_COMPARE(toasts, QStringList({ "Can't mark the WhatsApp conversation as handled" }));
        QCOMPARE(
            db(QString("SELECT handled FROM whatsapp WHERE name = '%1';").arg(name)), QStringList({ "-1" }));
        QCOMPARE(controller->selectedEntry()->handled(), -1);
        f->sim->resetScript(ClientMessage::kUpdateJournalAnnotationRequest);
        // Accepted, the mark stays in the file that the next start reads.
        controller->selectEntry(name);
        QTRY_VERIFY(
            db(QString("SELECT handled FROM whatsapp WHERE name = '%1';").arg(name)).value(0).toLongLong()
            > 0);
    }

    // A text goes to the conversation's target (team and cleaned number) and comes back as the
    // agent's entry; an empty one is not sent.
    void sendText()
    {
        const QString name = push(
            WhatsappArea::customerText(kTeam, kAnna, "Anna Berg", "Price?", QDateTime::currentDateTimeUtc()));
        QTRY_VERIFY(store->findWhatsappEntryByName(name));
        controller->selectEntry(name);
        area()->clearRecord();
        const data::WhatsappEntryPtr entry = controller->selectedEntry();
        controller->doSendMessage(entry->target(), entry->number(), QString());
        controller->doSendMessage(entry->target(), entry->number(), "It is 42 EUR");
        QTRY_COMPARE(area()->sent().size(), 1);
        QCOMPARE(area()->sent().first().target, QString("queues/queue-4/whatsapp/tel-004930111"));
        QCOMPARE(area()->sent().first().text, QString("It is 42 EUR"));
        QTRY_COMPARE(shownTexts().last(), QString("It is 42 EUR"));
        QVERIFY(toasts.isEmpty());
    }

    // Pasted files wait; refused ones are named in one toast. Sending uploads each waiting file
    // as one multipart part to the address of its asset; the simulator takes it apart and echoes
    // the file into the conversation.
    void sendFiles()
    {
        const QByteArray pdf("%PDF-1.4\n% a small contract\n");
        const QString contract = file("contract.pdf", pdf);
        QVERIFY(!contract.isEmpty());
        QVERIFY(controller->selectedEntry());
        area()->clearRecord();
        QVERIFY(controller->handleFilePaste({ QUrl::fromLocalFile(contract), QUrl::fromLocalFile(dir.path()),
            QUrl("https://example.invalid/x.pdf") }));
        QCOMPARE(toasts.size(), 1);
        QVERIFY(toasts.first().startsWith("Can not send "));
        QVERIFY(!toasts.first().contains("contract.pdf"));
        QCOMPARE(controller->fileTransferInfoModel()->size(), 1);
        QCOMPARE(controller->selected().sanitizedFileName, QString("contract.pdf"));

        const data::WhatsappEntryPtr entry = controller->selectedEntry();
        controller->doSendFiles(entry->name(), entry->target(), entry->number(), "Signed copy");
        QTRY_COMPARE(area()->sent().size(), 1);
        const WhatsappArea::Sent sent = area()->sent().first();
        QCOMPARE(sent.target, QString("queues/queue-4/whatsapp/tel-004930111"));
        QCOMPARE(sent.fileName, QString("contract.pdf"));
        QCOMPARE(sent.text, QString("Signed copy"));
        QCOMPARE(sent.content, pdf);
        QTRY_COMPARE(shownTexts().last(), QString("Signed copy"));
        const auto last = rows()
                              ->data(rows()->index(rows()->rowCount() - 1, 0),
                                  data::ui::WhatsappJournal::WhatsappEntryProxyRole)
                              .value<data::WhatsappEntryQmlProxy>();
        QVERIFY(last.item()->hasFile());
        QCOMPARE(last.item()->fileDisplayName(), QString("contract.pdf"));

        // Without a conversation nothing waits.
        controller->clearFileTransferInfos();
        QVERIFY(!controller->handleFilePaste({}));
    }

    void tooLargeFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("toast");
        const QByteArray pdf("%PDF-1.4\n% a large scan\n");
        const QByteArray mp4("\x00\x00\x00\x18"
                             "ftypmp42\x00\x00\x00\x00mp42isom",
            24);
        QTest::newRow("document at the limit") << "big.pdf" << pdf << qint64(104857600) << QString();
        QTest::newRow("document a byte over")
            << "big.pdf" << pdf << qint64(104857601)
            << "Can not send big.pdf: a WhatsApp document may have at most 100 MB (104,857,600 bytes), this "
               "one has 104,857,601 bytes";
        QTest::newRow("document far over")
            << "big.pdf" << pdf << qint64(120 * 1048576)
            << "Can not send big.pdf: a WhatsApp document may have at most 100 "
               "MB, this one has 120.0 MB";
        QTest::newRow("video a byte over")
            << "clip.mp4" << mp4 << qint64(16777217)
            << "Can not send clip.mp4: a WhatsApp video may have at most 16 MB (16,777,216 bytes), this one "
               "has 16,777,217 bytes";
    }

    // A file over the limit of its kind is refused with a sentence that names it with both sizes,
    // told apart to the byte where they are that close.
    void tooLargeFileIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(QString, toast);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        const QString path = file(name, head);
        QVERIFY(QFile::resize(path, size)); // sparse: only the head is read
        QVERIFY(controller->selectedEntry());
        const bool waits = controller->handleFilePaste({ QUrl::fromLocalFile(path) });
        controller->clearFileTransferInfos();
        QCOMPARE(waits, toast.isEmpty());
        QCOMPARE(toasts, toast.isEmpty() ? QStringList() : QStringList { toast });
    }

    // The size limit, a file gone before sending: refused with their toasts, the others sent.
    void refusedFiles_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("toast");
        QTest::newRow("at the limit") << qint64(104857600) << false << QString() << QString();
        QTest::newRow("over the limit")
            << qint64(104857601) << false << QString() << QString("Can't send file, it's too large");
        QTest::newRow("gone") << qint64(5) << true << QString()
                              << QString("Can't send file, it's not a regular file");
        // A regular file that opens but whose read fails (at its first byte): never sent empty.
        QTest::newRow("read fails") << qint64(5) << false << QString("/proc/self/mem")
                                    << QString("Can't send file, it can't be read");
    }

    void refusedFiles()
    {
        QFETCH(qint64, size);
        QFETCH(bool, remove);
        QFETCH(QString, source);
        QFETCH(QString, toast);
        const QString path = source.isEmpty() ? file("note.txt", "hello") : source;
        util::FileTransferInfo info;
        info.localFilePath = path;
        info.sanitizedFileName = "note.txt";
        info.fileSize = size;
        util::FileTransferInfo other = info;
        other.fileSize = 5;
        other.sanitizedFileName = "other.txt";
        if (remove)
            QFile::remove(path);
        area()->clearRecord();
        const data::WhatsappEntryPtr entry = controller->selectedEntry();
        auto service = f->registry.get<WhatsappService>();
        const QString otherPath = file("other.txt", "hello");
        other.localFilePath = otherPath;
        service->sendFiles(entry->name(), entry->target(), entry->number(), QString(), { info, other });
        QTRY_COMPARE(area()->sent().size(), toast.isEmpty() ? 2 : 1);
        QStringList names;
        for (const WhatsappArea::Sent& sent : area()->sent())
            names << sent.fileName;
        names.sort();
        QCOMPARE(
            names, toast.isEmpty() ? QStringList({ "note.txt", "other.txt" }) : QStringList({ "other.txt" }));
        QCOMPARE(toasts, toast.isEmpty() ? QStringList() : QStringList({ toast }));
    }

    // A file the user may not read, chosen while it could be: sending it is refused with a toast and
    // nothing goes out (as root the send runs under another user, whom the permissions keep out).
    void unreadableFileIsRefused()
    {
        const QString path = file("locked.pdf", "%PDF-1.4\n% locked\n");
        QVERIFY(controller->selectedEntry());
        QVERIFY(controller->handleFilePaste({ QUrl::fromLocalFile(path) }));
        QCOMPARE(controller->fileTransferInfoModel()->size(), 1);
        QVERIFY(QFile::setPermissions(dir.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        area()->clearRecord();
        const qsizetype assets = f->received(ClientMessage::kCreateAssetRequest).size();
        const data::WhatsappEntryPtr entry = controller->selectedEntry();
        const bool root = ::geteuid() == 0;
        QVERIFY(!root || ::seteuid(65534) == 0);
        controller->doSendFiles(entry->name(), entry->target(), entry->number(), "locked");
        QVERIFY(!root || ::seteuid(0) == 0);
        QCOMPARE(toasts, QStringList({ "Can't send file, it can't be read" }));
        QVERIFY(f->roundTrip());
        QCOMPARE(f->received(ClientMessage::kCreateAssetRequest).size(), assets);
        QVERIFY(area()->sent().isEmpty());
        controller->clearFileTransferInfos();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // An upload that is cancelled while it runs says so; one whose address refuses the connection
    // cannot send the file. Neither leaves a row: rows come only from the PBX's events.
    void failedUploads_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("toast");
        QTest::newRow("cancelled") << true << QString("File transfer aborted");
        QTest::newRow("connection refused") << false << QString("Can't send file");
    }

    void failedUploads()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, toast);
        const QString path = file("large.pdf", "%PDF-1.4\n" + QByteArray(8 * 1024 * 1024, 'x'));
        QVERIFY(controller->handleFilePaste({ QUrl::fromLocalFile(path) }));
        area()->clearRecord();
        const int rows = db("SELECT count(*) FROM whatsapp;").first().toInt();
        auto service = f->registry.get<WhatsappService>();
        QMetaObject::Connection cancelling;
        if (cancel) {
            // The user's cancel: the running upload is aborted at its first progress.
            cancelling = connect(
                controller.data(), &WhatsappController::fileAssetTransferProgressChanged, this, [service] {
                    for (QNetworkReply* reply : service->findChildren<QNetworkReply*>())
                        reply->abort();
                });
        } else {
            // Nothing listens on port 9 of the simulator's host.
            area()->setNextUploadUrl(QUrl(QString("https://%1:9/upload/refused").arg(f->sim->hostName())));
        }
        const data::WhatsappEntryPtr entry = controller->selectedEntry();
        controller->doSendFiles(entry->name(), entry->target(), entry->number(), "large");
        controller->clearFileTransferInfos();
        QTRY_COMPARE_WITH_TIMEOUT(toasts, QStringList({ toast }), 20000);
        disconnect(cancelling);
        QVERIFY(f->roundTrip());
        QVERIFY(area()->sent().isEmpty());
        QCOMPARE(db("SELECT count(*) FROM whatsapp;").first().toInt(), rows);
    }

    // Opening another conversation empties the files that waited for the one before; opening the
    // same one again keeps them.
    void anotherConversationDropsTheWaitingFiles()
    {
        const QString path = file("offer.pdf", "%PDF-1.4\n% offer\n");
        const data::WhatsappEntryPtr first = controller->selectedEntry();
        QVERIFY(first);
        QVERIFY(controller->handleFilePaste({ QUrl::fromLocalFile(path) }));
        controller->selectEntry(first->name());
        QCOMPARE(controller->fileTransferInfoModel()->size(), 1);
        const QString other = push(
            WhatsappArea::customerText(kTeam, "+4940777", "Dora", "Hi", QDateTime::currentDateTimeUtc()));
        QTRY_VERIFY(store->findWhatsappEntryByName(other));
        controller->selectEntry(other);
        QCOMPARE(controller->selectedEntry()->name(), other);
        QCOMPARE(controller->fileTransferInfoModel()->size(), 0);
        controller->selectEntry(first->name());
    }

    // A second download of the same attachment while the first still waits starts nothing; the
    // first one is asked for once.
    void secondDownloadWhileOneRuns()
    {
        const QString event = push(WhatsappArea::customerFile(
            kTeam, kAnna, "Anna Berg", "slow.pdf", 10, {}, {}, QDateTime::currentDateTimeUtc()));
        data::WhatsappEntryPtr entry;
        QTRY_VERIFY((entry = store->findWhatsappEntryByName(event)));
        // The asset's address never comes while the test looks.
        f->sim->setNoReply(ClientMessage::kGetAssetRequest);
        const qsizetype before = f->received(ClientMessage::kGetAssetRequest).size();
        controller->doDownloadAsset(entry.data(), "slow.pdf", true);
        controller->doDownloadAsset(entry.data(), "slow.pdf", true);
        QVERIFY(f->roundTrip());
        QCOMPARE(f->received(ClientMessage::kGetAssetRequest).size(), before + 1);
        f->sim->resetScript(ClientMessage::kGetAssetRequest);
    }

    // The templates come with their bodies escaped (line breaks as <br>) and the first selected;
    // values are validated and shown escaped in bold; the message goes to the selected team with
    // the values in the template's order, and its echo shows the filled text. A refused one is
    // reported.
    void templates()
    {
        QSignalSpy received(controller.data(), &WhatsappController::templatesChanged);
        controller->requestTemplates();
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(controller->templates(), QStringList({ "Follow-up" }));
        const data::WhatsappTemplatePtr selected = controller->selectedTemplate();
        QVERIFY(selected);
        QCOMPARE(selected->state(), data::WhatsappTemplate::STATE_UNKNOWN);
        QCOMPARE(selected->body(), QString("Hello {{1}},<br>your order {{2}} &lt;b&gt;ships&lt;/b&gt;."));
        QCOMPARE(selected->filledBody(),
            QString("Hello <b>Ms Berg</b>,<br>your order <b>4711</b> &lt;b&gt;ships&lt;/b&gt;."));
        QVERIFY(controller->canSendTemplate());
        QAbstractItemModelTester tester(
            selected->placeholders(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        QSignalSpy canSend(controller.data(), &WhatsappController::canSendTemplateChanged);
        const auto placeholders = selected->placeholders()->placeholder();
        placeholders.at(1)->setExample(QString());
        QVERIFY(!controller->canSendTemplate());
        QVERIFY(canSend.size() >= 1);
        placeholders.at(0)->setExample("<i>Anna</i> {{2}}");
        placeholders.at(1)->setExample("42");
        QVERIFY(controller->canSendTemplate());
        QCOMPARE(selected->filledBody(),
            QString("Hello <b>&lt;i&gt;Anna&lt;/i&gt; {{2}}</b>,<br>your order <b>42</b> "
                    "&lt;b&gt;ships&lt;/b&gt;."));
        // A caption no template has keeps the selection.
        controller->selectTemplate("Nothing");
        QCOMPARE(controller->selectedTemplate(), selected);

        area()->clearRecord();
        controller->setSelectedTeam(kTeam);
        controller->doSendTemplate(kAnna);
        QTRY_COMPARE(area()->sent().size(), 1);
        const WhatsappArea::Sent sent = area()->sent().first();
        QCOMPARE(sent.target, QString("queues/queue-4/whatsapp/tel-004930111"));
        QCOMPARE(sent.templateId, QString("tpl-1"));
        QCOMPARE(
            sent.values, (QList<QPair<QString, QString>> { { "1", "<i>Anna</i> {{2}}" }, { "2", "42" } }));
        // The echo's text: the values put in once each, as the customer reads it.
        QTRY_COMPARE(shownTexts().last(), QString("Hello <i>Anna</i> {{2}},\nyour order 42 <b>ships</b>."));

        area()->failNextTemplate();
        controller->doSendTemplate(kAnna);
        QTRY_COMPARE(toasts, QStringList({ "Can't send templated whatsapp message" }));
    }

    void placeholderRules_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("valid");
        QTest::newRow("60 characters") << QString(60, 'a') << QString() << true;
        QTest::newRow("61 characters") << QString(61, 'a') << "Maximum 60 characters" << false;
        QTest::newRow("tab and 61") << QString(60, 'a') + "\t"
                                    << "No line breaks or tabs allowed\nMaximum 60 characters" << false;
        QTest::newRow("four spaces") << "a    b" << QString() << true;
        QTest::newRow("five spaces") << "a     b"
                                     << "No more than 4 consecutive spaces" << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }

    void placeholderRules()
    {
        QFETCH(QString, value);
        QFETCH(QString, error);
        QFETCH(bool, valid);
        // A server example that breaks the rules is valid until it is changed.
        const auto placeholder = data::WhatsappTemplatePlaceholder::newShared("1", QString(61, 'x'));
        QVERIFY(placeholder->isValid());
        placeholder->setExample("start");
        QSignalSpy changed(placeholder.data(), &data::WhatsappTemplatePlaceholder::exampleChanged);
        placeholder->setExample(value);
        placeholder->setExample(value);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(placeholder->validationError(), error);
        QCOMPARE(placeholder->isValid(), valid);
    }

    void symbolsWithWhatsappFirst()
    {
        const data::NoteSymbolList* symbols = controller->whatsappSymbols();
        QCOMPARE(controller->whatsappSymbols(), symbols);
        QList<int> values;
        for (const data::NoteSymbol& symbol : symbols->symbols())
            values << int(symbol.iconVal);
        QCOMPARE(values, (QList<int> { 7, 1, 2, 3, 4, 5 }));
    }

    void downloadedNamesStayInTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        QTest::newRow("plain") << "report.pdf"
                               << "report.pdf";
        QTest::newRow("climbing") << "../../escape.txt"
                                  << "__escape.txt";
        QTest::newRow("absolute") << "/etc/cron.d/job"
                                  << "_etc_cron.d_job";
        QTest::newRow("backslashes") << "..\\..\\win.ini"
                                     << "__win.ini";
        QTest::newRow("reserved device name") << "CON.txt"
                                              << "_CON.txt";
        QTest::newRow("marks and quotes") << "a<b>:\"c\"|?*.txt"
                                          << "a_b___c____.txt";
    }

    // The name of a customer's file, opened from the conversation, is made safe before the file is
    // written: it lands in the download folder itself, under its sanitised name, and its path is
    // kept with the entry.
    void downloadedNamesStayInTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("downloads/inner"));
        const QString folder = QDir(root.filePath("downloads/inner")).canonicalPath();
        QVERIFY(f->registry.get<service::SettingsStore>()->setString(
            QStringLiteral("client~downloadFolder"), QUrl::fromLocalFile(folder).toString()));
        const QByteArray content("customer's file\n");
        const QString event = push(WhatsappArea::customerFile(
            kTeam, kAnna, "Anna Berg", name, content.size(), {}, {}, QDateTime::currentDateTimeUtc()));
        data::WhatsappEntryPtr entry;
        QTRY_VERIFY((entry = store->findWhatsappEntryByName(event)));
        f->sim->area<pbxsim::AssetArea>()->setAsset(
            event, f->sim->serveFile(content, QStringLiteral("asset.bin")));

        // The conversation's attachment view passes the file's name as the customer sent it.
        controller->doDownloadAsset(entry.data(), name, true);
        QTRY_VERIFY_WITH_TIMEOUT(!entry->localFile().isEmpty(), 20000);
        QCOMPARE(entry->localFile(), folder + "/" + saved);
        QCOMPARE(QFileInfo(entry->localFile()).canonicalPath(), folder);
        QFile written(entry->localFile());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), content);
        // Nothing beside or above the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { saved });
        QCOMPARE(QDir(root.filePath("downloads"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { "inner" });
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { "downloads" });
        // The path is kept in the row for the next time the conversation opens.
        QCOMPARE(
            db(QString("SELECT json_extract(content, '$.file.localFile') FROM whatsapp WHERE name = '%1';")
                    .arg(event)),
            QStringList { folder + "/" + saved });
    }

    // Links of a customer's text: http(s) and mailto go out, tel to the dial pad, others nowhere;
    // a customer's Markdown image stays text.
    void internationalNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("international");
        QTest::newRow("plus") << "+4930111" << true;
        QTest::newRow("double zero") << "004930111" << true;
        QTest::newRow("marks and spaces") << "+49 (30) 111-22/33.4;5,6" << true;
        QTest::newRow("national") << "030111" << false;
        QTest::newRow("prefix alone") << "+" << false;
        QTest::newRow("letters") << "+49 30 CALL" << false;
        QTest::newRow("plus inside") << "+49+30" << false;
        QTest::newRow("text after the number") << "+4930111 x" << false;
        QTest::newRow("50 after the prefix") << "+" + QString(50, '1') << true;
        QTest::newRow("51 after the prefix") << "+" + QString(51, '1') << false;
        QTest::newRow("empty") << QString() << false;
    }

    void internationalNumbers()
    {
        QFETCH(QString, number);
        QFETCH(bool, international);
        QCOMPARE(controller->isInternationalNumber(number), international);
    }

    void linksAndText()
    {
        QSignalSpy dialpad(
            f->registry.get<ui::MainFormController>().data(), &ui::MainFormController::insertNumberToDialpad);
        QVERIFY(controller->openLink("tel:+4930111"));
        QCOMPARE(dialpad.size(), 1);
        QCOMPARE(dialpad.first().first().toString(), QString("+4930111"));
        QVERIFY(!controller->openLink("file:///etc/passwd"));
        QVERIFY(!controller->openLink("javascript:alert(1)"));
        QVERIFY(controller->formatText("![x](http://127.0.0.254/t.png)", false).startsWith("\\![x]"));
        QVERIFY(controller->formatText(WhatsappService::errorText(131047), true)
                    .contains("(do:openTemplateEditor)"));
        QVERIFY(dialpad.size() == 1);
    }

    // A notification's text: styled text unless the Markdown flag is set, escaped either way, with
    // links for web addresses and telephone numbers only; the client's error text loses its link.
    void notificationText_data()
    {
        QTest::addColumn<bool>("markdown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QStringList>("contains");
        QTest::addColumn<QStringList>("lacks");
        QTest::newRow("styled: markup escaped, lines kept")
            << false << "<img src=\"http://127.0.0.254/t.png\"> <b>x</b>\nnext" << false
            << QStringList { "&lt;img src=", "&lt;b&gt;x&lt;/b&gt;<br>next" }
            << QStringList { "<img", "<b>", "<div" };
        QTest::newRow("styled: a web address and a number become links")
            << false << "see https://example.com or call +49 30 1234567" << false
            << QStringList { "href=\"https://example.com\"", "href=\"tel:" } << QStringList {};
        QTest::newRow("styled: the template link of an error")
            << false << WhatsappService::errorText(131047) << true << QStringList { "use a template to" }
            << QStringList { "do:openTemplateEditor", "](" };
        QTest::newRow("markdown: an image stays text") << true << "![x](http://127.0.0.254/t.png)" << false
                                                       << QStringList { "\\![x]" } << QStringList {};
        QTest::newRow("markdown: the template link of an error")
            << true << WhatsappService::errorText(131047) << true << QStringList { "use a template to" }
            << QStringList { "do:openTemplateEditor" };
    }

    void notificationText()
    {
        QFETCH(bool, markdown);
        QFETCH(QString, text);
        QFETCH(bool, own);
        QFETCH(QStringList, contains);
        QFETCH(QStringList, lacks);
        data::Environment* environment = f->account()->environment();
        const QList<QString> flags = environment->localFeatureFlags().values();
        environment->setLocalFeatureFlags(markdown ? flags + QList<QString> { "CL-1124_markdown" } : flags);
        QCOMPARE(environment->featureFlagMarkdown(), markdown);
        const ui::FormattedMessage shown = controller->formatNotificationText(text, own, "#0060c0");
        environment->setLocalFeatureFlags(flags);
        QCOMPARE(shown.markdown, markdown);
        const QString formatted = shown.text;
        for (const QString& part : contains)
            QVERIFY2(formatted.contains(part), qPrintable(formatted));
        for (const QString& part : lacks)
            QVERIFY2(!formatted.contains(part), qPrintable(formatted));
    }

    // The downloaded copy is opened by a file URL: a name with "#", "?" or "%" names the same file.
    void localFileUrlKeepsThePath()
    {
        auto entry = data::WhatsappEntry::newShared();
        QVERIFY(entry->localFileUrl().isEmpty());
        const QString path = dir.filePath("bill #3? 100%.pdf");
        entry->setLocalFile(path);
        QCOMPARE(entry->localFileUrl().scheme(), QString("file"));
        QCOMPARE(entry->localFileUrl().toLocalFile(), path);
    }
};

QTEST_MAIN(TestWhatsappController)
#include "tst_whatsappcontroller.moc"
