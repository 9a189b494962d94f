#pragma once

#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QTemporaryFile;

namespace qv::cmd::faxserver {
class RequestJobInfo;
}

namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;

// The PBX's fax server as the client uses it, in two stages: a document goes up as a waiting fax
// job (an asset under "faxserver/waiting/", whose last name segment is the job id), then the job
// is released with its number and title (NewJobInfo) or withdrawn (CancelJob). The server may
// also ask for the details of a job it holds (RequestJobInfo). Each request ends in exactly one
// call of its handler; a handler's context going away before the answer drops the answer.
class FaxService : public AbstractService
{
    Q_OBJECT

public:
    // The job the server made for an upload.
    struct WaitingJob
    {
        QString jobId;
        // The server's name of the document; empty when it gave none.
        QString displayName;
        QUrl uploadUrl;
    };
    using JobCreated = std::function<void(const WaitingJob& job)>;
    // refused: the server answered with a failure (reason is its text); else the request found
    // no answer (reason says why).
    using JobRefused = std::function<void(bool refused, const QString& reason)>;
    using Progress = std::function<void(qint64 bytesSent, qint64 bytesTotal)>;
    using Done = std::function<void(bool ok)>;

    explicit FaxService(QObject* parent = nullptr);
    ~FaxService() override;

    void init() override;

    // Asks for a waiting job. A job without an id is reported as created with an empty id.
    void createWaitingJob(QObject* context, JobCreated created, JobRefused refused);
    // Sends the file to the job's upload address as a form's "file" part.
    void upload(const QUrl& url, const QSharedPointer<QTemporaryFile>& file, QObject* context,
        Progress progress, Done done);
    // Releases the job to the number with the title.
    void releaseJob(
        const QString& jobId, const QString& number, const QString& title, QObject* context, Done done);
    // Withdraws the job; callback (when given) follows the request as a view's callback does.
    void cancelJob(const QString& jobId, util::ui::Callback* callback, QObject* context, Done done);

    // The job id of an asset's object name: its last segment.
    static QString jobIdOf(const QString& objectName);

Q_SIGNALS:
    // The server asks for the number of a job it holds.
    void jobInfoRequested(const QString& jobId, const QString& title);

private:
    void onCommand(const qv::cmd::faxserver::RequestJobInfo& command);

    QSharedPointer<ConnectionService> m_connectionService;
    QNetworkAccessManager* m_network = nullptr;
};

} // namespace service
