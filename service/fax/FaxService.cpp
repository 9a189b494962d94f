/*
 * Carries a fax from an empty waiting job to its release or cancellation. createWaitingJob obtains
 * a job id and an upload address, upload posts the document there over HTTP, and releaseJob or
 * cancelJob then refers to the job by its id. Protobuf messages create the job, IQ commands
 * release or cancel it, and both use the connection fetched in init(). Handlers are called
 * asynchronously and are guarded by the caller's context object.
 */
#include "service/fax/FaxService.h"

#include "cmd/base/Success.h"
#include "cmd/faxserver/CancelJob.h"
#include "cmd/faxserver/NewJobInfo.h"
#include "cmd/faxserver/RequestJobInfo.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "message.pb.h"
#include "service/chat/ServerHttpsUrl.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/FailureText.h"
#include "service/connection/IQDispatcher.h"
#include "service/connection/ServerMessageDispatcher.h"
#include "service/store/registry/Registry.h"
#include "util/log/Redaction.h"
#include "util/ui/Callback.h"

#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryFile>

#include <utility>

namespace service {

namespace {

Q_LOGGING_CATEGORY(lcFaxService, "service.FaxService")

const QString kWaitingParent = QStringLiteral("faxserver/waiting/");

} // namespace

FaxService::FaxService(QObject* parent)
    : AbstractService(parent)
    , m_network(new QNetworkAccessManager(this))
{ }

FaxService::~FaxService() = default;

void FaxService::init()
{
    m_connectionService = getRegistry()->get<ConnectionService>();
    // This listener sits on the connection's own dispatcher, because the server sends the command
    // unasked and not as the answer to a request.
    m_connectionService->commandDispatcher.addListener<qv::cmd::faxserver::RequestJobInfo>(
        [this](const qv::cmd::faxserver::RequestJobInfo& command) { onCommand(command); });
}

QString FaxService::jobIdOf(const QString& objectName)
{
    // "faxserver/waiting/42" gives "42". A name without a slash is returned whole, and one that
    // ends in a slash gives an empty id.
    return objectName.section(QLatin1Char('/'), -1);
}

void FaxService::createWaitingJob(QObject* context, JobCreated created, JobRefused refused)
{
    // The guard is checked when an answer arrives, not when the request is sent, so a view that
    // closes in between is never called.
    const QPointer<QObject> guard(context);
    auto* dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    qv::proto::message::ClientMessage message;
    message.mutable_createassetrequest()->set_parent(kWaitingParent.toStdString());
    using ServerMessage = qv::proto::message::ServerMessage;
    dispatcher->messageListener.addListener<qv::proto::asset::CreateAssetResponse>(
        ServerMessage::kCreateAssetResponse,
        [this, guard, created](const qv::proto::asset::CreateAssetResponse& response) {
            if (!guard)
                return;
            WaitingJob job;
            job.jobId = jobIdOf(QString::fromStdString(response.fileasset().object_name()));
            job.displayName = QString::fromStdString(response.fileasset().display_name());
            // The address in the response is resolved against the login server of the account's
            // environment before the caller sees it.
            job.uploadUrl = serverHttpsUrl(
                account()->environment()->loginDetailsServer(), QString::fromStdString(response.url()));
            created(job);
        });
    // A refusal, a time-out or the connection gone: reported once.
    auto reported = QSharedPointer<bool>::create(false);
    // The failure listener and requestFailed can both fire for one request, so they share the flag
    // in reported. The first one gets false from std::exchange and calls refused; a later one gets
    // true and returns. The flag lives in a shared pointer because both lambdas outlive this
    // method.
    dispatcher->messageListener.addListener<qv::proto::base::Failure>(
        ServerMessage::kFailure, [guard, refused, reported](const qv::proto::base::Failure& failure) {
            if (std::exchange(*reported, true) || !guard)
                return;
            refused(true,
                FailureText::forReason(int(failure.reason()), QString::fromStdString(failure.message())));
        });
    // Covers requests that end without a failure message from the server, hence refused is called
    // with false and the plain reason.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [guard, refused, reported](const QString& reason) {
            if (std::exchange(*reported, true) || !guard)
                return;
            refused(false, reason);
        });
    dispatcher->sendMessage(message);
}

void FaxService::upload(const QUrl& url, const QSharedPointer<QTemporaryFile>& file, QObject* context,
    Progress progress, Done done)
{
    const QPointer<QObject> guard(context);
    // The file is the parent of the form, so the form is deleted together with it.
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType, file.data());
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"file\"; filename=\"file\""));
    // The part does not take ownership of the device and reads from it while sending, so the file
    // must be open for reading and outlive the transfer.
    part.setBodyDevice(file.data());
    form->append(part);

    QNetworkReply* reply = m_network->post(QNetworkRequest(url), form);
    // Capturing file keeps the temporary file, and with it the form, alive until the reply is
    // gone. Dropping the capture could delete the document in the middle of the upload.
    connect(reply, &QNetworkReply::finished, this, [reply, file, guard, done] {
        // The caller owns a finished reply, and deleteLater is required because the reply is still
        // emitting its signal here.
        reply->deleteLater();
        const bool ok = reply->error() == QNetworkReply::NoError;
        if (!ok) {
            // The status is logged as 0 when the transfer failed before any HTTP status arrived.
            qCWarning(lcFaxService).noquote()
                << "Fax upload failed: "
                << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())
                << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        }
        if (guard)
            done(ok);
    });
    // Total is -1 while Qt does not know the upload size, so a handler must not divide by it
    // unchecked.
    connect(reply, &QNetworkReply::uploadProgress, this, [guard, progress](qint64 sent, qint64 total) {
        if (guard)
            progress(sent, total);
    });
}

void FaxService::releaseJob(
    const QString& jobId, const QString& number, const QString& title, QObject* context, Done done)
{
    const QPointer<QObject> guard(context);
    auto* command = new qv::cmd::faxserver::NewJobInfo;
    command->setId(jobId);
    command->setFax(number);
    command->setTag(title);
    command->setPrefix(QStringLiteral("auto"));

    auto* dispatcher = new IQDispatcher(m_connectionService);
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
    // The failure is logged before the guard is checked, so it leaves a trace even when the view
    // has gone.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [jobId, guard, done](const QString& reason, int code) {
            qCWarning(lcFaxService).noquote().nospace()
                << "Failed to send fax. JobId: " << jobId << " Code: " << code << " Reason: " << reason;
            if (guard)
                done(false);
        });
    connect(dispatcher, &util::AbstractDispatcher::requestSuccessful, this, [jobId, number, guard, done] {
        // The number is masked because log files may be passed on; the job id is enough to follow
        // the fax.
        qCInfo(lcFaxService).noquote()
            << "Fax is sent successfully. JobId:" << jobId << "to" << maskNumberForLog(number);
        if (guard)
            done(true);
    });
    dispatcher->sendCommand(command, true);
}

void FaxService::cancelJob(const QString& jobId, util::ui::Callback* callback, QObject* context, Done done)
{
    const QPointer<QObject> guard(context);
    auto* command = new qv::cmd::faxserver::CancelJob;
    command->setId(jobId);

    auto* dispatcher = new IQDispatcher(m_connectionService);
    if (callback)
        dispatcher->connectCallback(callback);
    // Success has no handler of its own here; the result reaches done through the two dispatcher
    // signals below.
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(nullptr);
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
        [guard, done](const QString& reason, int code) {
            qCWarning(lcFaxService).noquote().nospace()
                << "Failed to cancel fax. Code: " << code << " Reason: " << reason;
            if (guard)
                done(false);
        });
    connect(dispatcher, &util::AbstractDispatcher::requestSuccessful, this, [guard, done] {
        qCDebug(lcFaxService) << "Fax job cancelled";
        if (guard)
            done(true);
    });
    dispatcher->sendCommand(command, true);
}

void FaxService::onCommand(const qv::cmd::faxserver::RequestJobInfo& command)
{
    Q_EMIT jobInfoRequested(command.id(), command.title());
}

} // namespace service
