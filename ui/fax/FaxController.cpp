#include "ui/fax/FaxController.h"

#include "data/account/Account.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/fax/FaxService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/text/TextConverter.h"
#include "util/log/Redaction.h"
#include "util/ui/Callback.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <cmath>

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lcFaxController, "controller.FaxController")

const QString kProgressTag = QStringLiteral("faxUploadProgress");

} // namespace

FaxController::FaxController(QObject* parent)
    : AbstractController(parent)
{ }

FaxController::~FaxController() = default;

void FaxController::initController()
{
    service::Registry* registry = getRegistry();
    m_toastService = registry->get<service::ToastService>();
    m_faxService = registry->get<service::FaxService>();
    if (registry->has<TextConverter>())
        m_textConverter = registry->get<TextConverter>();

    connect(m_faxService.data(), &service::FaxService::jobInfoRequested, this,
        &FaxController::onJobInfoRequested);

    data::Account* account = this->account();
    if (account->roster())
        connect(
            account->roster(), &data::roster::RosterList::faxRequested, this, &FaxController::onFaxRequested);
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        switch (this->account()->connectionState().value()) {
        case data::Account::ConnectionDisconnected:
        case data::Account::ConnectionFailed:
        case data::Account::ConnectionFailedRateLimit:
            onClearWaitingFaxNumbers();
            break;
        default:
            break;
        }
    });
    // The drawer opens again whenever the user's phone becomes available while a job waits.
    connect(account, &data::RosterUser::phoneStateChanged, this, [this] {
        const auto state = this->account()->phoneState();
        if (state && state->type() == data::PhoneState::Available && !m_currentFaxJobId.isEmpty())
            Q_EMIT openFaxDialog();
    });
}

void FaxController::setCurrentFaxJobId(const QString& id)
{
    if (m_currentFaxJobId == id)
        return;
    m_currentFaxJobId = id;
    Q_EMIT currentFaxJobIdChanged();
}

void FaxController::setCurrentFaxJobNumber(const QString& number)
{
    if (m_currentFaxJobNumber == number)
        return;
    m_currentFaxJobNumber = number;
    Q_EMIT currentFaxJobNumberChanged();
}

void FaxController::setCurrentFaxJobName(const QString& name)
{
    if (m_currentFaxJobName == name)
        return;
    m_currentFaxJobName = name;
    Q_EMIT currentFaxJobNameChanged();
}

void FaxController::resetCurrentFaxJob()
{
    qCDebug(lcFaxController) << "Resetting current faxjob info";
    // The views bound to the job show it empty again.
    setCurrentFaxJobId(QString());
    setCurrentFaxJobName(QString());
    setCurrentFaxJobNumber(QString());
}

uint FaxController::progressPercent(qint64 bytesSent, qint64 bytesTotal)
{
    if (bytesTotal < 1)
        return 0;
    const float percent = float(double(bytesSent) * 100.0 / double(bytesTotal));
    return uint(std::lround(percent));
}

QString FaxController::jobIdOf(const QString& objectName)
{
    return service::FaxService::jobIdOf(objectName);
}

void FaxController::doSendFaxFile(const QUrl& fileUrl, const QString& faxNumber, bool autosend)
{
    sendFaxFile(fileUrl, faxNumber, autosend, [](const QString&) {});
}

void FaxController::doSendFaxFileWithCallback(
    const QUrl& fileUrl, const QString& faxNumber, bool autosend, JobIdCallback callback)
{
    Q_ASSERT(callback);
    sendFaxFile(fileUrl, faxNumber, autosend, callback);
}

void FaxController::sendFaxFile(
    const QUrl& fileUrl, const QString& faxNumber, bool autosend, const JobIdCallback& callback)
{
    qCDebug(lcFaxController).noquote() << "sendFaxFile" << service::redactUrlUserInfo(fileUrl.toString())
                                       << "to:" << service::maskNumberForLog(faxNumber)
                                       << "automatic sending: " << (autosend ? "true" : "false");
    const QString label = QStringLiteral("fax_%1").arg(fileUrl.fileName(QUrl::FullyDecoded));

    auto file = QSharedPointer<QTemporaryFile>::create();
    if (!file->open()) {
        qCDebug(lcFaxController) << "Could not open temp file";
        Q_EMIT m_toastService->warning(
            lcFaxController(), tr("Sending fax failed (%1)").arg(file->errorString()));
        return;
    }
    const QString localPath = fileUrl.toLocalFile();
    QFile source(localPath);
    if (!source.open(QIODevice::ReadOnly)) {
        Q_EMIT m_toastService->warning(lcFaxController(), tr("Could not open file %1").arg(localPath));
        return;
    }
    // Refused before anything is read or asked: at most 10 MiB go up.
    if (source.size() > maxFileSize) {
        Q_EMIT m_toastService->warning(lcFaxController(), tr("File size too big, only max 10 MB allowed"));
        return;
    }
    // Copied in pieces; a file that grew past the limit meanwhile is refused all the same.
    char buffer[64 * 1024];
    qint64 copied = 0;
    for (qint64 read = source.read(buffer, sizeof buffer); read > 0;
         read = source.read(buffer, sizeof buffer)) {
        copied += read;
        if (copied > maxFileSize) {
            Q_EMIT m_toastService->warning(
                lcFaxController(), tr("File size too big, only max 10 MB allowed"));
            return;
        }
        if (file->write(buffer, read) != read) {
            Q_EMIT m_toastService->warning(
                lcFaxController(), tr("Sending fax failed (%1)").arg(file->errorString()));
            return;
        }
    }
    file->flush();
    file->seek(0);

    m_faxService->createWaitingJob(
        this,
        [this, file, label, callback, autosend, faxNumber](const service::FaxService::WaitingJob& job) {
            onJobCreated(job, file, label, callback, autosend, faxNumber);
        },
        [this](bool refused, const QString& reason) {
            if (refused) {
                m_waitingFaxNumbers.remove(QString());
                Q_EMIT m_toastService->warning(lcFaxController(),
                    tr("Failed to prepare to send fax file. Server reported error: %1").arg(reason));
            } else {
                Q_EMIT m_toastService->warning(lcFaxController(), tr("Sending fax failed (%1)").arg(reason));
            }
            Q_EMIT sendingFileFailed(QString());
        });
}

void FaxController::onJobCreated(const service::FaxService::WaitingJob& job,
    const QSharedPointer<QTemporaryFile>& file, const QString& label, const JobIdCallback& callback,
    bool autosend, const QString& faxNumber)
{
    const QString jobId = job.jobId;
    if (jobId.isEmpty()) {
        // Nothing could ever be released or withdrawn under an empty id.
        qCWarning(lcFaxController) << "The server named no fax job for the upload";
        Q_EMIT m_toastService->warning(
            lcFaxController(), tr("Sending fax failed (%1)").arg(tr("no fax job")));
        Q_EMIT sendingFileFailed(jobId);
        return;
    }
    if (!autosend)
        m_waitingFaxNumbers.insert(jobId, faxNumber);
    callback(jobId);

    QString jobTitle = job.displayName;
    if (jobTitle.isEmpty())
        jobTitle = label;

    if (!file->isOpen() && !file->open()) {
        m_waitingFaxNumbers.remove(jobId);
        Q_EMIT m_toastService->warning(
            lcFaxController(), tr("Could not open file (%1), cancel sending fax").arg(file->fileName()));
        Q_EMIT sendingFileFailed(jobId);
        return;
    }
    file->seek(0);

    qCDebug(lcFaxController).noquote() << "Start uploading fax file, jobname is:" << jobTitle;
    m_faxService->upload(
        job.uploadUrl, file, this,
        [this, label](qint64 sent, qint64 total) { onUploadProgress(label, sent, total); },
        [this, jobId, jobTitle](bool ok) { onUploaded(ok, jobId, jobTitle); });
    setUploadProgress(0);
}

void FaxController::onUploaded(bool ok, const QString& jobId, const QString& jobTitle)
{
    setUploadProgress(-1);
    Q_EMIT m_toastService->removeByTag(kProgressTag);
    if (!ok) {
        m_waitingFaxNumbers.remove(jobId);
        // A failed upload leaves no job that could be released.
        if (m_currentFaxJobId == jobId)
            resetCurrentFaxJob();
        Q_EMIT m_toastService->warning(lcFaxController(), tr("Uploading the fax failed"));
        Q_EMIT sendingFileFailed(jobId);
        return;
    }
    setCurrentFaxJobId(jobId);
    setCurrentFaxJobName(jobTitle);
    qCDebug(lcFaxController).noquote() << "Fax upload done for jobid:" << jobId << "jobname:" << jobTitle;
    Q_EMIT newFaxJob(jobId, jobTitle);
    const auto waiting = m_waitingFaxNumbers.constFind(jobId);
    if (waiting != m_waitingFaxNumbers.constEnd()) {
        const QString number = *waiting;
        m_waitingFaxNumbers.erase(waiting);
        setCurrentFaxJobNumber(number);
        Q_EMIT openFaxDialog();
    }
}

void FaxController::onUploadProgress(const QString& label, qint64 bytesSent, qint64 bytesTotal)
{
    if (bytesTotal < 1) {
        Q_EMIT m_toastService->removeByTag(kProgressTag);
        return;
    }
    const uint percent = progressPercent(bytesSent, bytesTotal);
    setUploadProgress(int(percent));
    Q_EMIT m_toastService->info(
        lcFaxController(), tr("Uploading %1: %2%").arg(label, QString::number(percent)), kProgressTag, -1);
}

void FaxController::setUploadProgress(int percent)
{
    if (m_uploadProgress == percent)
        return;
    m_uploadProgress = percent;
    Q_EMIT uploadProgressChanged();
}

void FaxController::doSendFax()
{
    doSendFaxJob(m_currentFaxJobId, m_currentFaxJobNumber, m_currentFaxJobName);
}

void FaxController::doSendFaxJob(const QString& jobId, const QString& number, const QString& title)
{
    const QString tag = m_textConverter ? m_textConverter->toPlainTextSingleLine(title) : title.simplified();
    qCDebug(lcFaxController).noquote() << "doSendFax, jobname: " << tag;
    // A release without a job or a number would reach the fax server as an empty order.
    if (jobId.isEmpty() || number.trimmed().isEmpty()) {
        qCWarning(lcFaxController).noquote()
            << "Not sending fax without" << (jobId.isEmpty() ? "job" : "number");
        Q_EMIT m_toastService->warning(lcFaxController(),
            jobId.isEmpty() ? tr("There is no fax to send") : tr("Enter a fax number to send the fax"));
        return;
    }

    m_faxService->releaseJob(jobId, number, tag, this, [this, jobId, number, title](bool ok) {
        if (ok)
            Q_EMIT m_toastService->success(lcFaxController(), tr("Successfully sent fax"));
        else
            Q_EMIT m_toastService->warning(lcFaxController(), tr("Something went wrong with sending fax"));
        if (m_currentFaxJobId == jobId)
            resetCurrentFaxJob();
        if (ok)
            Q_EMIT faxSent(jobId);
        else
            Q_EMIT faxSendFailed(jobId, number, title);
        Q_EMIT sendFaxDone(jobId);
    });
}

void FaxController::doCancelFaxJob(const QString& jobId, util::ui::Callback* callback)
{
    qCDebug(lcFaxController).noquote() << "cancel fax job:" << jobId;
    if (jobId.isEmpty()) {
        resetCurrentFaxJob();
        return;
    }
    m_faxService->cancelJob(jobId, callback, this, [this, jobId](bool ok) {
        if (!ok) {
            // The job stays: its document is not moved, and the user may withdraw or send it again.
            Q_EMIT m_toastService->warning(lcFaxController(), tr("The fax job could not be cancelled"));
            Q_EMIT faxJobCancelFailed(jobId);
            return;
        }
        if (m_currentFaxJobId == jobId)
            resetCurrentFaxJob();
        Q_EMIT faxJobCancelled(jobId);
    });
}

void FaxController::onJobInfoRequested(const QString& jobId, const QString& title)
{
    setCurrentFaxJobId(jobId);
    setCurrentFaxJobName(title);
    Q_EMIT newFaxJob(m_currentFaxJobId, m_currentFaxJobName);
    const auto waiting = m_waitingFaxNumbers.constFind(m_currentFaxJobId);
    if (waiting != m_waitingFaxNumbers.constEnd()) {
        const QString number = *waiting;
        m_waitingFaxNumbers.erase(waiting);
        setCurrentFaxJobNumber(number);
        Q_EMIT openFaxDialog();
    }
}

void FaxController::onFaxRequested(QSharedPointer<data::RosterUser> rosterUser, const QUrl& fileUrl)
{
    if (!rosterUser)
        return;
    if (rosterUser->hasFaxDevice())
        sendFaxFile(fileUrl, rosterUser->faxNumber(), false, [](const QString&) {});
    else
        qCWarning(lcFaxController) << "Can't send fax because user doesn't have fax device";
}

void FaxController::onClearWaitingFaxNumbers()
{
    m_waitingFaxNumbers.clear();
}

} // namespace ui
