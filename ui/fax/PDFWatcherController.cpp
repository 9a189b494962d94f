#include "ui/fax/PDFWatcherController.h"

#include "data/account/Account.h"
#include "data/toast/Toast.h"
#include "service/fax/GhostscriptWorker.h"
#include "service/fax/PDFWatcher.h"
#include "service/fax/TestFaxDocument.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "ui/fax/FaxController.h"
#include "ui/toast/ToastController.h"
#include "util/SharedPointerParent.h"
#include "util/file/FileUtil.h"
#include "util/log/Redaction.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QUrl>

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lcPdfWatcherController, "ui.PDFWatcherController")
Q_LOGGING_CATEGORY(lcPdfToFaxStats, "_stats.pdftofax")

const QString kToastTag = QStringLiteral("SendFaxToast");
const QString kDelimiter = QStringLiteral("@@");
constexpr QLatin1String kFolderOption("faxFolder");

} // namespace

PDFWatcherController::PDFWatcherController(QObject* parent)
    : AbstractController(parent)
    , m_settleMs(service::fax::PDFWatcher::defaultSettleMs)
    , m_ghostscriptLimitMs(service::fax::GhostscriptWorker::defaultTimeLimitMs)
{
    qRegisterMetaType<ui::PDFFaxJobPtr>();
    m_watcherThread.setObjectName(QStringLiteral("PDFWatcher"));
    // A restart asked for while a watcher was still stopping runs once its thread has ended.
    connect(&m_watcherThread, &QThread::finished, this, [this] {
        if (!m_restartPending)
            return;
        m_restartPending = false;
        startWatcher();
    });
}

PDFWatcherController::~PDFWatcherController()
{
    if (m_watcher && m_watcherThread.isRunning())
        QMetaObject::invokeMethod(
            m_watcher, &service::fax::PDFWatcher::stopWorker, Qt::BlockingQueuedConnection);
    else
        delete m_watcher;
    m_watcherThread.quit();
    m_watcherThread.wait();
}

void PDFWatcherController::setTimings(int settleMs, int tickMs, int ghostscriptLimitMs)
{
    m_settleMs = settleMs;
    m_tickMs = tickMs;
    m_ghostscriptLimitMs = ghostscriptLimitMs;
}

void PDFWatcherController::configure()
{
    AbstractController::configure();
    service::SettingsStore::cmdLineParser()->addOption(QCommandLineOption(QString(kFolderOption),
        QStringLiteral("The folder whose PDF files are sent as faxes, while none is chosen in the settings."),
        QStringLiteral("folder")));
}

void PDFWatcherController::initController()
{
    service::Registry* registry = getRegistry();
    m_settings = registry->get<service::SettingsStore>();
    m_faxController = registry->get<FaxController>();
    m_toastController = registry->get<ToastController>();
    m_toastService = registry->get<service::ToastService>();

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
    connect(m_faxController.data(), &FaxController::sendingFileFailed, this, [this](const QString& jobId) {
        const PDFFaxJobPtr job = m_pdfFaxJobs.take(jobId);
        if (!job)
            return;
        // Not offered again in this run: a server that refuses would get it every few seconds.
        m_handled.insert(job->fileName());
        restartWatcher();
    });
    connect(m_faxController.data(), &FaxController::newFaxJob, this, &PDFWatcherController::onNewFaxJob);
    // The document moves once the PBX has taken the release or the withdrawal.
    connect(m_faxController.data(), &FaxController::faxSent, this, &PDFWatcherController::onFaxViewClosed);
    connect(m_faxController.data(), &FaxController::faxJobCancelled, this,
        &PDFWatcherController::onFaxViewClosed);
    connect(
        m_faxController.data(), &FaxController::faxSendFailed, this, &PDFWatcherController::onReleaseFailed);
    connect(m_faxController.data(), &FaxController::faxJobCancelFailed, this,
        &PDFWatcherController::onWithdrawalFailed);
}

void PDFWatcherController::stop()
{
    Q_EMIT doStopWatcher();
}

void PDFWatcherController::warning(const QString& text, const QString& tag)
{
    Q_EMIT m_toastService->warning(lcPdfWatcherController(), text, tag, data::ui::Toast::DefaultDuration);
}

// ---- Settings

void PDFWatcherController::setWatchedFolder(const QString& folder)
{
    if (m_watchedFolder != folder) {
        m_watchedFolder = folder;
        m_handled.clear();
        m_settings->setString(service::keys::faxPath, folder);
        Q_EMIT watchedFolderChanged();
    }
    // Choosing the folder again starts watching it anew.
    restartWatcher();
}

void PDFWatcherController::setAutoSendEnabled(bool enabled)
{
    if (m_autoSendEnabled == enabled)
        return;
    m_autoSendEnabled = enabled;
    m_settings->setBool(service::keys::faxAutoSendEnabled, enabled);
    Q_EMIT autoSendEnabledChanged();
}

void PDFWatcherController::setAutoSendTimeout(int seconds)
{
    if (m_autoSendTimeout == seconds)
        return;
    m_autoSendTimeout = seconds;
    m_settings->setInt(service::keys::faxAutoSendTimeout, seconds);
    Q_EMIT autoSendTimeoutChanged();
}

void PDFWatcherController::setGhostscriptPath(const QString& path)
{
    const QString local = util::FileUtil::toLocalPath(QUrl(path));
    if (m_ghostscriptPath == local)
        return;
    m_ghostscriptPath = local;
    m_settings->setString(service::keys::faxGhostscriptPath, local);
    Q_EMIT ghostscriptPathChanged();
}

QString PDFWatcherController::displayWatchedFolder() const
{
    return QDir::toNativeSeparators(QUrl(m_watchedFolder).toLocalFile());
}

// ---- Connection

void PDFWatcherController::onConnected()
{
    if (!account()->hasFaxDevice()) {
        qCDebug(lcPdfWatcherController) << "Account has no fax device, not watching a folder";
        m_autoSendEnabled = false;
        Q_EMIT autoSendEnabledChanged();
        Q_EMIT doStopWatcher();
        return;
    }
    QString defaultGhostscript;
    service::fax::GhostscriptWorker::ghostscriptIsInstalled(defaultGhostscript);
    m_ghostscriptPath = m_settings->getValueAsString(service::keys::faxGhostscriptPath, defaultGhostscript);
    m_autoSendEnabled = m_settings->getValueAsBool(service::keys::faxAutoSendEnabled, false);
    m_autoSendTimeout
        = int(m_settings->getValueAs<qint64>(service::keys::faxAutoSendTimeout, defaultAutoSendTimeout));
    qCDebug(lcPdfWatcherController).noquote().nospace()
        << "Settings initialized. Watched folder: " << m_watchedFolder << " autosend:" << m_autoSendEnabled
        << " timeout:" << m_autoSendTimeout << " ghostscript path:" << m_ghostscriptPath;
    Q_EMIT autoSendEnabledChanged();
    Q_EMIT ghostscriptPathChanged();
    Q_EMIT autoSendTimeoutChanged();
    QString folder = m_settings->getValueAsString(service::keys::faxPath, QString());
    if (folder.isEmpty()) {
        const QString given
            = m_settings->getValue(
                            QString(kFolderOption), QString(), QStringLiteral("FAX_FOLDER"), QVariant())
                  .toString();
        if (!given.isEmpty())
            folder = QUrl::fromLocalFile(QFileInfo(given).absoluteFilePath()).toString();
    }
    // Watching starts again on every connection.
    setWatchedFolder(folder);
}

void PDFWatcherController::onDisconnected()
{
    qCDebug(lcPdfWatcherController) << "onDisconnected";
    m_restartPending = false;
    Q_EMIT doStopWatcher();
    m_pdfFaxJobs.clear();
}

// ---- The watcher

void PDFWatcherController::startWatcher()
{
    if (!account()->hasFaxDevice()) {
        qCWarning(lcPdfWatcherController) << "User doesn't have assigned faxDevice can't start watcher.";
        return;
    }
    if (m_watcherThread.isRunning() || m_watcher || m_watchedFolder.isEmpty()) {
        qCWarning(lcPdfWatcherController)
            << "Can't start worker because it's already running or folder is empty.";
        return;
    }
    auto* watcher = new service::fax::PDFWatcher(m_settleMs);
    // The documents of jobs that have not ended stay where they are and are not taken again.
    QSet<QString> ignored = m_handled;
    for (const PDFFaxJobPtr& job : std::as_const(m_pdfFaxJobs))
        ignored.insert(job->fileName());
    watcher->setIgnored(ignored);
    m_watcher = watcher;
    const QString localPath = QUrl(m_watchedFolder).toLocalFile();
    connect(&m_watcherThread, &QThread::started, watcher, [this, watcher, localPath] {
        watcher->startWorker(localPath);
        QMetaObject::invokeMethod(this, &PDFWatcherController::watcherStarted, Qt::QueuedConnection);
    });
    connect(this, &PDFWatcherController::doStopWatcher, watcher, &service::fax::PDFWatcher::stopWorker);
    connect(
        watcher, &service::fax::PDFWatcher::newPDFDetected, this, &PDFWatcherController::onNewPDFDetected);
    connect(watcher, &service::fax::PDFWatcher::error, this, &PDFWatcherController::onError);
    connect(watcher, &QObject::destroyed, this, [this] {
        m_watcher = nullptr;
        m_watcherThread.quit();
    });
    watcher->moveToThread(&m_watcherThread);
    m_watcherThread.start(QThread::InheritPriority);
}

void PDFWatcherController::restartWatcher()
{
    if (!m_watcherThread.isRunning()) {
        startWatcher();
        return;
    }
    m_restartPending = true;
    Q_EMIT doStopWatcher();
}

// ---- A document

void PDFWatcherController::onNewPDFDetected(const QString& filePath)
{
    qCInfo(lcPdfToFaxStats) << "Got new pdf file to send as fax";
    Q_EMIT doStopWatcher();
    if (!startGSWorker(filePath))
        createPDFFaxJob(filePath, service::fax::PdfData());
}

bool PDFWatcherController::startGSWorker(const QString& filePath)
{
    if (!m_autoSendEnabled || m_ghostscriptPath.isEmpty())
        return false;
    if (m_ghostscriptWorker || m_watchedFolder.isEmpty()) {
        qCWarning(lcPdfWatcherController) << "Can't start ghostscript worker because it's already running!";
        return false;
    }
    m_ghostscriptWorker = new service::fax::GhostscriptWorker(m_ghostscriptPath, kDelimiter, this);
    m_ghostscriptWorker->setTimeLimit(m_ghostscriptLimitMs);
    connect(m_ghostscriptWorker, &service::fax::GhostscriptWorker::error, this, [this, filePath] {
        m_ghostscriptWorker->deleteLater();
        m_ghostscriptWorker = nullptr;
        createPDFFaxJob(filePath, service::fax::PdfData());
    });
    connect(m_ghostscriptWorker, &service::fax::GhostscriptWorker::pdfProcessed, this,
        [this, filePath](const service::fax::PdfData& data) {
            m_ghostscriptWorker->deleteLater();
            m_ghostscriptWorker = nullptr;
            createPDFFaxJob(filePath, data);
        });
    // An error at once (no Ghostscript, no file) has already made the job when this returns.
    m_ghostscriptWorker->doProcess(filePath);
    return true;
}

void PDFWatcherController::createPDFFaxJob(const QString& filePath, const service::fax::PdfData& data)
{
    const QUrl url = QUrl::fromLocalFile(filePath);
    const bool withNumber = !data.faxNumber.isEmpty();
    const int timeout = m_autoSendTimeout;
    QPointer<PDFWatcherController> self(this);
    // The upload's end with an unknown job (the server refused the asset): this document.
    auto failure = QSharedPointer<QMetaObject::Connection>::create();
    *failure = connect(m_faxController.data(), &FaxController::sendingFileFailed, this,
        [this, filePath, failure](const QString& jobId) {
            if (!jobId.isEmpty())
                return;
            disconnect(*failure);
            m_handled.insert(filePath);
            restartWatcher();
        });
    m_faxController->doSendFaxFileWithCallback(url, withNumber ? data.faxNumber : QString(), withNumber,
        [self, filePath, data, withNumber, timeout, failure](const QString& jobId) {
            if (!self)
                return;
            QObject::disconnect(*failure);
            PDFFaxJobPtr job(new PDFFaxJob(jobId, filePath, util::qvSharedPointerHolder(), withNumber,
                                 withNumber ? timeout : 0),
                &QObject::deleteLater);
            job->setTickInterval(self->m_tickMs);
            if (withNumber) {
                job->setFaxNumber(data.faxNumber);
                job->setJobTitle(data.tag);
                FaxController* fax = self->m_faxController.data();
                fax->setCurrentFaxJobId(job->jobId());
                fax->setCurrentFaxJobName(job->jobTitle());
                fax->setCurrentFaxJobNumber(job->faxNumber());
                connect(job.data(), &PDFFaxJob::doSendFile, self.data(), [self, jobId] {
                    if (const PDFFaxJobPtr sending = self->m_pdfFaxJobs.value(jobId))
                        self->sendJob(sending);
                });
                connect(job.data(), &PDFFaxJob::doAbortAutoSend, self.data(), [self, jobId] {
                    qCDebug(lcPdfWatcherController) << "doAbortAutoSend";
                    const PDFFaxJobPtr aborted = self->m_pdfFaxJobs.value(jobId);
                    if (aborted) {
                        FaxController* fax = self->m_faxController.data();
                        fax->setCurrentFaxJobId(aborted->jobId());
                        fax->setCurrentFaxJobName(aborted->jobTitle());
                        fax->setCurrentFaxJobNumber(aborted->faxNumber());
                    }
                    Q_EMIT self->m_faxController->openFaxDialog();
                    self->m_toastController->removeByTag(kToastTag);
                });
            }
            self->m_pdfFaxJobs.insert(jobId, job);
        });
}

void PDFWatcherController::onNewFaxJob(const QString& jobId, const QString& jobTitle)
{
    const PDFFaxJobPtr job = m_pdfFaxJobs.value(jobId);
    if (!job)
        return;
    if (job->jobTitle().isEmpty())
        job->setJobTitle(jobTitle);
    if (!job->autoSend()) {
        Q_EMIT newPdfFaxJob(job);
        return;
    }
    if (job->autoSendTimeout() != 0) {
        showAutoSendToast(jobId);
        return;
    }
    sendJob(job);
}

void PDFWatcherController::showAutoSendToast(const QString& jobId)
{
    const PDFFaxJobPtr job = m_pdfFaxJobs.value(jobId);
    if (!job)
        return;
    job->startAutoSendTimer();
    m_toastController->addCustomToast(lcPdfWatcherController(), data::ui::Toast::Info,
        tr("Send fax '%1' to '%2'").arg(job->jobId(), service::maskNumberForLog(job->faxNumber())), -1,
        QStringLiteral("qvComponents/SendFaxToast.qml"), kToastTag,
        { { QStringLiteral("pdfFaxJob"), QVariant::fromValue<QObject*>(job.data()) } }, false);
    Q_EMIT newPdfFaxJob(job);
}

void PDFWatcherController::sendJob(const PDFFaxJobPtr& job)
{
    // The job that was uploaded goes out with the number and title read from its document,
    // whatever job the fax drawer shows meanwhile. Its document moves once the PBX has taken it.
    m_faxController->doSendFaxJob(job->jobId(), job->faxNumber(), job->jobTitle());
    m_toastController->removeByTag(kToastTag);
}

// The watcher, stopped for the document, watches again: once its thread has ended, which may not
// have happened yet.
void PDFWatcherController::onFaxViewClosed(const QString& jobId)
{
    const PDFFaxJobPtr job = m_pdfFaxJobs.take(jobId);
    if (!job)
        return;
    Q_EMIT sendingIsDone(jobId);
    const QString path = job->fileName();
    const QFileInfo file(path);
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) || !file.exists()) {
        qCCritical(lcPdfWatcherController).noquote()
            << "Can't move file because it doesn't exists or it's not pdf" << path;
        restartWatcher();
        return;
    }
    const QString sentFolder = file.absolutePath() + QStringLiteral("/Sent");
    if (!QDir(sentFolder).exists() && !QDir().mkpath(sentFolder)) {
        Q_EMIT m_toastService->error(lcPdfWatcherController(),
            tr("Can't create Send directory. Please check permissions or select another folder"), QString(),
            data::ui::Toast::DefaultDuration);
        // The document stays where it is and is not offered again.
        m_handled.insert(path);
        restartWatcher();
        return;
    }
    QString target = sentFolder + QLatin1Char('/') + file.fileName();
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1/%2 (%3).%4")
                     .arg(sentFolder, file.completeBaseName(), QString::number(n), file.suffix());
    if (!QFile::rename(path, target)) {
        warning(tr("Can't move file %1 to the Sent folder.").arg(path));
        m_handled.insert(path);
    }
    restartWatcher();
}

void PDFWatcherController::onReleaseFailed(const QString& jobId, const QString& number, const QString& title)
{
    const PDFFaxJobPtr job = m_pdfFaxJobs.value(jobId);
    if (!job)
        return;
    // Not sent: the document stays in the folder and its job stays, which the drawer offers again
    // with the number and title it went out with, to send it once more or to withdraw it.
    FaxController* fax = m_faxController.data();
    fax->setCurrentFaxJobId(jobId);
    fax->setCurrentFaxJobName(title);
    fax->setCurrentFaxJobNumber(number);
    warning(tr(
        "The fax was not sent. %1 stays in the watched folder: send it again or cancel it in the fax drawer.")
                .arg(QFileInfo(job->fileName()).fileName()));
    Q_EMIT fax->openFaxDialog();
    restartWatcher();
}

void PDFWatcherController::onWithdrawalFailed(const QString& jobId)
{
    // The job stays, to be sent or withdrawn again; meanwhile the folder is watched again.
    if (m_pdfFaxJobs.contains(jobId))
        restartWatcher();
}

void PDFWatcherController::onError(const QString& errorMsg)
{
    warning(errorMsg);
    Q_EMIT doStopWatcher();
}

// ---- Ghostscript

void PDFWatcherController::scanForGhostscriptInstallation()
{
    QString path;
    if (service::fax::GhostscriptWorker::ghostscriptIsInstalled(path)) {
        setGhostscriptPath(path);
        return;
    }
    m_toastController->removeByTag(QStringLiteral("ghostscriptNotInstalled"));
    warning(tr("Ghostscript is not installed."), QStringLiteral("ghostscriptNotInstalled"));
}

void PDFWatcherController::testGhostscript()
{
    auto* worker = new service::fax::GhostscriptWorker(m_ghostscriptPath, kDelimiter);
    worker->setTimeLimit(m_ghostscriptLimitMs);
    auto* copy = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/testfax-XXXXXX.pdf"), worker);
    const auto fail = [this, worker] {
        warning(tr("Something went wrong with testing ghostscript!"));
        worker->deleteLater();
    };
    connect(worker, &service::fax::GhostscriptWorker::error, this, fail);
    connect(worker, &service::fax::GhostscriptWorker::pdfProcessed, this,
        [this, worker, fail](const service::fax::PdfData& data) {
            if (data.faxNumber.isEmpty()) {
                fail();
                return;
            }
            Q_EMIT m_toastService->success(lcPdfWatcherController(), tr("Ghostscript test successful!"),
                QString(), data::ui::Toast::DefaultDuration);
            worker->deleteLater();
        });
    if (!copy->open() || copy->write(service::fax::testFaxDocument()) < 0 || !copy->flush()) {
        fail();
        return;
    }
    worker->doProcess(copy->fileName());
}

} // namespace ui
