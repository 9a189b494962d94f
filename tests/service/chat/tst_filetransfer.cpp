// File uploads and downloads against the simulator on 127.0.0.122: the asset request, the
// multipart upload and what becomes of the row and the upload copy; downloads checked on disk
// with the size cap, the folder check, refusals, HTTP errors and a cancel.
#include "ChatPeers.h"
#include "areas/AssetArea.h"
#include "areas/ContactArea.h"
#include "data/journal/VoicemailEntry.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/chat/FileTransferService.h"
#include "service/store/ChatMessageStore.h"
#include "support/ServiceStack.h"
#include "support/Sqlite3.h"
#include "util/file/FileUtil.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using data::Account;
using pbxsim::AssetArea;
using pbxsim::PbxSimulator;
using service::ChatService;
using service::FileTransferService;

namespace {

// The number given to the stack for its simulator; the two-client test takes 123, so both programs
// can run side by side, each on an address of its own.
constexpr int hostNumber = 122;
// The resource names of the signed-in account and of the peer. Events and asset parents are
// checked against them, for example users/user-1/assets/ for a file sent to Bob.
const QString kAccount = QStringLiteral("users/user-7");
const QString kBob = QStringLiteral("users/user-1");

// Bytes that differ from block to block (a block of 4093 bytes, a prime, so that no offset repeats
// with a power of two), quick to make in large sizes.
QByteArray pattern(qsizetype size)
{
    QByteArray block(4093, Qt::Uninitialized);
    // Multiplying by 31 alone would repeat every 256 bytes; the i / 251 term shifts that cycle.
    // Offset 0 gives 0, while offset 256 gives 7936 + 1, which is 1 after the mask.
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = char((i * 31 + i / 251) & 0xff);
    // One block more than the whole quotient always covers the size, and left() cuts the rest. For
    // 307200 bytes that is 75 + 1 blocks, 311068 bytes, cut back to 307200.
    return block.repeated(size / block.size() + 1).left(size);
}

// Creates or overwrites the file, but not its folder, which must exist. A short write counts as a
// failure, and the file is closed on return, so the client can open it next.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// An unreadable file gives the same empty array as an empty one, so compare the result only with
// content that is not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The cases share one client, simulator and database and run in the order declared. The first
// needs the client still signed out and connects it; the later ones work on what it leaves, so
// they count differences or leave out the type 3 rows of files already sent.
class TestFileTransfer : public QObject
{
    Q_OBJECT

private:
    // Owns the simulator and the service registry; the two service pointers below are further
    // references to services held there.
    std::unique_ptr<ServiceStack> f;
    QSharedPointer<ChatService> chat;
    QSharedPointer<FileTransferService> transfers;
    // Kept apart from the download folder, so that a listing of the latter shows just what a
    // download or a case put there.
    QTemporaryDir sources;
    QTemporaryDir downloads;

    // The simulator's side of asset requests: it records what was asked, holds the addresses to
    // answer with and can be told to refuse the next request. Usable only once initTestCase has
    // built the stack.
    AssetArea* assets() const { return f->sim->area<AssetArea>(); }

    // Queries the client's database file from outside the client. A row comes back as one string
    // with its columns joined by a bar, such as 6|tmp/message-. A failed query only warns, and the
    // caller's comparison then has to notice it.
    QStringList db(const QString& sql)
    {
        bool ok = false;
        const QStringList rows = testsupport::sqlite3(f->account()->environment()->clientDbPath(), sql, &ok);
        if (!ok)
            qWarning() << "sqlite3 failed:" << sql;
        return rows;
    }

    // The client's own copies of files to send, known by their tmp~ prefix. The source files lie
    // elsewhere and are not counted.
    QStringList uploadCopies() const
    {
        return QDir(qEnvironmentVariable("QV_USERDIR")).entryList({ QStringLiteral("tmp~*") }, QDir::Files);
    }

    // Hidden files are listed too, so that a leftover under a dotted name would show up, and the
    // order by name lets two listings be compared directly.
    QStringList downloaded() const
    {
        return QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Writes the source file and has the client prepare it for sending to Bob. A name used again
    // overwrites the earlier source, as happens with refused.txt for each data row.
    util::FileTransferInfo fileToSend(const QString& name, const QByteArray& content)
    {
        const QString path = sources.filePath(name);
        if (!writeFile(path, content))
            qWarning() << "cannot write" << path;
        return util::FileUtil::prepareFileForTransfer(path, kBob, QString(), false);
    }

private Q_SLOTS:
    // The order matters: the simulator listens and knows its users before the client starts, and
    // the client stays signed out so that the first case can write its file offline.
    void initTestCase()
    {
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services {
                { new service::store::ChatMessageStore, 100 }, { new FileTransferService, 100 } });
        chat = f->registry.get<ChatService>();
        transfers = f->registry.get<FileTransferService>();
        // A short interval, since a refused deletion is repeated up to maxRefusals times and the
        // case waits for that with the default limit of QTRY_COMPARE, five seconds.
        chat->setQueueRetryInterval(200);
        QVERIFY(f->startSimulator());
        setUpAliceAndBob(f->sim.get());
        QVERIFY(f->startSignedOut(kAccount));
        f->account()->setUsername(QStringLiteral("alice"));
        // Message rows refer to sender and receiver by their ids in the roster table, so the
        // account and Bob are both stored before the first message.
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeUser(f->account()));
        auto user = data::RosterUser::newShared(kBob);
        user->setFullName(QStringLiteral("Bob"));
        f->account()->roster()->addItem(user);
        QVERIFY(f->registry.get<service::store::RosterStore>()->writeUser(user));
        // The setting holds a file URL, not a plain path; each case that changes it puts this
        // value back.
        QVERIFY(f->registry.get<service::SettingsStore>()->setString(
            QStringLiteral("client~downloadFolder"), QUrl::fromLocalFile(downloads.path()).toString()));
    }

    void cleanupTestCase()
    {
        // The references go before the stack, otherwise they would keep the two services alive
        // after the registry and simulator around them are gone.
        chat.reset();
        transfers.reset();
        f.reset();
    }

    // Runs before every data row as well. The offline case is excepted by its name because it
    // signs in itself; if that function is renamed, the string here must follow, or this waits 30
    // seconds for a connection nobody opens.
    void init()
    {
        // A large body served by the in-process simulator can hold the event loop long enough
        // for the connection watchdog to go to loss; each test starts online.
        if (QTest::currentTestFunction()
            != QLatin1String("aFileWrittenOfflineIsUploadedAsMultipartAndReplacedByTheServersEvent"))
            QTRY_COMPARE_WITH_TIMEOUT(f->state(), QStringLiteral("FastForward"), 30000);
    }

    void aFileWrittenOfflineIsUploadedAsMultipartAndReplacedByTheServersEvent()
    {
        const QByteArray content = pattern(300 * 1024);
        chat->sendFile(fileToSend(QStringLiteral("notes.bin"), content));
        // Type 6 is a file still waiting to be sent. The name is cut to 12 characters, the length
        // of tmp/message-, because what follows differs from run to run; further down, 13
        // characters do the same for events/event-.
        QCOMPARE(
            db("SELECT type, substr(event_id, 1, 12) FROM chatmessage;"), QStringList { "6|tmp/message-" });
        QCOMPARE(uploadCopies().size(), 1);

        // Set up before the connection is made, because the queued upload starts without a further
        // call and its first reports would otherwise be missed.
        QSignalSpy progress(chat.data(), &ChatService::fileAssetTransferProgressChanged);
        QVERIFY(f->connectWithStoredLogin());
        QTRY_COMPARE_WITH_TIMEOUT(f->sim->uploads().size(), 1, 20000);
        const PbxSimulator::Upload upload = f->sim->uploads().first();
        QVERIFY2(
            upload.contentType.startsWith("multipart/form-data; boundary="), upload.contentType.constData());
        const QList<PbxSimulator::UploadPart> parts
            = PbxSimulator::multipartParts(upload.contentType, upload.body);
        QCOMPARE(parts.size(), 1);
        // The multipart header carries the fixed word file; the real name travels only in the
        // asset request, as the display name checked below.
        QCOMPARE(parts.first().disposition, QByteArray("form-data; name=\"file\"; filename=\"file\""));
        QVERIFY(parts.first().body == content);
        QCOMPARE(assets()->created().size(), 1);
        QCOMPARE(assets()->created().first().parent, kBob + "/assets/");
        QCOMPARE(assets()->created().first().displayName, QStringLiteral("notes.bin"));

        // The server's file event replaces the temporary row; the copy is gone.
        QTRY_COMPARE(
            db("SELECT type, substr(event_id, 1, 13) FROM chatmessage;"), QStringList { "3|events/event-" });
        QTRY_VERIFY(uploadCopies().isEmpty());
        QVERIFY(!progress.isEmpty());
        // An upload ends on 1, unlike a download, whose last report in the cases below is 0.
        QCOMPARE(progress.last().at(1).toFloat(), 1.0f);
        // The next case must find the queue empty, or its refusal could hit this send instead of
        // its own.
        QTRY_VERIFY(!chat->offlineSendInFlight());
    }

    void aRefusedOrFailedUploadLeavesNeitherRowNorCopy_data()
    {
        // A text here makes the simulator refuse the asset request, so the upload is never reached
        // and the status goes unused. An empty text lets the request through and has the upload
        // answered with the status.
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("forbidden") << "forbidden" << 201 << "You are not allowed to send a file";
        QTest::newRow("limit") << "limit reached" << 201 << "Can't send file, server reached limit";
        QTest::newRow("500") << QString() << 500 << "Can't send file";
        QTest::newRow("413") << QString() << 413 << "Can't send file";
    }

    void aRefusedOrFailedUploadLeavesNeitherRowNorCopy()
    {
        QFETCH(QString, refusal);
        QFETCH(int, status);
        QFETCH(QString, toast);
        QTRY_VERIFY(!chat->offlineSendInFlight());
        auto toasts = f->registry.get<service::ToastService>();
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);
        if (!refusal.isEmpty()) {
            assets()->failNext(refusal);
            // An expected message must really appear: QtTest fails the case if it does not, so
            // this also checks that the client logs the refusal.
            QTest::ignoreMessage(QtCriticalMsg, qPrintable("createAssetRequest failed: " + refusal));
        } else {
            f->sim->enqueueUploadStatus(status);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("File upload failed or canceled by user"));
        }
        // The simulator keeps the uploads of earlier cases, so only the difference counts.
        const int before = int(f->sim->uploads().size());
        chat->sendFile(fileToSend(QStringLiteral("refused.txt"), "refused"));
        QTRY_COMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(1).toString(), toast);
        // Type 3 rows are files the server has confirmed, such as notes.bin from the first case;
        // anything else would be a remnant of the failed send.
        QTRY_COMPARE(db("SELECT COUNT(*) FROM chatmessage WHERE type <> 3;"), QStringList { "0" });
        QVERIFY(uploadCopies().isEmpty());
        // The simulator records an upload even when it answers with an error. The rows 500 and 413
        // therefore add one, while forbidden and limit add none.
        QCOMPARE(int(f->sim->uploads().size()), before + (refusal.isEmpty() ? 1 : 0));
        QTRY_VERIFY(!chat->offlineSendInFlight());
    }

    void aFileDeletedWhileItsAssetRequestIsOutIsNeverUploaded()
    {
        QTRY_VERIFY(!chat->offlineSendInFlight());
        const int before = int(f->sim->uploads().size());
        const int requests = int(assets()->created().size());
        chat->sendFile(fileToSend(QStringLiteral("second thoughts.txt"), "never mind"));
        // The queue sent the asset request at once; the deletion follows its answer.
        QCOMPARE(int(assets()->created().size()), requests);
        // The simulator runs in this process and sees the request only when the event loop turns.
        // Nothing up to the deletion waits, so the row is deleted between the request and its
        // answer.
        QVERIFY(chat->offlineSendInFlight());
        // Earlier cases leave no waiting file behind, so the single type 6 row is the one just
        // written.
        const QStringList ids = db("SELECT event_id FROM chatmessage WHERE type = 6;");
        QCOMPARE(ids.size(), 1);
        const data::ChatMessagePtr row
            = f->registry.get<service::store::ChatMessageStore>()->findMessageByName(ids.first());
        QVERIFY(row);
        chat->sendDeleteChatMessage(row.data());
        // The request already sent still arrives and is counted; what must not follow is the
        // upload. That is checked last, after the queue has come to rest, so that a late one would
        // be seen.
        QTRY_COMPARE(int(assets()->created().size()), requests + 1);
        QTRY_VERIFY(!chat->offlineSendInFlight());
        QCOMPARE(db("SELECT COUNT(*) FROM chatmessage WHERE type <> 3;"), QStringList { "0" });
        QVERIFY(uploadCopies().isEmpty());
        QCOMPARE(int(f->sim->uploads().size()), before);
    }

    void aSentFileIsDeletedThroughTheQueue_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QString>("toast");
        QTest::newRow("taken") << 0 << "File deleted";
        // The cast is needed because QtTest wants a row value of exactly the type its column was
        // declared with.
        QTest::newRow("refused again and again") << int(ChatService::maxRefusals) << "Can't delete file";
    }

    void aSentFileIsDeletedThroughTheQueue()
    {
        QFETCH(int, refusals);
        QFETCH(QString, toast);
        QTRY_VERIFY(!chat->offlineSendInFlight());
        qv::proto::event::Event event;
        event.set_source(kAccount.toStdString());
        event.set_target(kBob.toStdString());
        event.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
        event.mutable_payload()->mutable_asset_fileasset()->set_display_name("old.pdf");
        // The event makes the file look sent by this account without a real upload. The simulator
        // gives it its name, which is read at once, before another event can become the last one.
        f->sim->pushEvent(event);
        const QString name = f->sim->lastEventName();
        auto store = f->registry.get<service::store::ChatMessageStore>();
        QTRY_VERIFY(store->findMessageByName(name));
        const data::ChatMessagePtr file = store->findMessageByName(name);
        QCOMPARE(file->type(), data::ChatMessage::FileAsset);

        auto toasts = f->registry.get<service::ToastService>();
        QSignalSpy successes(toasts.data(), &service::ToastService::success);
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);
        // Empties the record, so that the deleted names below come from this case alone.
        assets()->clearRecord();
        for (int i = 0; i < refusals; ++i) {
            assets()->failNext(QStringLiteral("no"));
            QTest::ignoreMessage(QtCriticalMsg, "deleteAssetRequest failed: \"no\"");
        }
        chat->sendDeleteAsset(file.data());
        // Gone from the chat at once; the deletion row waits in the queue for the server.
        QCOMPARE(
            db("SELECT COUNT(*) FROM chatmessage WHERE event_id = '" + name + "';"), QStringList { "0" });
        // Refused requests are recorded too. With no refusals there is still one request, hence
        // the maximum; with maxRefusals of them the client gives up after the last and shows the
        // warning.
        QTRY_COMPARE(assets()->deletedNames().size(), std::max(refusals, 1));
        QCOMPARE(assets()->deletedNames().first(), name);
        QSignalSpy& outcome = refusals == 0 ? successes : warnings;
        QTRY_COMPARE(outcome.size(), 1);
        QCOMPARE(outcome.first().at(1).toString(), toast);
        // Type 7 is the deletion waiting in the queue. It must go after a final refusal as well as
        // after success, or the messages behind it would wait for ever.
        QTRY_COMPARE(db("SELECT COUNT(*) FROM chatmessage WHERE type = 7;"), QStringList { "0" });
        // Nothing holds up the queue behind it.
        QTRY_VERIFY(!chat->offlineSendInFlight());
        QVERIFY(!store->findOldestOfflineMessage());
    }

    void filesThatCannotBeSentAreRefusedAtOnce()
    {
        auto toasts = f->registry.get<service::ToastService>();
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);
        // Filled in by hand, because there is no file on disk to prepare.
        util::FileTransferInfo missing;
        missing.localFilePath = sources.filePath(QStringLiteral("missing"));
        missing.targetName = kBob;
        chat->sendFile(missing);
        util::FileTransferInfo tooLarge = fileToSend(QStringLiteral("large.bin"), "x");
        // The file on disk has one byte; only the size field is raised to just over the limit,
        // which spares the test a huge file.
        tooLarge.fileSize = ChatService::maxFileSize + 1;
        chat->sendFile(tooLarge);
        // Compared without waiting: both refusals must have been shown by the time sendFile
        // returns.
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings.at(0).at(1).toString(), QStringLiteral("Can't send file, it's not a regular file"));
        QCOMPARE(warnings.at(1).at(1).toString(), QStringLiteral("Can't send file, it's too large"));
        QCOMPARE(db("SELECT COUNT(*) FROM chatmessage WHERE type <> 3;"), QStringList { "0" });
        QVERIFY(uploadCopies().isEmpty());
    }

    void aDownloadLandsUnderAUniqueNameInTheFolder()
    {
        // The odd 17 bytes keep the size from being a multiple of any usual buffer size, so the
        // last piece read is a partial one.
        const QByteArray content = pattern(5 * 1024 * 1024 + 17);
        assets()->setAsset(
            QStringLiteral("events/event-500"), f->sim->serveFile(content, QStringLiteral("report.pdf")));
        // Takes the wanted name, so the download has to move on to report (1).pdf and leave this
        // file as it is.
        QVERIFY(writeFile(downloads.filePath(QStringLiteral("report.pdf")), "older"));
        QSignalSpy saved(transfers.data(), &FileTransferService::fileDownloaded);
        QSignalSpy progress(transfers.data(), &FileTransferService::fileAssetTransferProgressChanged);
        transfers->downloadAsset(QStringLiteral("events/event-500"), QStringLiteral("report.pdf"), false);
        // One download per message at a time.
        QCOMPARE(transfers->pendingDownloads(), QStringList { "events/event-500" });
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 20000);
        const QString path = saved.first().at(0).toString();
        // The client reports the path with links resolved, so the expected one is resolved too;
        // the temporary directory may itself lie behind a link.
        QCOMPARE(path, QDir(downloads.path()).canonicalPath() + "/report (1).pdf");
        QVERIFY(readFile(path) == content);
        QCOMPARE(readFile(downloads.filePath(QStringLiteral("report.pdf"))), QByteArray("older"));
        QCOMPARE(downloaded(), QStringList({ "report (1).pdf", "report.pdf" }));
        QVERIFY(transfers->pendingDownloads().isEmpty());
        QCOMPARE(progress.last().at(1).toFloat(), 0.0f);
        // The progress reaches 1 and is then set back to 0, so completion has to be looked for
        // among all reports and not in the last one.
        QVERIFY(std::any_of(progress.cbegin(), progress.cend(),
            [](const QList<QVariant>& args) { return args.at(1).toFloat() == 1.0f; }));
        QVERIFY(QFile::remove(path));
    }

    void aFailedDownloadWritesNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("toast");
        QTest::newRow("404") << 404 << FileTransferService::defaultMaxDownloadSize << false
                             << "Failed to download file %1";
        QTest::newRow("503") << 503 << FileTransferService::defaultMaxDownloadSize << false
                             << "Failed to download file %1";
        // The server answers 200 with a body of 3 MiB against a cap of 1 MiB, so it is the client
        // that must stop.
        QTest::newRow("over the cap") << 200 << qint64(1024 * 1024) << false << "Failed to download file %1";
        QTest::newRow("cancelled") << 200 << FileTransferService::defaultMaxDownloadSize << true
                                   << "File transfer aborted";
    }

    void aFailedDownloadWritesNothing()
    {
        QFETCH(int, status);
        QFETCH(qint64, cap);
        QFETCH(bool, cancel);
        QFETCH(QString, toast);
        const QStringList before = downloaded();
        PbxSimulator::FileOptions options;
        options.status = status;
        // A cancel comes with the first progress, which the client reports at most every 100 ms: the
        // body to cancel trickles in, 64 pieces 20 ms apart, so that it is still on its way then
        // however fast or slow the machine is.
        if (cancel) {
            options.trickleBytes = 32 * 1024;
            options.trickleIntervalMs = 20;
        }
        // For the cancel, 2 MiB in pieces of 32 KiB make the 64 pieces, about 1.3 seconds in all.
        // The other rows send 3 MiB at once.
        const QUrl url
            = f->sim->serveFile(pattern((cancel ? 2 : 3) * 1024 * 1024), QStringLiteral("big.bin"), options);
        assets()->setAsset(QStringLiteral("events/event-600"), url);
        transfers->setMaxDownloadSize(cap);
        auto toasts = f->registry.get<service::ToastService>();
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);
        QSignalSpy progress(transfers.data(), &FileTransferService::fileAssetTransferProgressChanged);
        QSignalSpy saved(transfers.data(), &FileTransferService::fileDownloaded);
        bool cancelled = false;
        QMetaObject::Connection canceller;
        if (cancel) {
            canceller = connect(transfers.data(), &FileTransferService::fileAssetTransferProgressChanged,
                this, [&](const QString& eventId, float done) {
                    // The bounds leave out the reports of 0 and 1 that mark the end of a transfer,
                    // and the flag stops further calls once a cancel has been accepted.
                    if (!cancelled && done > 0 && done < 1)
                        cancelled = transfers->cancelDownload(eventId);
                });
        }
        transfers->downloadAsset(QStringLiteral("events/event-600"), QStringLiteral("big.bin"), false);
        QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, 20000);
        QCOMPARE(warnings.first().at(1).toString(), toast.arg(url.fileName()));
        QTRY_VERIFY(transfers->pendingDownloads().isEmpty());
        QCOMPARE(progress.last().at(1).toFloat(), 0.0f);
        QCOMPARE(saved.size(), 0);
        QCOMPARE(downloaded(), before);
        // Shows that the cancel row was really stopped midway and did not fail for some other
        // reason.
        QCOMPARE(cancelled, cancel);
        // The slot refers to local variables of this call, while the service lives on into later
        // cases. In rows without a cancel the handle is empty and this does nothing.
        disconnect(canceller);
        transfers->setMaxDownloadSize(FileTransferService::defaultMaxDownloadSize);
    }

    void aRefusedAddressRequestEndsTheDownload()
    {
        auto toasts = f->registry.get<service::ToastService>();
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);
        QSignalSpy progress(transfers.data(), &FileTransferService::fileAssetTransferProgressChanged);
        // No address was set for event-999, so the simulator refuses the request and no HTTP
        // transfer begins.
        QTest::ignoreMessage(QtCriticalMsg, "getAssetRequest failed: not found");
        transfers->downloadAsset(QStringLiteral("events/event-999"), QStringLiteral("gone.txt"), false);
        QTRY_VERIFY(transfers->pendingDownloads().isEmpty());
        QCOMPARE(progress.last().at(1).toFloat(), 0.0f);
        QTRY_COMPARE(warnings.size(), 1);
        // The PBX's reason as a sentence.
        QCOMPARE(warnings.first().at(1).toString(), QStringLiteral("The PBX did not accept the request."));
    }

    // A voicemail is asked for by its box and id; the address the server gives goes to the player,
    // and an entry announced twice still asks once per press.
    void aVoicemailIsPlayedFromTheAddressOfItsBoxAndId()
    {
        qRegisterMetaType<data::AudioEntry*>();
        // Lives on the stack while the service works with its address, so both answers are awaited
        // before the function ends.
        data::VoicemailEntry voicemail(QStringLiteral("17"), nullptr);
        voicemail.setMailbox(QStringLiteral("200"));
        const QUrl url = f->sim->serveFile(QByteArray(4096, 'v'), QStringLiteral("17.wav"));
        assets()->setAsset(QStringLiteral("voicemail/200/17"), url);
        QSignalSpy played(transfers.data(), &FileTransferService::doPlayAudio);
        transfers->onNewAudioEntry(&voicemail);
        transfers->onNewAudioEntry(&voicemail);
        Q_EMIT voicemail.doPlay();
        QTRY_COMPARE(played.size(), 1);
        QCOMPARE(played.first().at(0).value<data::AudioEntry*>(), &voicemail);
        QCOMPARE(voicemail.fileUrl().path(), url.path());
        // The second press goes the same way: once it has played, the first had played once.
        Q_EMIT voicemail.doPlay();
        QTRY_COMPARE(played.size(), 2);
        // If the second announcement had connected the entry again, two presses would have left
        // four requests.
        QCOMPARE(assets()->requestedNames().count(QStringLiteral("voicemail/200/17")), 2);
    }

    void aMissingDownloadFolderWritesNothing()
    {
        auto settings = f->registry.get<service::SettingsStore>();
        // A folder named in the settings is not created when it is missing, in contrast to the
        // desktop's default folder in the next case.
        const QString missing = downloads.filePath(QStringLiteral("no-such-folder"));
        QVERIFY(settings->setString(
            QStringLiteral("client~downloadFolder"), QUrl::fromLocalFile(missing).toString()));
        assets()->setAsset(
            QStringLiteral("events/event-700"), f->sim->serveFile("x", QStringLiteral("x.txt")));
        auto toasts = f->registry.get<service::ToastService>();
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("does not exist"));
        transfers->downloadAsset(QStringLiteral("events/event-700"), QStringLiteral("x.txt"), false);
        QTRY_COMPARE(warnings.size(), 1);
        // The third argument identifies the kind of warning, independent of the wording shown.
        QCOMPARE(warnings.first().at(2).toString(), QStringLiteral("downloadFolderMissing"));
        QTRY_VERIFY(transfers->pendingDownloads().isEmpty());
        QVERIFY(settings->setString(
            QStringLiteral("client~downloadFolder"), QUrl::fromLocalFile(downloads.path()).toString()));
    }

    // A new user has no download folder of the client's own and maybe none on disk yet: the file
    // goes to the desktop's download folder, which the download makes.
    void aNewUsersDownloadLandsInTheDesktopsDownloadFolder_data()
    {
        QTest::addColumn<QByteArray>("userDirs");
        QTest::addColumn<QString>("folder");
        // The German folder name cannot come from a built-in default, so it shows that the file is
        // read and $HOME replaced.
        QTest::newRow("named in user-dirs.dirs") << QByteArray(
            "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOWNLOAD_DIR=\"$HOME/Herunterladen\"\n")
                                                 << "Herunterladen";
        QTest::newRow("no user-dirs.dirs") << QByteArray() << "Downloads";
    }

    void aNewUsersDownloadLandsInTheDesktopsDownloadFolder()
    {
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, folder);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // Also runs when a failed check returns early, so later cases get their environment and
        // folder back. It is declared after the temporary home and therefore runs before that is
        // deleted.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            // A null array means the variable was not set at all, which differs from set but
            // empty, so it is removed again.
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
            f->registry.get<service::SettingsStore>()->setString(
                QStringLiteral("client~downloadFolder"), QUrl::fromLocalFile(downloads.path()).toString());
        });
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        if (!userDirs.isEmpty()) {
            QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config")));
            QVERIFY(writeFile(home.filePath(QStringLiteral(".config/user-dirs.dirs")), userDirs));
        }
        // An empty text removes the setting: the state of a new user directory.
        QVERIFY(f->registry.get<service::SettingsStore>()->setString(
            QStringLiteral("client~downloadFolder"), QString()));

        assets()->setAsset(
            QStringLiteral("events/event-800"), f->sim->serveFile("minutes", QStringLiteral("minutes.txt")));
        QSignalSpy saved(transfers.data(), &FileTransferService::fileDownloaded);
        transfers->downloadAsset(QStringLiteral("events/event-800"), QStringLiteral("minutes.txt"), false);
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 20000);
        const QString target = QDir(home.path()).canonicalPath() + QLatin1Char('/') + folder;
        QCOMPARE(saved.first().at(0).toString(), target + QStringLiteral("/minutes.txt"));
        QCOMPARE(readFile(target + QStringLiteral("/minutes.txt")), QByteArray("minutes"));
    }

    void theTargetStaysInsideTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        // Names that would leave the folder are refused with an empty path rather than shortened:
        // ../a.txt does not become a.txt.
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("plain") << "a.txt"
                               << "a.txt";
        QTest::newRow("parent") << ".."
                                << "";
        QTest::newRow("dot") << "."
                             << "";
        QTest::newRow("climbing") << "../a.txt"
                                  << "";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "";
        QTest::newRow("dangling link is skipped") << "link.txt"
                                                  << "link (1).txt";
        // The sanitiser runs first here, and its result is an ordinary name that the target check
        // accepts.
        QTest::newRow("sanitised climbing") << util::FileUtil::sanitizeFileName("../../a.txt") << "__a.txt";
    }

    void theTargetStaysInsideTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        // The link points to a file that does not exist, and QFile::exists reports false for such
        // a link. The name must still count as taken, or a write would follow the link out of the
        // folder.
        QVERIFY(QFile::link(
            folder.filePath(QStringLiteral("elsewhere/x")), folder.filePath(QStringLiteral("link.txt"))));
        // A static function that needs neither server nor download, so each row just gets a fresh
        // folder.
        const QString target = FileTransferService::targetPath(folder.path(), name);
        QCOMPARE(
            target, expected.isEmpty() ? QString() : QDir(folder.path()).canonicalPath() + "/" + expected);
    }
};

QTEST_MAIN(TestFileTransfer)
#include "tst_filetransfer.moc"
