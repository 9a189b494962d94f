/*
 * Takes PDF files one at a time from the watched folder to a fax job and on into "Sent". A watcher
 * on its own thread finds a document and is stopped for it; the document goes through Ghostscript
 * when auto sending is on and leaves as documentReady. The answer comes back through addJob or
 * uploadRefused, then jobInfoRequested and jobEnded or one of the failure calls. These end in
 * restartWatcher, so m_jobs and m_handled have to be up to date before it: startWatcher builds the
 * new watcher's ignore list from both.
 */
#include "service/fax/PrintFolderService.h"

#include "data/account/Account.h"
#include "data/toast/Toast.h"
#include "service/fax/GhostscriptWorker.h"
#include "service/fax/PDFWatcher.h"
#include "service/fax/TestFaxDocument.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "util/SharedPointerParent.h"
#include "util/file/FileUtil.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QUrl>

namespace service {

namespace {

Q_LOGGING_CATEGORY(lcPrintFolder, "service.PrintFolderService")
Q_LOGGING_CATEGORY(lcPdfToFaxStats, "_stats.pdftofax")

const QString kDelimiter = QStringLiteral("@@");
constexpr QLatin1String kFolderOption("faxFolder");

} // namespace

PrintFolderService::PrintFolderService(QObject* parent)
    : AbstractService(parent)
    , m_settleMs(fax::PDFWatcher::defaultSettleMs)
    , m_ghostscriptLimitMs(fax::GhostscriptWorker::defaultTimeLimitMs)
{
    qRegisterMetaType<fax::PDFFaxJobPtr>();
    m_watcherThread.setObjectName(QStringLiteral("PDFWatcher"));
    // A restart asked for while a watcher was still stopping runs once its thread has ended.
    connect(&m_watcherThread, &QThread::finished, this, [this] {
        // Set by restartWatcher and cleared by onDisconnected, so a thread that ends after a
        // disconnection starts nothing.
        if (!m_restartPending)
            return;
        m_restartPending = false;
        startWatcher();
    });
}

PrintFolderService::~PrintFolderService()
{
    // stopWorker deletes the folder watch and the timer on the thread they belong to, and the
    // blocking call holds the destructor until that is done. Without a running thread nothing
    // would answer the call, so the watcher is deleted directly.
    if (m_watcher && m_watcherThread.isRunning())
        QMetaObject::invokeMethod(m_watcher, &fax::PDFWatcher::stopWorker, Qt::BlockingQueuedConnection);
    else
        delete m_watcher;
    m_watcherThread.quit();
    // A QThread destroyed while it still runs aborts the program.
    m_watcherThread.wait();
}

// The values are read when a watcher, a job or a Ghostscript worker is made, so a change reaches
// the next one and not those already running.
void PrintFolderService::setTimings(int settleMs, int tickMs, int ghostscriptLimitMs)
{
    m_settleMs = settleMs;
    m_tickMs = tickMs;
    m_ghostscriptLimitMs = ghostscriptLimitMs;
}

void PrintFolderService::configure()
{
    AbstractService::configure();
    // The parser is the program's one; a second service (a test's) finds the option there.
    static bool optionAdded = false;
    if (optionAdded)
        return;
    // addOption returns false when it cannot add the option; the flag then stays false and the
    // next configure tries again.
    optionAdded = SettingsStore::cmdLineParser()->addOption(QCommandLineOption(QString(kFolderOption),
        QStringLiteral("The folder whose PDF files are sent as faxes, while none is chosen in the settings."),
        QStringLiteral("folder")));
}

void PrintFolderService::init()
{
    // Syncing already counts as connected here; states not named in the switch leave the watcher
    // as it is.
    connect(account(), &data::Account::connectionStateChanged, this, [this] {
        switch (account()->connectionState().value()) {
        case data::Account::ConnectionSyncing:
            onConnected();
            break;
        case data::Account::ConnectionDisconnected:
        case data::Account::ConnectionFailed:
        case data::Account::ConnectionFailedRateLimit:
            onDisconnected();
            break;
        default:
            break;
        }
    });
}

// The watcher lives on another thread, so this only posts the request: the watcher may still be
// running when stop returns.
void PrintFolderService::stop()
{
    Q_EMIT doStopWatcher();
}

void PrintFolderService::warning(const QString& text, const QString& tag)
{
    Q_EMIT getRegistry()->get<ToastService>()->warning(
        lcPrintFolder(), text, tag, data::ui::Toast::DefaultDuration);
}

// ---- Settings

void PrintFolderService::setWatchedFolder(const QString& folder)
{
    if (m_watchedFolder != folder) {
        m_watchedFolder = folder;
        // The list belongs to the folder being left. Choosing the same folder again skips this, so
        // documents refused earlier stay passed over.
        m_handled.clear();
        getRegistry()->get<SettingsStore>()->setString(keys::faxPath, folder);
        Q_EMIT watchedFolderChanged();
    }
    // Choosing the folder again starts watching it anew.
    restartWatcher();
}

void PrintFolderService::setAutoSendEnabled(bool enabled)
{
    if (m_autoSendEnabled == enabled)
        return;
    m_autoSendEnabled = enabled;
    getRegistry()->get<SettingsStore>()->setBool(keys::faxAutoSendEnabled, enabled);
    Q_EMIT autoSendEnabledChanged();
}

void PrintFolderService::setAutoSendTimeout(int seconds)
{
    if (m_autoSendTimeout == seconds)
        return;
    m_autoSendTimeout = seconds;
    getRegistry()->get<SettingsStore>()->setInt(keys::faxAutoSendTimeout, seconds);
    Q_EMIT autoSendTimeoutChanged();
}

void PrintFolderService::setGhostscriptPath(const QString& path)
{
    const QString local = util::FileUtil::toLocalPath(QUrl(path));
    // Compared after the conversion, so two spellings that convert to the same path count as no
    // change and store nothing.
    if (m_ghostscriptPath == local)
        return;
    m_ghostscriptPath = local;
    getRegistry()->get<SettingsStore>()->setString(keys::faxGhostscriptPath, local);
    Q_EMIT ghostscriptPathChanged();
}

// ---- Connection

void PrintFolderService::onConnected()
{
    if (!account()->hasFaxDevice()) {
        qCDebug(lcPrintFolder) << "Account has no fax device, not watching a folder";
        // Only the member is cleared: the stored setting keeps its value for a later connection
        // with a fax device.
        m_autoSendEnabled = false;
        Q_EMIT autoSendEnabledChanged();
        Q_EMIT doStopWatcher();
        return;
    }
    SettingsStore* settings = getRegistry()->get<SettingsStore>().data();
    QString defaultGhostscript;
    // Without an installed Ghostscript the default stays empty, and startGSWorker then lets
    // documents go on unread unless a path is stored.
    fax::GhostscriptWorker::ghostscriptIsInstalled(defaultGhostscript);
    m_ghostscriptPath = settings->getValueAsString(keys::faxGhostscriptPath, defaultGhostscript);
    m_autoSendEnabled = settings->getValueAsBool(keys::faxAutoSendEnabled, false);
    m_autoSendTimeout = int(settings->getValueAs<qint64>(keys::faxAutoSendTimeout, defaultAutoSendTimeout));
    qCDebug(lcPrintFolder).noquote().nospace()
        << "Settings initialized. Watched folder: " << m_watchedFolder << " autosend:" << m_autoSendEnabled
        << " timeout:" << m_autoSendTimeout << " ghostscript path:" << m_ghostscriptPath;
    // The three members are set before the first signal, so a receiver that reads the others sees
    // the new values too.
    Q_EMIT autoSendEnabledChanged();
    Q_EMIT ghostscriptPathChanged();
    Q_EMIT autoSendTimeoutChanged();
    QString folder = settings->getValueAsString(keys::faxPath, QString());
    if (folder.isEmpty()) {
        const QString given
            = settings->getValue(QString(kFolderOption), QString(), QStringLiteral("FAX_FOLDER"), QVariant())
                  .toString();
        // A relative folder is resolved against the working directory and becomes a file URL's
        // text, because startWatcher converts it back with toLocalFile, which gives an empty
        // string for a plain path.
        if (!given.isEmpty())
            folder = QUrl::fromLocalFile(QFileInfo(given).absoluteFilePath()).toString();
    }
    // Watching starts again on every connection.
    setWatchedFolder(folder);
}

void PrintFolderService::onDisconnected()
{
    qCDebug(lcPrintFolder) << "onDisconnected";
    m_restartPending = false;
    Q_EMIT doStopWatcher();
    // Gives up this service's hold on the jobs; later calls with their ids find nothing and
    // return.
    m_jobs.clear();
}

// ---- The watcher

void PrintFolderService::startWatcher()
{
    if (!account()->hasFaxDevice()) {
        qCWarning(lcPrintFolder) << "User doesn't have assigned faxDevice can't start watcher.";
        return;
    }
    // The thread can outlive its watcher for a moment, so both are tested. restartWatcher waits
    // for the thread's end instead of running into this.
    if (m_watcherThread.isRunning() || m_watcher || m_watchedFolder.isEmpty()) {
        qCWarning(lcPrintFolder) << "Can't start worker because it's already running or folder is empty.";
        return;
    }
    auto* watcher = new fax::PDFWatcher(m_settleMs);
    // The documents of jobs that have not ended stay where they are and are not taken again.
    QSet<QString> ignored = m_handled;
    for (const fax::PDFFaxJobPtr& job : std::as_const(m_jobs))
        ignored.insert(job->fileName());
    // The list is a copy: a document added to m_jobs or m_handled later is passed over only from
    // the next run of the watcher.
    watcher->setIgnored(ignored);
    m_watcher = watcher;
    const QString localPath = QUrl(m_watchedFolder).toLocalFile();
    // With the watcher as context the function runs on the watcher's thread, where its timer and
    // folder watch have to be created. The connection goes when the watcher is deleted, so the
    // next start does not call an old one. watcherStarted is posted back to the service's thread.
    connect(&m_watcherThread, &QThread::started, watcher, [this, watcher, localPath] {
        watcher->startWorker(localPath);
        QMetaObject::invokeMethod(this, &PrintFolderService::watcherStarted, Qt::QueuedConnection);
    });
    // Whether the call is queued is decided at each emit, so stopWorker runs on the watcher's
    // thread although the connection is made before the move.
    connect(this, &PrintFolderService::doStopWatcher, watcher, &fax::PDFWatcher::stopWorker);
    connect(watcher, &fax::PDFWatcher::newPDFDetected, this, &PrintFolderService::onNewPDFDetected);
    connect(watcher, &fax::PDFWatcher::error, this, &PrintFolderService::onError);
    // This ends the thread: stopWorker has the watcher deleted, its destroyed signal arrives here,
    // quit leaves the event loop, and finished then runs a pending restart.
    connect(watcher, &QObject::destroyed, this, [this] {
        m_watcher = nullptr;
        m_watcherThread.quit();
    });
    watcher->moveToThread(&m_watcherThread);
    m_watcherThread.start(QThread::InheritPriority);
}

void PrintFolderService::stopWatcher()
{
    Q_EMIT doStopWatcher();
}

void PrintFolderService::restartWatcher()
{
    if (!m_watcherThread.isRunning()) {
        startWatcher();
        return;
    }
    // Several calls while the thread is ending lead to one start, which uses the folder and the
    // ignore list as they are by then. If a found document has already stopped the watcher, the
    // emit changes nothing and the flag alone brings the restart.
    m_restartPending = true;
    Q_EMIT doStopWatcher();
}

// ---- A document

void PrintFolderService::onNewPDFDetected(const QString& filePath)
{
    qCInfo(lcPdfToFaxStats) << "Got new pdf file to send as fax";
    Q_EMIT doStopWatcher();
    // False means that the document is not being read, so it goes on without number and title;
    // otherwise documentReady comes from the worker's signals.
    if (!startGSWorker(filePath))
        Q_EMIT documentReady(filePath, fax::PdfData());
}

bool PrintFolderService::startGSWorker(const QString& filePath)
{
    if (!m_autoSendEnabled || m_ghostscriptPath.isEmpty())
        return false;
    if (m_ghostscriptWorker || m_watchedFolder.isEmpty()) {
        qCWarning(lcPrintFolder) << "Can't start ghostscript worker because it's already running!";
        return false;
    }
    m_ghostscriptWorker = new fax::GhostscriptWorker(m_ghostscriptPath, kDelimiter, this);
    m_ghostscriptWorker->setTimeLimit(m_ghostscriptLimitMs);
    connect(m_ghostscriptWorker, &fax::GhostscriptWorker::error, this, [this, filePath] {
        m_ghostscriptWorker->deleteLater();
        // Cleared before documentReady, so that a receiver that sets off the next document does
        // not find a worker still in place. The worker is deleted later because its own signal is
        // still being delivered.
        m_ghostscriptWorker = nullptr;
        Q_EMIT documentReady(filePath, fax::PdfData());
    });
    connect(m_ghostscriptWorker, &fax::GhostscriptWorker::pdfProcessed, this,
        [this, filePath](const fax::PdfData& data) {
            m_ghostscriptWorker->deleteLater();
            m_ghostscriptWorker = nullptr;
            Q_EMIT documentReady(filePath, data);
        });
    // An error at once (no Ghostscript, no file) has already handed the document on when this
    // returns.
    m_ghostscriptWorker->doProcess(filePath);
    // m_ghostscriptWorker may be null again by now, so nothing may use it after doProcess.
    return true;
}

fax::PDFFaxJobPtr PrintFolderService::addJob(
    const QString& jobId, const QString& filePath, const fax::PdfData& data)
{
    // The number decides the kind of job: with one and a setting of 60 the job sends itself after
    // 60 ticks; without one it gets autoSend false and a timeout of 0, whatever the setting.
    const bool withNumber = !data.faxNumber.isEmpty();
    fax::PDFFaxJobPtr job(new fax::PDFFaxJob(jobId, filePath, util::qvSharedPointerHolder(), withNumber,
                              withNumber ? m_autoSendTimeout : 0),
        &QObject::deleteLater);
    job->setTickInterval(m_tickMs);
    // A title read without a number is not used; jobInfoRequested then fills in the one the server
    // gives.
    if (withNumber) {
        job->setFaxNumber(data.faxNumber);
        job->setJobTitle(data.tag);
        // The functions hold the id and not the pointer: a job whose own connection held a shared
        // pointer to it would never be deleted. The lookup also makes signals of a job no longer
        // kept do nothing.
        connect(job.data(), &fax::PDFFaxJob::doSendFile, this, [this, jobId] {
            if (const fax::PDFFaxJobPtr sending = m_jobs.value(jobId))
                Q_EMIT releaseRequested(sending);
        });
        connect(job.data(), &fax::PDFFaxJob::doAbortAutoSend, this, [this, jobId] {
            qCDebug(lcPrintFolder) << "doAbortAutoSend";
            if (const fax::PDFFaxJobPtr aborted = m_jobs.value(jobId))
                Q_EMIT countdownAborted(aborted);
        });
    }
    m_jobs.insert(jobId, job);
    return job;
}

void PrintFolderService::uploadRefused(const QString& filePath)
{
    // Has to come before the restart, or the new watcher would report the same document again. No
    // job exists here whose file name would keep it out.
    m_handled.insert(filePath);
    restartWatcher();
}

void PrintFolderService::uploadFailed(const QString& jobId)
{
    // Once taken out of m_jobs the job no longer keeps its document off the watcher, so m_handled
    // has to.
    const fax::PDFFaxJobPtr job = m_jobs.take(jobId);
    if (!job)
        return;
    // Not offered again in this run: a server that refuses would get it every few seconds.
    m_handled.insert(job->fileName());
    restartWatcher();
}

void PrintFolderService::jobInfoRequested(const QString& jobId, const QString& jobTitle)
{
    const fax::PDFFaxJobPtr job = m_jobs.value(jobId);
    if (!job)
        return;
    // A title from the document itself goes before the server's.
    if (job->jobTitle().isEmpty())
        job->setJobTitle(jobTitle);
    if (!job->autoSend()) {
        Q_EMIT newPdfFaxJob(job);
        return;
    }
    // A remaining time of 0, from a setting of 0 or a countdown that has run out, skips the
    // countdown and asks for the release straight away.
    if (job->autoSendTimeout() != 0) {
        job->startAutoSendTimer();
        Q_EMIT countdownStarted(job);
        Q_EMIT newPdfFaxJob(job);
        return;
    }
    Q_EMIT releaseRequested(job);
}

// The watcher, stopped for the document, watches again: once its thread has ended, which may not
// have happened yet.
void PrintFolderService::jobEnded(const QString& jobId)
{
    // Taking the job out makes a second call for the same id return here, so the document is moved
    // once.
    const fax::PDFFaxJobPtr job = m_jobs.take(jobId);
    if (!job)
        return;
    // Comes before the move, so the job counts as done even when its file cannot be put away.
    Q_EMIT sendingIsDone(jobId);
    const QString path = job->fileName();
    const QFileInfo file(path);
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) || !file.exists()) {
        qCCritical(lcPrintFolder).noquote()
            << "Can't move file because it doesn't exists or it's not pdf" << path;
        restartWatcher();
        return;
    }
    // The watcher looks only at files directly in its folder, so what lies in this subfolder is
    // not found again.
    const QString sentFolder = file.absolutePath() + QStringLiteral("/Sent");
    if (!QDir(sentFolder).exists() && !QDir().mkpath(sentFolder)) {
        Q_EMIT getRegistry()->get<ToastService>()->error(lcPrintFolder(),
            tr("Can't create Send directory. Please check permissions or select another folder"), QString(),
            data::ui::Toast::DefaultDuration);
        // The document stays where it is and is not offered again.
        m_handled.insert(path);
        restartWatcher();
        return;
    }
    QString target = sentFolder + QLatin1Char('/') + file.fileName();
    // With "a.pdf" and "a (1).pdf" already in "Sent", a further "a.pdf" becomes "a (2).pdf". The
    // four values go into one arg call, so a "%1" inside a file name is not taken for a
    // placeholder.
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1/%2 (%3).%4")
                     .arg(sentFolder, file.completeBaseName(), QString::number(n), file.suffix());
    // QFile::rename does not overwrite: should the target have appeared since the check, it fails
    // and the document stays, marked as handled.
    if (!QFile::rename(path, target)) {
        warning(tr("Can't move file %1 to the Sent folder.").arg(path));
        m_handled.insert(path);
    }
    restartWatcher();
}

void PrintFolderService::releaseFailed(const QString& jobId, const QString& number, const QString& title)
{
    // Looked up and not taken out: while the job is in m_jobs the new watcher passes its document
    // over, and a later jobEnded can still move it.
    const fax::PDFFaxJobPtr job = m_jobs.value(jobId);
    if (!job)
        return;
    // Not sent: the document stays in the folder and its job stays, which is offered again with
    // the number and title it went out with, to send it once more or to withdraw it.
    warning(tr(
        "The fax was not sent. %1 stays in the watched folder: send it again or cancel it in the fax drawer.")
                .arg(QFileInfo(job->fileName()).fileName()));
    Q_EMIT offeredAgain(jobId, number, title);
    restartWatcher();
}

void PrintFolderService::withdrawalFailed(const QString& jobId)
{
    // The job stays, to be sent or withdrawn again; meanwhile the folder is watched again.
    if (m_jobs.contains(jobId))
        restartWatcher();
}

void PrintFolderService::onError(const QString& errorMsg)
{
    warning(errorMsg);
    // A watcher that reported an error still exists on its thread; stopping it lets the thread
    // end, so that choosing a folder can start a new one. No restart is asked for, as the same
    // folder could fail again at once.
    Q_EMIT doStopWatcher();
}

// ---- Ghostscript

bool PrintFolderService::findGhostscript()
{
    QString path;
    if (!fax::GhostscriptWorker::ghostscriptIsInstalled(path))
        return false;
    setGhostscriptPath(path);
    return true;
}

void PrintFolderService::testGhostscript()
{
    // A worker of its own, apart from m_ghostscriptWorker, so a test can run while a document is
    // being read.
    auto* worker = new fax::GhostscriptWorker(m_ghostscriptPath, kDelimiter);
    worker->setTimeLimit(m_ghostscriptLimitMs);
    // As a child of the worker the temporary file lasts while Ghostscript reads it and is removed
    // together with the worker.
    auto* copy = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/testfax-XXXXXX.pdf"), worker);
    const auto fail = [this, worker] {
        warning(tr("Something went wrong with testing ghostscript!"));
        worker->deleteLater();
    };
    connect(worker, &fax::GhostscriptWorker::error, this, fail);
    connect(
        worker, &fax::GhostscriptWorker::pdfProcessed, this, [this, worker, fail](const fax::PdfData& data) {
            // A run that ends normally but finds no number counts as failed, since the test is
            // whether the fields can be read.
            if (data.faxNumber.isEmpty()) {
                fail();
                return;
            }
            Q_EMIT getRegistry()->get<ToastService>()->success(lcPrintFolder(),
                tr("Ghostscript test successful!"), QString(), data::ui::Toast::DefaultDuration);
            worker->deleteLater();
        });
    // Ghostscript opens the file by name in its own process, so the bytes still in Qt's buffer
    // have to be flushed first.
    if (!copy->open() || copy->write(fax::testFaxDocument()) < 0 || !copy->flush()) {
        fail();
        return;
    }
    worker->doProcess(copy->fileName());
}

} // namespace service
