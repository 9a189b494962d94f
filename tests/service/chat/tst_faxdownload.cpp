// The document of a received fax against the simulator on 127.0.0.210: the history's selected
// entry asks for it under its call chain, the file lands in the download folder and is opened;
// a request that fails in any way shows one toast and writes nothing.
#include "../journal/JournalEvents.h"
#include "areas/AssetArea.h"
#include "data/journal/JournalEntry.h"
#include "service/chat/FileTransferService.h"
#include "service/journal/JournalService.h"
#include "service/store/JournalStore.h"
#include "support/ServiceStack.h"
#include "ui/journal/JournalController.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using data::Account;
using pbxsim::AssetArea;
using service::FileTransferService;

namespace {

constexpr int hostNumber = 210;
const QString kAccount = QStringLiteral("users/user-7");
const QByteArray kDocument = QByteArrayLiteral("%PDF-1.4\n% a received fax\n%%EOF\n");

qv::proto::event::Event receivedFax(const QString& record)
{
    qv::proto::event::Event event = journaltest::journalCall(
        QStringLiteral("trunks/trunk-1"), kAccount + QStringLiteral("/faxdevices/faxdevice-1"), record);
    journaltest::entryOf(event)->set_via(qv::proto::call::VIA_FAX);
    return event;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFaxDownload : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceStack> f;
    QSharedPointer<FileTransferService> transfers;
    service::JournalService* journal = nullptr;
    ui::JournalController* controller = nullptr;
    QTemporaryDir downloads;
    QString faxEntry;
    QString faxWithoutChain;

    AssetArea* assets() const { return f->sim->area<AssetArea>(); }

    QStringList downloaded() const
    {
        return QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Opens the entry in the history and waits until opening it has marked it read (which reads
    // it again from the store): the fax request then goes out from the object the view shows.
    data::JournalEntryPtr open(const QString& name)
    {
        controller->selectEntry(name);
        if (!QTest::qWaitFor(
                [this] { return controller->selectedEntry() && controller->selectedEntry()->handled() > 0; }))
            return {};
        return controller->selectedEntry();
    }

private Q_SLOTS:
    void initTestCase()
    {
        journal = new service::JournalService;
        f = std::make_unique<ServiceStack>(hostNumber,
            ServiceStack::Services { { new service::store::JournalStore, 100 }, { journal, 99 },
                { new FileTransferService, 100 } });
        transfers = f->registry.get<FileTransferService>();
        // The controller without the views' engine: set up by hand once the services run.
        controller = new ui::JournalController(&f->registry);
        controller->setRegistry(&f->registry);
        QVERIFY(f->startSignedOut(kAccount, [this] { controller->initController(); }));
        QVERIFY(f->registry.get<service::SettingsStore>()->setString(
            QStringLiteral("client~downloadFolder"), QUrl::fromLocalFile(downloads.path()).toString()));
        QVERIFY(f->signIn());
        auto store = f->registry.get<service::store::JournalStore>();
        f->sim->pushEvent(receivedFax(QStringLiteral("pcrs/fax-3/1")));
        faxEntry = f->sim->lastEventName();
        f->sim->pushEvent(receivedFax(QString()));
        faxWithoutChain = f->sim->lastEventName();
        QTRY_VERIFY(store->findJournalEntryByName(faxWithoutChain));
        QVERIFY(store->findJournalEntryByName(faxEntry)->isFax());
    }

    void cleanupTestCase()
    {
        delete controller;
        transfers.reset();
        f.reset();
    }

    void aReceivedFaxIsSavedAndOpened()
    {
        assets()->setAsset(QStringLiteral("faxserver/received/fax-3.pdf"),
            f->sim->serveFile(kDocument, QStringLiteral("fax-3.pdf"), "application/pdf"));
        assets()->clearRecord();
        QSignalSpy opened(transfers.data(), &FileTransferService::openFile);
        QSignalSpy saved(transfers.data(), &FileTransferService::fileDownloaded);
        // Selected twice: still one request per press.
        QVERIFY(open(faxEntry));
        const data::JournalEntryPtr entry = open(faxEntry);
        QVERIFY(entry);
        Q_EMIT entry->doDownloadFax();
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
        QCOMPARE(assets()->requestedNames(), QStringList { "faxserver/received/fax-3.pdf" });
        const QString path = opened.first().at(0).toString();
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(downloads.path()).canonicalPath());
        QVERIFY(path.endsWith(QLatin1String(".pdf")));
        QCOMPARE(readFile(path), kDocument);
        // A fax belongs to no chat message.
        QVERIFY(opened.first().at(1).toString().isEmpty());
        // A second press goes the same way: once its document is open, the first press had
        // opened one document and saved none.
        Q_EMIT entry->doDownloadFax();
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, 10000);
        QCOMPARE(assets()->requestedNames(), QStringList(2, "faxserver/received/fax-3.pdf"));
        QCOMPARE(saved.size(), 0);
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::remove(opened.last().at(0).toString()));
    }

    void noRequestWithoutACallChainOrAHistoryRow_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("no call chain") << true;
        QTest::newRow("not in the history") << false;
    }

    void noRequestWithoutACallChainOrAHistoryRow()
    {
        QFETCH(bool, stored);
        assets()->clearRecord();
        data::JournalEntryPtr entry;
        if (stored) {
            entry = open(faxWithoutChain);
        } else {
            // The row behind a selected entry is gone: the request finds nothing to fetch.
            entry = data::JournalEntry::newShared();
            entry->setName(QStringLiteral("events/event-9999"));
            entry->setRecord(QStringLiteral("pcrs/fax-9/1"));
            entry->initEntry();
            Q_EMIT journal->selectedEntryChanged(entry);
        }
        QVERIFY(entry);
        QSignalSpy opened(transfers.data(), &FileTransferService::openFile);
        Q_EMIT entry->doDownloadFax();
        // The fax with its chain, pressed next, asks through the same service: once its document
        // is open, the press before had asked for nothing and written nothing.
        const data::JournalEntryPtr marker = open(faxEntry);
        QVERIFY(marker);
        Q_EMIT marker->doDownloadFax();
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
        QCOMPARE(assets()->requestedNames(), QStringList { "faxserver/received/fax-3.pdf" });
        const QString path = opened.first().at(0).toString();
        QCOMPARE(downloaded(), QStringList { QFileInfo(path).fileName() });
        QVERIFY(QFile::remove(path));
    }

    // Refused by the server, not answered in time, or not sent at all: the same toast. The
    // offline row stops the simulator and so comes last.
    void aFailedRequestShowsOneToastAndWritesNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("refused") << "refused";
        QTest::newRow("unanswered") << "unanswered";
        QTest::newRow("offline") << "offline";
    }

    void aFailedRequestShowsOneToastAndWritesNothing()
    {
        QFETCH(QString, failure);
        const data::JournalEntryPtr entry = open(faxEntry);
        QVERIFY(entry);
        if (failure == QLatin1String("refused")) {
            assets()->failNext(QStringLiteral("no such fax"));
            QTest::ignoreMessage(QtWarningMsg, "Received an unhandled failure: no such fax");
        } else if (failure == QLatin1String("unanswered")) {
            f->sim->setNoReply(qv::proto::message::ClientMessage::kGetAssetRequest);
        } else {
            f->sim->stop();
            // Requests go out from the handshake up to the replication states only.
            QTRY_VERIFY_WITH_TIMEOUT(f->connectionState() < Account::ConnectionHandShake
                    || f->connectionState() > Account::ConnectionNoEventReplication,
                10000);
        }
        auto toasts = f->registry.get<service::ToastService>();
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);
        QSignalSpy opened(transfers.data(), &FileTransferService::openFile);
        Q_EMIT entry->doDownloadFax();
        QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, 10000);
        QCOMPARE(warnings.first().at(1).toString(), QStringLiteral("You're offline, download failed."));
        QCOMPARE(warnings.first().at(2).toString(), QStringLiteral("sendGetAssetRequestFailed"));
        QCOMPARE(warnings.first().at(3).toInt(), 5000);
        QCOMPARE(opened.size(), 0);
        QVERIFY(downloaded().isEmpty());
        // A second press takes the same way: once it has ended (the refusal was for one request
        // only, so it opens the document; the others fail again), the first had left one toast.
        Q_EMIT entry->doDownloadFax();
        if (failure == QLatin1String("refused")) {
            QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
            QCOMPARE(warnings.size(), 1);
            QVERIFY(QFile::remove(opened.first().at(0).toString()));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 2, 10000);
            QCOMPARE(opened.size(), 0);
        }
        QVERIFY(downloaded().isEmpty());
        if (f->sim->isRunning())
            f->sim->resetScript(qv::proto::message::ClientMessage::kGetAssetRequest);
    }
};

QTEST_GUILESS_MAIN(TestFaxDownload)
#include "tst_faxdownload.moc"
