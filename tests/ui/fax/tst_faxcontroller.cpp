// The fax controller against the simulator on 127.0.0.232: a file goes up as a waiting fax job
// in a multipart form, the job is released with its number and title or withdrawn, and the fax
// server's refusals and silences end in their toasts. A failed upload leaves no job, nothing goes
// out without a job, and the fax number stays out of the log.
//
// The watched folder on the same client: PDFs (made with ps2pdf, written into the folder in
// pieces) are uploaded, released with the number and title read by Ghostscript, or handed to the
// drawer, and moved into "Sent" once; a document that cannot be moved is not offered again; one
// whose release or withdrawal fails stays in the folder, which is watched again; the watcher
// starts again after a reconnect and when the folder is chosen again.
#include "../../service/connection/ConnectionFixture.h"
#include "areas/AssetArea.h"
#include "areas/FaxArea.h"
#include "service/fax/FaxService.h"
#include "service/fax/GhostscriptWorker.h"
#include "service/fax/PrintFolderService.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/fax/FaxController.h"
#include "ui/fax/PDFWatcherController.h"
#include "ui/text/TextConverter.h"
#include "ui/toast/ToastController.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(pbxsim::FaxArea::Next)

using ClientMessage = qv::proto::message::ClientMessage;
using pbxsim::FaxArea;
using ui::FaxController;
using ui::PDFWatcherController;

namespace {

constexpr int hostNumber = 232;
const QString kNumber = QStringLiteral("0301234567");

QStringList s_log;

// The client's log lines; the simulator's own are not the client's log.
void recordLog(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (!QByteArray(context.category).startsWith("pbxsim"))
        s_log.append(message);
}

} // namespace

class TestFaxController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    FaxController* m_controller = nullptr;
    QTemporaryDir m_files;
    QList<QPair<QString, QString>> m_toasts; // kind, text

    FaxArea* fax() const { return f->sim->area<FaxArea>(); }

    QUrl makeFile(const QString& name, const QByteArray& content)
    {
        QFile file(m_files.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QUrl();
        return QUrl::fromLocalFile(file.fileName());
    }

    // Uploads a file for the number and returns the job id once the upload is complete.
    QString upload(const QUrl& url, const QString& number = kNumber)
    {
        QSignalSpy done(m_controller, &FaxController::newFaxJob);
        m_controller->doSendFaxFile(url, number);
        if (!done.wait(10000))
            return QString();
        return done.first().at(0).toString();
    }

    bool toasted(const QString& kind, const QString& text) const { return m_toasts.contains({ kind, text }); }

    PDFWatcherController* m_watcher = nullptr;
    QTemporaryDir m_folders;
    int m_folderCount = 0;

    // A new watched folder; its path.
    QString watchNewFolder()
    {
        const QString path = m_folders.filePath(QStringLiteral("watched-%1").arg(++m_folderCount));
        QDir().mkpath(path);
        QSignalSpy started(m_watcher, &PDFWatcherController::watcherStarted);
        m_watcher->setWatchedFolder(QUrl::fromLocalFile(path).toString());
        started.wait(5000);
        return path;
    }

    // A PDF with these lines written into the folder in pieces, as a printer would; its content.
    QByteArray print(const QString& folder, const QString& name, const QStringList& lines)
    {
        const QString ps = m_folders.filePath(name + QStringLiteral(".ps"));
        QByteArray source = "%!PS\n/Helvetica findfont 12 scalefont setfont\n";
        int y = 750;
        for (const QString& line : lines)
            source += "50 " + QByteArray::number(y -= 20) + " moveto (" + line.toLatin1() + ") show\n";
        source += "showpage\n";
        QFile psFile(ps);
        if (!psFile.open(QIODevice::WriteOnly) || psFile.write(source) != source.size())
            return {};
        psFile.close();
        const QString made = m_folders.filePath(name + QStringLiteral(".made"));
        if (QProcess::execute(QStringLiteral("ps2pdf"), { ps, made }) != 0)
            return {};
        QFile madeFile(made);
        if (!madeFile.open(QIODevice::ReadOnly))
            return {};
        const QByteArray content = madeFile.readAll();
        QFile target(QDir(folder).filePath(name));
        if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return {};
        for (qsizetype at = 0; at < content.size(); at += 1024) {
            target.write(content.mid(at, 1024));
            QTest::qWait(20);
        }
        return content;
    }

    // The jobs whose uploaded document is this content.
    int uploadsOf(const QByteArray& content) const
    {
        int count = 0;
        for (const FaxArea::Job& job : fax()->jobs())
            count += job.document == content ? 1 : 0;
        return count;
    }

    // Waits for the release of the job whose document is this content; the release.
    FaxArea::Release waitForRelease(const QByteArray& content)
    {
        FaxArea::Release found;
        const bool released = QTest::qWaitFor(
            [&] {
                for (const FaxArea::Release& release : fax()->releases()) {
                    if (fax()->job(release.id).document == content) {
                        found = release;
                        return true;
                    }
                }
                return false;
            },
            20000);
        if (!released)
            qWarning() << "No release of the document";
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<ConnectionFixture>(hostNumber);
        QVERIFY(f->startSimulator());
        qv::proto::api::CreateSessionResponse session = ConnectionFixture::deskSession({ "dial" });
        session.mutable_user_info()->mutable_faxdevice()->set_extension("190");
        f->sim->setSessionResponse(session);
        f->start();
        auto* toastController = new ui::ToastController;
        f->registry.add(toastController);
        toastController->setRegistry(&f->registry);
        toastController->initController();
        // The release's title goes through the text converter (which needs no set-up for that).
        f->registry.add(new ui::TextConverter);
        auto* faxService = new service::FaxService;
        f->registry.add(faxService);
        faxService->setRegistry(&f->registry);
        faxService->init();
        m_controller = new FaxController;
        f->registry.add(m_controller);
        m_controller->setRegistry(&f->registry);
        m_controller->initController();
        auto* folder = new service::PrintFolderService;
        f->registry.add(folder);
        folder->setRegistry(&f->registry);
        folder->init();
        m_watcher = new PDFWatcherController;
        f->registry.add(m_watcher);
        m_watcher->setRegistry(&f->registry);
        m_watcher->initController();
        m_watcher->setTimings(150, 50, 20000);
        auto toasts = f->registry.get<service::ToastService>();
        connect(toasts.data(), &service::ToastService::warning, this,
            [this](const QLoggingCategory&, const QString& text) {
                m_toasts.append({ "warning", text });
            });
        connect(toasts.data(), &service::ToastService::error, this,
            [this](const QLoggingCategory&, const QString& text) {
                m_toasts.append({ "error", text });
            });
        connect(toasts.data(), &service::ToastService::success, this,
            [this](const QLoggingCategory&, const QString& text) {
                m_toasts.append({ "success", text });
            });
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        QVERIFY(f->goOnline());
    }

    void cleanupTestCase() { f.reset(); }

    void init()
    {
        m_toasts.clear();
        fax()->clearRecord();
        f->sim->clearRecord();
        m_controller->resetCurrentFaxJob();
    }

    // The file goes up as the one part of a form with a quoted boundary; the drawer opens with the
    // number chosen before; the release carries job, number and the title made one plain line;
    // the fax number shows in the log only masked.
    void sentFaxIsRecorded()
    {
        const QByteArray document = "%PDF-1.4\n" + QByteArray(70000, 'x') + "\n%%EOF\n";
        QSignalSpy opened(m_controller, &FaxController::openFaxDialog);
        s_log.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordLog);
        const QString id = upload(makeFile(QStringLiteral("report.pdf"), document));
        QVERIFY(!id.isEmpty());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(m_controller->currentFaxJobId(), id);
        QCOMPARE(m_controller->currentFaxJobName(), QStringLiteral("fax_report.pdf"));
        QCOMPARE(m_controller->currentFaxJobNumber(), kNumber);
        const FaxArea::Job job = fax()->job(id);
        QCOMPARE(job.document, document);
        QCOMPARE(job.disposition, QByteArray(R"(form-data; name="file"; filename="file")"));
        QVERIFY2(job.contentType.contains("boundary=\""), job.contentType.constData());

        m_controller->setCurrentFaxJobName(QStringLiteral("Quarterly\n**report**"));
        QSignalSpy sent(m_controller, &FaxController::faxSent);
        QSignalSpy done(m_controller, &FaxController::sendFaxDone);
        m_controller->doSendFax();
        QVERIFY(sent.wait(10000));
        qInstallMessageHandler(previous);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().at(0).toString(), id);
        QCOMPARE(fax()->releases().size(), 1);
        const FaxArea::Release release = fax()->releases().first();
        QCOMPARE(release.id, id);
        QCOMPARE(release.fax, kNumber);
        QCOMPARE(release.tag, QStringLiteral("Quarterly report"));
        QCOMPARE(release.prefix, QStringLiteral("auto"));
        QVERIFY(toasted("success", "Successfully sent fax"));
        // The job has gone out: nothing is left to send.
        QVERIFY(m_controller->currentFaxJobId().isEmpty());
        QVERIFY(m_controller->currentFaxJobNumber().isEmpty());
        QVERIFY(!s_log.filter(QStringLiteral("********67")).isEmpty());
        QCOMPARE(s_log.filter(kNumber), QStringList());
    }

    // A refused or unanswered release ends once, with its toast, and leaves the job reset.
    void releaseOutcomes_data()
    {
        QTest::addColumn<FaxArea::Next>("next");
        QTest::newRow("refused") << FaxArea::Next::Refuse;
        QTest::newRow("unanswered") << FaxArea::Next::Silent;
    }

    void releaseOutcomes()
    {
        QFETCH(FaxArea::Next, next);
        const QString id = upload(makeFile(QStringLiteral("a.pdf"), "%PDF-1.4 a"));
        QVERIFY(!id.isEmpty());
        fax()->setNextRelease(next);
        QSignalSpy done(m_controller, &FaxController::sendFaxDone);
        QSignalSpy sent(m_controller, &FaxController::faxSent);
        m_controller->doSendFax();
        QVERIFY(done.wait(10000));
        QVERIFY(f->roundTrip());
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().at(0).toString(), id);
        QCOMPARE(sent.count(), 0);
        QVERIFY(toasted("warning", "Something went wrong with sending fax"));
        QVERIFY(!toasted("success", "Successfully sent fax"));
        QVERIFY(m_controller->currentFaxJobId().isEmpty());
    }

    // A failed upload leaves no current job and forgets its number; a release without a job or
    // without a number goes nowhere.
    void failedUploadLeavesNoJob()
    {
        f->sim->enqueueUploadStatus(500);
        QSignalSpy failed(m_controller, &FaxController::sendingFileFailed);
        QSignalSpy opened(m_controller, &FaxController::openFaxDialog);
        m_controller->doSendFaxFile(makeFile(QStringLiteral("b.pdf"), "%PDF-1.4 b"), kNumber);
        QVERIFY(failed.wait(10000));
        QVERIFY(!failed.first().at(0).toString().isEmpty());
        QCOMPARE(opened.count(), 0);
        QVERIFY(m_controller->currentFaxJobId().isEmpty());
        QVERIFY(m_controller->currentFaxJobNumber().isEmpty());

        m_controller->doSendFax();
        QVERIFY(toasted("warning", "There is no fax to send"));
        // A job without a number is not released either.
        const QString id = upload(makeFile(QStringLiteral("c.pdf"), "%PDF-1.4 c"), QString());
        QVERIFY(!id.isEmpty());
        m_controller->doSendFax();
        QVERIFY(toasted("warning", "Enter a fax number to send the fax"));
        QVERIFY(f->roundTrip());
        QCOMPARE(f->received(ClientMessage::kNewJobInfo).size(), 0);
    }

    // The fax server refuses to make the job: the reason shows as a sentence (the PBX's words as they
    // are, a bare code never), the failure names no job.
    void refusedAsset_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("words") << QStringLiteral("fax quota used up") << QStringLiteral("fax quota used up");
        QTest::newRow("a code") << QStringLiteral("FAILURE_UNKNOWN")
                                << QStringLiteral("The PBX could not carry out the request.");
    }

    void refusedAsset()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        f->sim->area<pbxsim::AssetArea>()->failNext(message);
        QSignalSpy failed(m_controller, &FaxController::sendingFileFailed);
        QSignalSpy jobs(m_controller, &FaxController::newFaxJob);
        bool called = false;
        m_controller->doSendFaxFileWithCallback(makeFile(QStringLiteral("d.pdf"), "%PDF-1.4 d"), kNumber,
            true, [&called](const QString&) { called = true; });
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first().at(0).toString(), QString());
        QVERIFY(!called);
        QCOMPARE(jobs.count(), 0);
        QVERIFY(toasted("warning", "Failed to prepare to send fax file. Server reported error: " + shown));
    }

    // 10 MiB go up; one byte more is refused before anything is asked of the server.
    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("exactly 10 MiB") << qint64(10 * 1024 * 1024) << true;
        QTest::newRow("one byte more") << qint64(10 * 1024 * 1024 + 1) << false;
    }

    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        const QUrl url = makeFile(QStringLiteral("big.pdf"), QByteArray(size, 'p'));
        QSignalSpy jobs(m_controller, &FaxController::newFaxJob);
        m_controller->doSendFaxFile(url, kNumber);
        if (accepted) {
            QVERIFY(jobs.wait(30000));
            QCOMPARE(fax()->job(jobs.first().at(0).toString()).document.size(), size);
        } else {
            QVERIFY(toasted("warning", "File size too big, only max 10 MB allowed"));
            QVERIFY(f->roundTrip());
            QCOMPARE(f->received(ClientMessage::kCreateAssetRequest).size(), 0);
        }
    }

    // A withdrawal is reported once the fax server confirmed it; a refused one is reported as
    // such and the job stays current.
    void withdrawal_data()
    {
        QTest::addColumn<FaxArea::Next>("next");
        QTest::addColumn<bool>("withdrawn");
        QTest::newRow("confirmed") << FaxArea::Next::Answer << true;
        QTest::newRow("refused") << FaxArea::Next::Refuse << false;
    }

    void withdrawal()
    {
        QFETCH(FaxArea::Next, next);
        QFETCH(bool, withdrawn);
        const QString id = upload(makeFile(QStringLiteral("e.pdf"), "%PDF-1.4 e"));
        QVERIFY(!id.isEmpty());
        fax()->setNextCancel(next);
        QSignalSpy cancelled(m_controller, &FaxController::faxJobCancelled);
        QSignalSpy refused(m_controller, &FaxController::faxJobCancelFailed);
        m_controller->doCancelFaxJob(id);
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.count() + refused.count(), 1, 10000);
        QCOMPARE(fax()->cancellations(), QStringList { id });
        QCOMPARE(cancelled.count(), withdrawn ? 1 : 0);
        QCOMPARE(m_controller->currentFaxJobId(), withdrawn ? QString() : id);
        QCOMPARE(toasted("warning", "The fax job could not be cancelled"), !withdrawn);
    }

    // A printed document with a number and a title sends itself after its countdown: its own job
    // with its own number and title, whatever the drawer shows; it moves into "Sent" once, and the
    // next document is taken after it.
    void taggedDocumentSendsItself_data()
    {
        QTest::addColumn<int>("countdown");
        QTest::addColumn<QString>("name");
        QTest::newRow("after a countdown") << 2 << "invoice.pdf";
        QTest::newRow("at once") << 0 << "Scan.PDF";
    }

    void taggedDocumentSendsItself()
    {
        QFETCH(int, countdown);
        QFETCH(QString, name);
        QString gs;
        QVERIFY(service::fax::GhostscriptWorker::ghostscriptIsInstalled(gs));
        m_watcher->setGhostscriptPath(gs);
        m_watcher->setAutoSendEnabled(true);
        m_watcher->setAutoSendTimeout(countdown);
        const QString folder = watchNewFolder();
        QSignalSpy shown(m_watcher, &PDFWatcherController::newPdfFaxJob);
        const QByteArray content = print(folder, name, { "@@+FAX:0301234567@@", "@@+TAG:Invoice 4711@@" });
        QVERIFY(!content.isEmpty());
        // The drawer shows another job meanwhile.
        QTRY_COMPARE_WITH_TIMEOUT(uploadsOf(content), 1, 20000);
        m_controller->setCurrentFaxJobName(QStringLiteral("something else"));
        m_controller->setCurrentFaxJobNumber(QStringLiteral("999"));
        const FaxArea::Release release = waitForRelease(content);
        QCOMPARE(release.fax, QStringLiteral("0301234567"));
        QCOMPARE(release.tag, QStringLiteral("Invoice 4711"));
        QCOMPARE(shown.count(), countdown == 0 ? 0 : 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(folder).filePath(QStringLiteral("Sent/") + name)), 10000);
        QVERIFY(!QFile::exists(QDir(folder).filePath(name)));

        // The next document is taken; the first one went out once.
        const QByteArray next = print(folder, QStringLiteral("next.pdf"), { "@@+FAX:0301234567@@" });
        QCOMPARE(waitForRelease(next).fax, QStringLiteral("0301234567"));
        QCOMPARE(uploadsOf(content), 1);
        int releases = 0;
        for (const FaxArea::Release& each : fax()->releases())
            releases += each.id == release.id ? 1 : 0;
        QCOMPARE(releases, 1);
        m_watcher->setAutoSendEnabled(false);
    }

    // A document without a number goes to the drawer; sent from there it moves into "Sent". A
    // withdrawal the fax server refuses leaves it in the folder, and the job stays.
    void documentForTheDrawer()
    {
        const QString folder = watchNewFolder();
        QSignalSpy opened(m_controller, &FaxController::openFaxDialog);
        // The dialog may open while the document is still being written, so count rather than wait.
        const QByteArray first = print(folder, QStringLiteral("letter.pdf"), { "Dear customer" });
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 20000);
        const QString id = m_controller->currentFaxJobId();
        QCOMPARE(fax()->job(id).document, first);
        m_controller->setCurrentFaxJobNumber(kNumber);
        m_controller->doSendFax();
        QCOMPARE(waitForRelease(first).fax, kNumber);
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(QDir(folder).filePath(QStringLiteral("Sent/letter.pdf"))), 10000);

        const QByteArray second = print(folder, QStringLiteral("memo.pdf"), { "Memo" });
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 2, 20000);
        const QString secondId = m_controller->currentFaxJobId();
        QCOMPARE(fax()->job(secondId).document, second);
        fax()->setNextCancel(FaxArea::Next::Refuse);
        QSignalSpy refused(m_controller, &FaxController::faxJobCancelFailed);
        m_controller->doCancelFaxJob(secondId);
        QVERIFY(refused.wait(10000));
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("memo.pdf"))));
        QVERIFY(m_watcher->jobs().contains(secondId));
        // Withdrawn after all, it moves.
        m_controller->doCancelFaxJob(secondId);
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(QDir(folder).filePath(QStringLiteral("Sent/memo.pdf"))), 10000);
    }

    // A withdrawal that the fax server refuses or leaves unanswered: the job stays and its
    // document with it, and the folder is watched again: the next document printed is taken, the
    // first one is not taken a second time. Withdrawn after all, it moves.
    void folderWatchedAfterFailedWithdrawal_data()
    {
        QTest::addColumn<FaxArea::Next>("next");
        QTest::newRow("refused") << FaxArea::Next::Refuse;
        QTest::newRow("unanswered") << FaxArea::Next::Silent;
    }

    void folderWatchedAfterFailedWithdrawal()
    {
        QFETCH(FaxArea::Next, next);
        m_watcher->setAutoSendEnabled(false);
        const QString folder = watchNewFolder();
        QSignalSpy opened(m_controller, &FaxController::openFaxDialog);
        const QByteArray first = print(folder, QStringLiteral("withdrawn.pdf"), { "Withdrawn" });
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 20000);
        const QString firstId = m_controller->currentFaxJobId();
        QCOMPARE(fax()->job(firstId).document, first);
        fax()->setNextCancel(next);
        QSignalSpy refused(m_controller, &FaxController::faxJobCancelFailed);
        m_controller->doCancelFaxJob(firstId);
        QVERIFY(refused.wait(10000));
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("withdrawn.pdf"))));

        const QByteArray second = print(folder, QStringLiteral("later.pdf"), { "Later" });
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 2, 20000);
        QCOMPARE(fax()->job(m_controller->currentFaxJobId()).document, second);
        QCOMPARE(uploadsOf(first), 1);
        QVERIFY(m_watcher->jobs().contains(firstId));

        m_controller->doCancelFaxJob(firstId);
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(QDir(folder).filePath(QStringLiteral("Sent/withdrawn.pdf"))), 10000);
        m_controller->doCancelFaxJob(m_controller->currentFaxJobId());
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(QDir(folder).filePath(QStringLiteral("Sent/later.pdf"))), 10000);
    }

    // A release that the fax server refuses or leaves unanswered is not sent: the document stays
    // in the folder, the user is told, and the drawer offers the job again with the number and
    // title it went out with; sent again from there, it moves into "Sent".
    void failedReleaseStaysInTheFolder_data()
    {
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<FaxArea::Next>("next");
        QTest::newRow("sent by itself, refused") << true << FaxArea::Next::Refuse;
        QTest::newRow("sent by itself, unanswered") << true << FaxArea::Next::Silent;
        QTest::newRow("sent from the drawer, refused") << false << FaxArea::Next::Refuse;
    }

    void failedReleaseStaysInTheFolder()
    {
        QFETCH(bool, tagged);
        QFETCH(FaxArea::Next, next);
        QString gs;
        QVERIFY(service::fax::GhostscriptWorker::ghostscriptIsInstalled(gs));
        m_watcher->setGhostscriptPath(gs);
        m_watcher->setAutoSendEnabled(tagged);
        m_watcher->setAutoSendTimeout(0);
        const QString folder = watchNewFolder();
        const QString name = QStringLiteral("refused.pdf");
        QSignalSpy opened(m_controller, &FaxController::openFaxDialog);
        QSignalSpy done(m_controller, &FaxController::sendFaxDone);
        fax()->setNextRelease(next);
        const QByteArray content = print(folder, name,
            tagged ? QStringList { "@@+FAX:0301234567@@", "@@+TAG:Invoice 4711@@" }
                   : QStringList { "Letter" });
        QVERIFY(!content.isEmpty());
        if (!tagged) {
            QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 20000);
            m_controller->setCurrentFaxJobName(QStringLiteral("Invoice 4711"));
            m_controller->setCurrentFaxJobNumber(QStringLiteral("0301234567"));
            m_controller->doSendFax();
        }
        const FaxArea::Release release = waitForRelease(content);
        QVERIFY(done.count() > 0 || done.wait(10000));
        QVERIFY(f->roundTrip());
        QVERIFY(QFile::exists(QDir(folder).filePath(name)));
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("Sent/") + name)));
        QVERIFY(toasted("warning",
            "The fax was not sent. refused.pdf stays in the watched folder: send it again or cancel it in "
            "the fax "
            "drawer."));
        QCOMPARE(opened.count(), tagged ? 1 : 2);
        QCOMPARE(m_controller->currentFaxJobId(), release.id);
        QCOMPARE(m_controller->currentFaxJobNumber(), QStringLiteral("0301234567"));
        QCOMPARE(m_controller->currentFaxJobName(), QStringLiteral("Invoice 4711"));

        QSignalSpy sent(m_controller, &FaxController::faxSent);
        m_controller->doSendFax();
        QVERIFY(sent.wait(10000));
        QCOMPARE(fax()->releases().last().id, release.id);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(folder).filePath(QStringLiteral("Sent/") + name)), 10000);
        QCOMPARE(uploadsOf(content), 1);
        m_watcher->setAutoSendEnabled(false);
    }

    // "Sent" cannot be made: the document stays and is not offered again; the next one is taken.
    void unmovableDocumentOnce()
    {
        QString gs;
        QVERIFY(service::fax::GhostscriptWorker::ghostscriptIsInstalled(gs));
        m_watcher->setGhostscriptPath(gs);
        m_watcher->setAutoSendEnabled(true);
        m_watcher->setAutoSendTimeout(0);
        const QString folder = watchNewFolder();
        QFile blocker(QDir(folder).filePath(QStringLiteral("Sent")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray first = print(folder, QStringLiteral("stuck.pdf"), { "@@+FAX:111@@" });
        waitForRelease(first);
        QTRY_VERIFY_WITH_TIMEOUT(
            toasted(
                "error", "Can't create Send directory. Please check permissions or select another folder"),
            10000);
        const QByteArray second = print(folder, QStringLiteral("later.pdf"), { "@@+FAX:222@@" });
        QCOMPARE(waitForRelease(second).fax, QStringLiteral("222"));
        QCOMPARE(uploadsOf(first), 1);
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("stuck.pdf"))));
        m_watcher->setAutoSendEnabled(false);
    }

    // The watcher starts again after a reconnect, and when the same folder is chosen again.
    void watchingStartsAgain()
    {
        m_watcher->setAutoSendEnabled(false);
        const QString folder = watchNewFolder();
        QSignalSpy started(m_watcher, &PDFWatcherController::watcherStarted);
        m_watcher->setWatchedFolder(QUrl::fromLocalFile(folder).toString());
        QVERIFY(started.wait(5000));

        f->sim->closeConnections(QWebSocketProtocol::CloseCodeAbnormalDisconnection);
        QTRY_VERIFY_WITH_TIMEOUT(f->state() != QLatin1String("FastForward"), 10000);
        QVERIFY(f->goOnline());
        QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 2, 10000);
        QSignalSpy opened(m_controller, &FaxController::openFaxDialog);
        const QByteArray content = print(folder, QStringLiteral("after-reconnect.pdf"), { "Hello" });
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 20000);
        QCOMPARE(fax()->job(m_controller->currentFaxJobId()).document, content);
    }

    // The fax drawer over the uploaded job: the number chosen before, keyed on with the dial pad;
    // "Send the fax" releases the job with the number shown and asks the drawer to close; it is
    // disabled while the number is empty.
    void drawerSendsTheJob()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui::ViewSingletons::publish(&engine, QStringLiteral("CurrentAccount"), f->account());
        ui::ViewSingletons::publish(&engine, QStringLiteral("FaxController"), m_controller);
        engine.rootContext()->setContextProperty(QStringLiteral("account"), f->account());
        engine.rootContext()->setContextProperty(QStringLiteral("FaxController"), m_controller);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/app/call/SendFaxView.qml")));
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        const auto child
            = [&view](const char* name) { return view->findChild<QObject*>(QLatin1String(name)); };
        QCOMPARE(child("sendFax")->property("enabled").toBool(), false);

        const QString id
            = upload(makeFile(QStringLiteral("drawer.pdf"), "%PDF-1.4 drawer"), QStringLiteral("040"));
        QVERIFY(!id.isEmpty());
        QCOMPARE(child("faxNumber")->property("text").toString(), QStringLiteral("040"));
        QCOMPARE(child("faxJobTitle")->property("text").toString(), QStringLiteral("fax_drawer.pdf"));
        QCOMPARE(child("sendFax")->property("enabled").toBool(), true);
        // Keyed on: the dial pad's "7".
        QQuickItem* pad = qobject_cast<QQuickItem*>(child("faxDialPad"));
        QVERIFY(pad);
        QQuickItem* seven = nullptr;
        for (QQuickItem* key : pad->childItems()) {
            if (key->property("text").toString() == QLatin1String("7"))
                seven = key;
        }
        QVERIFY(seven);
        QVERIFY(QMetaObject::invokeMethod(seven, "clicked"));
        QCOMPARE(m_controller->currentFaxJobNumber(), QStringLiteral("0407"));

        QSignalSpy close(view.get(), SIGNAL(closeRequested()));
        QSignalSpy sent(m_controller, &FaxController::faxSent);
        QVERIFY(QMetaObject::invokeMethod(child("sendFax"), "clicked"));
        QCOMPARE(close.count(), 1);
        QVERIFY(sent.wait(10000));
        QCOMPARE(fax()->releases().last().id, id);
        QCOMPARE(fax()->releases().last().fax, QStringLiteral("0407"));
        // The job has gone: the drawer has nothing left to send.
        QCOMPARE(child("sendFax")->property("enabled").toBool(), false);
    }

    void uploadPercent_data()
    {
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<uint>("percent");
        QTest::newRow("1 of 3") << qint64(1) << qint64(3) << 33u;
        QTest::newRow("2 of 3") << qint64(2) << qint64(3) << 67u;
        QTest::newRow("half rounds up") << qint64(1) << qint64(200) << 1u;
        QTest::newRow("no total") << qint64(5) << qint64(0) << 0u;
    }

    void uploadPercent()
    {
        QFETCH(qint64, sent);
        QFETCH(qint64, total);
        QFETCH(uint, percent);
        QCOMPARE(FaxController::progressPercent(sent, total), percent);
    }
};

QTEST_MAIN(TestFaxController)
#include "tst_faxcontroller.moc"
