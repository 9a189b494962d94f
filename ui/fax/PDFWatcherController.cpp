#include "ui/fax/PDFWatcherController.h"

#include "data/toast/Toast.h"
#include "service/fax/PrintFolderService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/fax/FaxController.h"
#include "ui/toast/ToastController.h"
#include "util/log/Redaction.h"

#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lcPdfWatcherController, "ui.PDFWatcherController")

const QString kToastTag = QStringLiteral("SendFaxToast");

} // namespace

PDFWatcherController::PDFWatcherController(QObject* parent)
    : AbstractController(parent)
{ }

PDFWatcherController::~PDFWatcherController() = default;

void PDFWatcherController::initController()
{
    service::Registry* registry = getRegistry();
    m_folder = registry->get<service::PrintFolderService>();
    m_faxController = registry->get<FaxController>();
    m_toastController = registry->get<ToastController>();

    using Folder = service::PrintFolderService;
    Folder* folder = m_folder.data();
    connect(folder, &Folder::watchedFolderChanged, this, &PDFWatcherController::watchedFolderChanged);
    connect(folder, &Folder::autoSendEnabledChanged, this, &PDFWatcherController::autoSendEnabledChanged);
    connect(folder, &Folder::ghostscriptPathChanged, this, &PDFWatcherController::ghostscriptPathChanged);
    connect(folder, &Folder::autoSendTimeoutChanged, this, &PDFWatcherController::autoSendTimeoutChanged);
    connect(folder, &Folder::watcherStarted, this, &PDFWatcherController::watcherStarted);
    connect(folder, &Folder::sendingIsDone, this, &PDFWatcherController::sendingIsDone);
    connect(folder, &Folder::newPdfFaxJob, this, &PDFWatcherController::newPdfFaxJob);
    connect(this, &PDFWatcherController::doStopWatcher, folder, &Folder::stopWatcher);
    connect(folder, &Folder::documentReady, this, &PDFWatcherController::upload);
    connect(folder, &Folder::countdownStarted, this, &PDFWatcherController::showCountdown);
    connect(folder, &Folder::releaseRequested, this, &PDFWatcherController::release);
    connect(folder, &Folder::countdownAborted, this, [this](const service::fax::PDFFaxJobPtr& job) {
        offer(job->jobId(), job->faxNumber(), job->jobTitle());
        m_toastController->removeByTag(kToastTag);
    });
    connect(folder, &Folder::offeredAgain, this, &PDFWatcherController::offer);

    // The fax server's answers for the folder's jobs.
    FaxController* fax = m_faxController.data();
    connect(fax, &FaxController::sendingFileFailed, folder, &Folder::uploadFailed);
    connect(fax, &FaxController::newFaxJob, folder, &Folder::jobInfoRequested);
    // The document moves once the PBX has taken the release or the withdrawal.
    connect(fax, &FaxController::faxSent, folder, &Folder::jobEnded);
    connect(fax, &FaxController::faxJobCancelled, folder, &Folder::jobEnded);
    connect(fax, &FaxController::faxSendFailed, folder, &Folder::releaseFailed);
    connect(fax, &FaxController::faxJobCancelFailed, folder, &Folder::withdrawalFailed);
}

// ---- Settings

QString PDFWatcherController::watchedFolder() const
{
    return m_folder ? m_folder->watchedFolder() : QString();
}

bool PDFWatcherController::autoSendEnabled() const
{
    return m_folder && m_folder->autoSendEnabled();
}

QString PDFWatcherController::ghostscriptPath() const
{
    return m_folder ? m_folder->ghostscriptPath() : QString();
}

int PDFWatcherController::autoSendTimeout() const
{
    return m_folder ? m_folder->autoSendTimeout() : service::PrintFolderService::defaultAutoSendTimeout;
}

void PDFWatcherController::setWatchedFolder(const QString& folder)
{
    m_folder->setWatchedFolder(folder);
}

void PDFWatcherController::setAutoSendEnabled(bool enabled)
{
    m_folder->setAutoSendEnabled(enabled);
}

void PDFWatcherController::setAutoSendTimeout(int seconds)
{
    m_folder->setAutoSendTimeout(seconds);
}

void PDFWatcherController::setGhostscriptPath(const QString& path)
{
    m_folder->setGhostscriptPath(path);
}

QMap<QString, service::fax::PDFFaxJobPtr> PDFWatcherController::jobs() const
{
    return m_folder ? m_folder->jobs() : QMap<QString, service::fax::PDFFaxJobPtr>();
}

bool PDFWatcherController::isWatching() const
{
    return m_folder && m_folder->isWatching();
}

void PDFWatcherController::setTimings(int settleMs, int tickMs, int ghostscriptLimitMs)
{
    m_folder->setTimings(settleMs, tickMs, ghostscriptLimitMs);
}

QString PDFWatcherController::displayWatchedFolder() const
{
    return QDir::toNativeSeparators(QUrl(watchedFolder()).toLocalFile());
}

void PDFWatcherController::startWatcher()
{
    m_folder->startWatcher();
}

// ---- A document

void PDFWatcherController::upload(const QString& filePath, const service::fax::PdfData& data)
{
    const bool withNumber = !data.faxNumber.isEmpty();
    QPointer<PDFWatcherController> self(this);
    // The upload's end with an unknown job (the server refused the asset): this document.
    auto failure = QSharedPointer<QMetaObject::Connection>::create();
    *failure = connect(m_faxController.data(), &FaxController::sendingFileFailed, this,
        [this, filePath, failure](const QString& jobId) {
            if (!jobId.isEmpty())
                return;
            disconnect(*failure);
            m_folder->uploadRefused(filePath);
        });
    m_faxController->doSendFaxFileWithCallback(QUrl::fromLocalFile(filePath),
        withNumber ? data.faxNumber : QString(), withNumber,
        [self, filePath, data, withNumber, failure](const QString& jobId) {
            if (!self)
                return;
            QObject::disconnect(*failure);
            const service::fax::PDFFaxJobPtr job = self->m_folder->addJob(jobId, filePath, data);
            // The drawer shows the job that sends itself, for the user to stop it.
            if (withNumber)
                self->showInDrawer(job->jobId(), job->faxNumber(), job->jobTitle());
        });
}

void PDFWatcherController::showInDrawer(const QString& jobId, const QString& number, const QString& title)
{
    FaxController* fax = m_faxController.data();
    fax->setCurrentFaxJobId(jobId);
    fax->setCurrentFaxJobName(title);
    fax->setCurrentFaxJobNumber(number);
}

void PDFWatcherController::offer(const QString& jobId, const QString& number, const QString& title)
{
    showInDrawer(jobId, number, title);
    Q_EMIT m_faxController->openFaxDialog();
}

void PDFWatcherController::showCountdown(const service::fax::PDFFaxJobPtr& job)
{
    m_toastController->addCustomToast(lcPdfWatcherController(), data::ui::Toast::Info,
        tr("Send fax '%1' to '%2'").arg(job->jobId(), service::maskNumberForLog(job->faxNumber())), -1,
        QStringLiteral("qvComponents/SendFaxToast.qml"), kToastTag,
        { { QStringLiteral("pdfFaxJob"), QVariant::fromValue<QObject*>(job.data()) } }, false);
}

void PDFWatcherController::release(const service::fax::PDFFaxJobPtr& job)
{
    // The job that was uploaded goes out with the number and title read from its document,
    // whatever job the fax drawer shows meanwhile. Its document moves once the PBX has taken it.
    m_faxController->doSendFaxJob(job->jobId(), job->faxNumber(), job->jobTitle());
    m_toastController->removeByTag(kToastTag);
}

// ---- Ghostscript

void PDFWatcherController::scanForGhostscriptInstallation()
{
    if (m_folder->findGhostscript())
        return;
    m_toastController->removeByTag(QStringLiteral("ghostscriptNotInstalled"));
    Q_EMIT getRegistry()->get<service::ToastService>()->warning(lcPdfWatcherController(),
        tr("Ghostscript is not installed."), QStringLiteral("ghostscriptNotInstalled"),
        data::ui::Toast::DefaultDuration);
}

void PDFWatcherController::testGhostscript()
{
    m_folder->testGhostscript();
}

} // namespace ui
