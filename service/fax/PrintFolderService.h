#pragma once

#include "service/fax/PDFFaxJob.h"
#include "service/fax/PdfData.h"
#include "service/store/registry/AbstractService.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThread>

namespace service {

namespace fax {
class GhostscriptWorker;
class PDFWatcher;
} // namespace fax

// Turns the PDF files that appear in one folder of the user's choice into fax jobs, one at a
// time: the folder is watched on a thread of its own (PDFWatcher); with auto sending a number and
// a title are read from the document's control fields with Ghostscript. A document read is handed
// on (documentReady) to be uploaded; the job made for it (addJob) with a number counts down and
// asks for its release with that number and title, a job without one is offered to the user.
// When the PBX has taken the release or the withdrawal (jobEnded) the PDF moves into the folder's
// subfolder "Sent"; a document that cannot be moved is not offered again in this run. A release
// or withdrawal that fails leaves the document and its job (a failed release is offered again),
// and the folder is watched again meanwhile without taking that document. The watcher runs only
// for an account with a fax device, and starts again on every connection.
class PrintFolderService : public AbstractService
{
    Q_OBJECT

public:
    static constexpr int defaultAutoSendTimeout = 60;

    explicit PrintFolderService(QObject* parent = nullptr);
    ~PrintFolderService() override;

    // The option "faxFolder" (QV_FAX_FOLDER): a local folder watched while none is chosen yet.
    void configure() override;
    void init() override;
    void stop() override;

    QString watchedFolder() const { return m_watchedFolder; }
    bool autoSendEnabled() const { return m_autoSendEnabled; }
    QString ghostscriptPath() const { return m_ghostscriptPath; }
    int autoSendTimeout() const { return m_autoSendTimeout; }
    // The folder as a file URL's text; choosing the folder again restarts the watcher.
    void setWatchedFolder(const QString& folder);
    void setAutoSendEnabled(bool enabled);
    // A local path or a file URL's text.
    void setGhostscriptPath(const QString& path);
    void setAutoSendTimeout(int seconds);

    QMap<QString, fax::PDFFaxJobPtr> jobs() const { return m_jobs; }
    bool isWatching() const { return m_watcherThread.isRunning(); }
    // Shorter waits for tests: the watcher's settle time, the countdown's step, Ghostscript's limit.
    void setTimings(int settleMs, int tickMs, int ghostscriptLimitMs);

    void startWatcher();
    void stopWatcher();

    // The fax server's side of a document handed on by documentReady: the job made for it, which
    // is kept until it ends, or none (the server refused the upload).
    fax::PDFFaxJobPtr addJob(const QString& jobId, const QString& filePath, const fax::PdfData& data);
    void uploadRefused(const QString& filePath);
    // A kept job's upload failed: its document is not offered again in this run.
    void uploadFailed(const QString& jobId);
    // The server asks for a job's number: a kept job is offered, counts down or asks for its release.
    void jobInfoRequested(const QString& jobId, const QString& jobTitle);
    // The PBX has taken the job's release or withdrawal: its document moves into "Sent".
    void jobEnded(const QString& jobId);
    void releaseFailed(const QString& jobId, const QString& number, const QString& title);
    void withdrawalFailed(const QString& jobId);

    // Reads the test document with the chosen Ghostscript and tells how it went.
    void testGhostscript();
    // Ghostscript where it is installed becomes the chosen one; false when there is none.
    bool findGhostscript();

Q_SIGNALS:
    // A document to upload as a fax job, with what its control fields say.
    void documentReady(const QString& filePath, const service::fax::PdfData& data);
    // A job waits for the user (offered, or counting down).
    void newPdfFaxJob(service::fax::PDFFaxJobPtr job);
    // A job that sends itself has started its countdown.
    void countdownStarted(service::fax::PDFFaxJobPtr job);
    // A job goes out with its number and title now.
    void releaseRequested(service::fax::PDFFaxJobPtr job);
    // The user stopped a job's countdown: it waits for the user's number and title.
    void countdownAborted(service::fax::PDFFaxJobPtr job);
    // A release that failed: the job waits to be sent again or withdrawn with these.
    void offeredAgain(const QString& jobId, const QString& number, const QString& title);
    void sendingIsDone(QString jobId);
    void watchedFolderChanged();
    void autoSendEnabledChanged();
    void ghostscriptPathChanged();
    void autoSendTimeoutChanged();
    // A run of the watcher has started on its thread.
    void watcherStarted();
    void doStopWatcher();

private:
    void restartWatcher();
    void onConnected();
    void onDisconnected();
    void onNewPDFDetected(const QString& filePath);
    void onError(const QString& errorMsg);
    bool startGSWorker(const QString& filePath);
    void warning(const QString& text, const QString& tag = QString());

    QMap<QString, fax::PDFFaxJobPtr> m_jobs;
    QString m_watchedFolder;
    QThread m_watcherThread;
    QPointer<fax::PDFWatcher> m_watcher;
    fax::GhostscriptWorker* m_ghostscriptWorker = nullptr;
    // Documents handled in this run that stayed in the folder: never offered again.
    QSet<QString> m_handled;
    bool m_autoSendEnabled = false;
    QString m_ghostscriptPath;
    int m_autoSendTimeout = defaultAutoSendTimeout;
    int m_settleMs;
    int m_tickMs = 1000;
    int m_ghostscriptLimitMs;
    bool m_restartPending = false;
};

} // namespace service
