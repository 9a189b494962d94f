#include "ui/fax/FaxController.h"

#include "cmd/base/Success.h"
#include "cmd/faxserver/CancelJob.h"
#include "cmd/faxserver/NewJobInfo.h"
#include "cmd/faxserver/RequestJobInfo.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/roster/PhoneState.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "message.pb.h"
#include "service/chat/ServerHttpsUrl.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/FailureText.h"
#include "service/connection/IQDispatcher.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "ui/text/TextConverter.h"
#include "util/log/Redaction.h"
#include "util/ui/Callback.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>

#include <cmath>
#include <utility>

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lcFaxController, "controller.FaxController")

const QString kWaitingParent = QStringLiteral("faxserver/waiting/");
const QString kProgressTag = QStringLiteral("faxUploadProgress");

} // namespace

FaxController::FaxController(QObject* parent)
    : AbstractController(parent)
    , m_networkAccessManager(new QNetworkAccessManager(this))
{ }

FaxController::~FaxController() = default;

void FaxController::initController()
{
    service::Registry* registry = getRegistry();
    m_toastService = registry->get<service::ToastService>();
    m_connectionService = registry->get<service::ConnectionService>();
    if (registry->has<TextConverter>())
        m_textConverter = registry->get<TextConverter>();

    m_connectionService->commandDispatcher.addListener<qv::cmd::faxserver::RequestJobInfo>(
        [this](const qv::cmd::faxserver::RequestJobInfo& command) { onCommand(command); });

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
    return objectName.section(QLatin1Char('/'), -1);
}

void FaxController::doSendFaxFile(const QUrl& fileUrl, const QString& faxNumber, bool autosend)
{
    sendFaxFile(fileUrl, faxNumber, autosend, [](const QString&) { });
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
        Q_EMIT m_toastService->warning(lcFaxController(), tr("Sending fax failed (%1)").arg(file->errorString()));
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
    for (qint64 read = source.read(buffer, sizeof buffer); read > 0; read = source.read(buffer, sizeof buffer)) {
        copied += read;
        if (copied > maxFileSize) {
            Q_EMIT m_toastService->warning(lcFaxController(), tr("File size too big, only max 10 MB allowed"));
            return;
        }
        if (file->write(buffer, read) != read) {
            Q_EMIT m_toastService->warning(lcFaxController(), tr("Sending fax failed (%1)").arg(file->errorString()));
            return;
        }
    }
    file->flush();
    file->seek(0);

    auto* dispatcher = new service::ServerMessageDispatcher(m_connectionService, this);
    qv::proto::message::ClientMessage message;
    message.mutable_createassetrequest()->set_parent(kWaitingParent.toStdString());
    using ServerMessage = qv::proto::message::ServerMessage;
    dispatcher->messageListener.addListener<qv::proto::asset::CreateAssetResponse>(ServerMessage::kCreateAssetResponse,
        [this, file, label, callback, autosend, faxNumber](const qv::proto::asset::CreateAssetResponse& response) {
            onAssetCreated(response, file, label, callback, autosend, faxNumber);
        });
    // A refusal, a time-out or the connection gone: reported once, naming no job.
    auto reported = QSharedPointer<bool>::create(false);
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [this, reported](const qv::proto::base::Failure& failure) {
            if (std::exchange(*reported, true))
                return;
            m_waitingFaxNumbers.remove(QString());
            Q_EMIT m_toastService->warning(lcFaxController(),
                tr("Failed to prepare to send fax file. Server reported error: %1")
                    .arg(service::FailureText::forReason(
                        int(failure.reason()), QString::fromStdString(failure.message()))));
            Q_EMIT sendingFileFailed(QString());
        });
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this, reported](const QString& reason) {
        if (std::exchange(*reported, true))
            return;
        Q_EMIT m_toastService->warning(lcFaxController(), tr("Sending fax failed (%1)").arg(reason));
        Q_EMIT sendingFileFailed(QString());
    });
    dispatcher->sendMessage(message);
}

void FaxController::onAssetCreated(const qv::proto::asset::CreateAssetResponse& response,
    const QSharedPointer<QTemporaryFile>& file, const QString& label, const JobIdCallback& callback, bool autosend,
    const QString& faxNumber)
{
    const QUrl uploadUrl = service::serverHttpsUrl(
        account()->environment()->loginDetailsServer(), QString::fromStdString(response.url()));
    const QString jobId = jobIdOf(QString::fromStdString(response.fileasset().object_name()));
    if (jobId.isEmpty()) {
        // Nothing could ever be released or withdrawn under an empty id.
        qCWarning(lcFaxController) << "The server named no fax job for the upload";
        Q_EMIT m_toastService->warning(lcFaxController(), tr("Sending fax failed (%1)").arg(tr("no fax job")));
        Q_EMIT sendingFileFailed(jobId);
        return;
    }
    if (!autosend)
        m_waitingFaxNumbers.insert(jobId, faxNumber);
    callback(jobId);

    QString jobTitle = QString::fromStdString(response.fileasset().display_name());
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

    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType, file.data());
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"file\"; filename=\"file\""));
    part.setBodyDevice(file.data());
    form->append(part);

    const QNetworkRequest request(uploadUrl);
    qCDebug(lcFaxController).noquote() << "Start uploading fax file, jobname is:" << jobTitle;
    QNetworkReply* reply = m_networkAccessManager->post(request, form);
    setUploadProgress(0);

    connect(reply, &QNetworkReply::finished, this, [this, jobId, reply, jobTitle, file] {
        reply->deleteLater();
        setUploadProgress(-1);
        Q_EMIT m_toastService->removeByTag(kProgressTag);
        if (reply->error() != QNetworkReply::NoError) {
            qCWarning(lcFaxController).noquote()
                << "Fax upload failed: "
                << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())
                << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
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
    });
    connect(reply, &QNetworkReply::uploadProgress, this,
        [this, label](qint64 sent, qint64 total) { onUploadProgress(label, sent, total); });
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
        qCWarning(lcFaxController).noquote() << "Not sending fax without" << (jobId.isEmpty() ? "job" : "number");
        Q_EMIT m_toastService->warning(lcFaxController(),
            jobId.isEmpty() ? tr("There is no fax to send") : tr("Enter a fax number to send the fax"));
        return;
    }

    auto* command = new qv::cmd::faxserver::NewJobInfo;
    command->setId(jobId);
    command->setFax(number);
    command->setTag(tag);
    command->setPrefix(QStringLiteral("auto"));

    auto* dispatcher = new service::IQDispatcher(m_connectionService);
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [this, jobId, number, title](const QString& reason, int code) {
            qCWarning(lcFaxController).noquote().nospace()
                << "Failed to send fax. JobId: " << jobId << " Code: " << code << " Reason: " << reason;
            Q_EMIT m_toastService->warning(lcFaxController(), tr("Something went wrong with sending fax"));
            if (m_currentFaxJobId == jobId)
                resetCurrentFaxJob();
            Q_EMIT faxSendFailed(jobId, number, title);
            Q_EMIT sendFaxDone(jobId);
        });
    connect(dispatcher, &util::AbstractDispatcher::requestSuccessful, this, [this, jobId, number] {
        qCInfo(lcFaxController).noquote() << "Fax is sent successfully. JobId:" << jobId << "to"
                                          << service::maskNumberForLog(number);
        Q_EMIT m_toastService->success(lcFaxController(), tr("Successfully sent fax"));
        if (m_currentFaxJobId == jobId)
            resetCurrentFaxJob();
        Q_EMIT faxSent(jobId);
        Q_EMIT sendFaxDone(jobId);
    });
    dispatcher->sendCommand(command, true);
}

void FaxController::doCancelFaxJob(const QString& jobId, util::ui::Callback* callback)
{
    qCDebug(lcFaxController).noquote() << "cancel fax job:" << jobId;
    if (jobId.isEmpty()) {
        resetCurrentFaxJob();
        return;
    }
    auto* command = new qv::cmd::faxserver::CancelJob;
    command->setId(jobId);

    auto* dispatcher = new service::IQDispatcher(m_connectionService);
    if (callback)
        dispatcher->connectCallback(callback);
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this, jobId](const QString& reason, int code) {
        qCWarning(lcFaxController).noquote().nospace()
            << "Failed to cancel fax. Code: " << code << " Reason: " << reason;
        // The job stays: its document is not moved, and the user may withdraw or send it again.
        Q_EMIT m_toastService->warning(lcFaxController(), tr("The fax job could not be cancelled"));
        Q_EMIT faxJobCancelFailed(jobId);
    });
    connect(dispatcher, &util::AbstractDispatcher::requestSuccessful, this, [this, jobId] {
        qCDebug(lcFaxController) << "Fax job cancelled";
        if (m_currentFaxJobId == jobId)
            resetCurrentFaxJob();
        Q_EMIT faxJobCancelled(jobId);
    });
    dispatcher->sendCommand(command, true);
}

void FaxController::onCommand(const qv::cmd::faxserver::RequestJobInfo& command)
{
    setCurrentFaxJobId(command.id());
    setCurrentFaxJobName(command.title());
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
        sendFaxFile(fileUrl, rosterUser->faxNumber(), false, [](const QString&) { });
    else
        qCWarning(lcFaxController) << "Can't send fax because user doesn't have fax device";
}

void FaxController::onClearWaitingFaxNumbers()
{
    m_waitingFaxNumbers.clear();
}

} // namespace ui
