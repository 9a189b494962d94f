#pragma once

#include "service/fax/FaxService.h"
#include "ui/controller/AbstractController.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QTemporaryFile;

namespace data {
class RosterUser;
}

namespace service {
class ToastService;
}

namespace util::ui {
class Callback;
}

namespace ui {

class TextConverter;

// Sends documents as faxes through the fax service, in two stages: the file is uploaded as a
// waiting fax job, then the job is released with its number and title or withdrawn. Between the
// two the user confirms number and title in the fax drawer, or the PDF folder watcher does it for
// a printed document. The controller keeps the current job that the drawer shows and
// edits, and the number chosen for each upload that still waits for the user's confirmation.
class FaxController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString currentFaxJobId READ currentFaxJobId NOTIFY currentFaxJobIdChanged)
    Q_PROPERTY(QString currentFaxJobNumber READ currentFaxJobNumber WRITE setCurrentFaxJobNumber NOTIFY
            currentFaxJobNumberChanged)
    Q_PROPERTY(QString currentFaxJobName READ currentFaxJobName WRITE setCurrentFaxJobName NOTIFY
            currentFaxJobNameChanged)
    // The upload in progress, 0 to 100; -1 while none runs.
    Q_PROPERTY(int uploadProgress READ uploadProgress NOTIFY uploadProgressChanged)

public:
    static constexpr qint64 maxFileSize = 10 * 1024 * 1024;
    using JobIdCallback = std::function<void(const QString& jobId)>;

    explicit FaxController(QObject* parent = nullptr);
    ~FaxController() override;

    void initController() override;

    QString currentFaxJobId() const { return m_currentFaxJobId; }
    QString currentFaxJobNumber() const { return m_currentFaxJobNumber; }
    QString currentFaxJobName() const { return m_currentFaxJobName; }
    int uploadProgress() const { return m_uploadProgress; }
    void setCurrentFaxJobId(const QString& id);
    void setCurrentFaxJobNumber(const QString& number);
    void setCurrentFaxJobName(const QString& name);
    void resetCurrentFaxJob();

    // As doSendFaxFile; callback (not empty) gets the job id once the server has created the
    // asset, before the file goes up. It is not called when the request fails or gets no answer.
    // Releases the job with this number and title, whatever job the drawer shows.
    void doSendFaxJob(const QString& jobId, const QString& number, const QString& title);
    void doSendFaxFileWithCallback(
        const QUrl& fileUrl, const QString& faxNumber, bool autosend, JobIdCallback callback);

    // The percentage shown for an upload: rounded half away from zero.
    static uint progressPercent(qint64 bytesSent, qint64 bytesTotal);
    // The job id of an asset's object name: its last segment.
    static QString jobIdOf(const QString& objectName);

Q_SIGNALS:
    void newFaxJob(QString jobId, QString jobTitle);
    void openFaxDialog();
    void sendingFileFailed(QString jobId);
    void sendFaxDone(QString jobId);
    void faxJobCancelled(QString jobId);
    // A withdrawal the PBX refused or did not answer: the job stays.
    void faxJobCancelFailed(QString jobId);
    // A release the PBX confirmed; sendFaxDone follows for every end of a release.
    void faxSent(QString jobId);
    // A release the PBX refused or did not answer, with the number and title it carried; the job
    // may still wait on the fax server. sendFaxDone follows.
    void faxSendFailed(QString jobId, QString number, QString title);
    void currentFaxJobNumberChanged();
    void currentFaxJobNameChanged();
    void currentFaxJobIdChanged();
    void uploadProgressChanged();

private Q_SLOTS:
    void onFaxRequested(QSharedPointer<data::RosterUser> rosterUser, const QUrl& fileUrl);
    void onClearWaitingFaxNumbers();

public Q_SLOTS:
    void doSendFaxFile(const QUrl& fileUrl, const QString& faxNumber = QString(), bool autosend = false);
    void doSendFax();
    void doCancelFaxJob(const QString& jobId, util::ui::Callback* callback = nullptr);

private:
    void sendFaxFile(
        const QUrl& fileUrl, const QString& faxNumber, bool autosend, const JobIdCallback& callback);
    void onJobCreated(const service::FaxService::WaitingJob& job, const QSharedPointer<QTemporaryFile>& file,
        const QString& label, const JobIdCallback& callback, bool autosend, const QString& faxNumber);
    void onUploaded(bool ok, const QString& jobId, const QString& jobTitle);
    void onUploadProgress(const QString& label, qint64 bytesSent, qint64 bytesTotal);
    void setUploadProgress(int percent);
    void onJobInfoRequested(const QString& jobId, const QString& title);

    QHash<QString, QString> m_waitingFaxNumbers;
    QSharedPointer<service::FaxService> m_faxService;
    QSharedPointer<service::ToastService> m_toastService;
    QSharedPointer<TextConverter> m_textConverter;
    QString m_currentFaxJobNumber;
    QString m_currentFaxJobId;
    QString m_currentFaxJobName;
    int m_uploadProgress = -1;
};

} // namespace ui
