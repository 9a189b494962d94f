#pragma once

#include "service/fax/PdfData.h"
#include "ui/controller/AbstractController.h"
#include "ui/fax/PDFFaxJob.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QThread>

namespace service {
class SettingsStore;
class ToastService;
} // namespace service

namespace service::fax {
class GhostscriptWorker;
class PDFWatcher;
} // namespace service::fax

namespace ui {

class FaxController;
class ToastController;

// Turns the PDF files that appear in one folder of the user's choice into fax jobs, one at a
// time: the folder is watched on a thread of its own (PDFWatcher); with auto sending a number and
// a title are read from the document's control fields with Ghostscript; the fax controller
// uploads the file; a job with a number counts down and releases itself with that number and
// title, a job without one opens the fax drawer. When the PBX has taken the release or the
// withdrawal the PDF moves into the folder's subfolder "Sent"; a document that cannot be moved is
// not offered again in this run. A release or withdrawal that fails leaves the document and its
// job (a failed release offers the job in the drawer again), and the folder is watched again
// meanwhile without taking that document. The watcher runs only for an account with a fax
// device, and starts again on every connection.
class PDFWatcherController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString watchedFolder READ watchedFolder WRITE setWatchedFolder NOTIFY watchedFolderChanged)
    Q_PROPERTY(
        bool autoSendEnabled READ autoSendEnabled WRITE setAutoSendEnabled NOTIFY autoSendEnabledChanged)
    Q_PROPERTY(
        QString ghostscriptPath READ ghostscriptPath WRITE setGhostscriptPath NOTIFY ghostscriptPathChanged)
    Q_PROPERTY(
        int autoSendTimeout READ autoSendTimeout WRITE setAutoSendTimeout NOTIFY autoSendTimeoutChanged)

public:
    static constexpr int defaultAutoSendTimeout = 60;

    explicit PDFWatcherController(QObject* parent = nullptr);
    ~PDFWatcherController() override;

    // The option "faxFolder" (QV_FAX_FOLDER): a local folder watched while none is chosen yet.
    void configure() override;
    void initController() override;
    void stop() override;

    QString watchedFolder() const { return m_watchedFolder; }
    bool autoSendEnabled() const { return m_autoSendEnabled; }
    QString ghostscriptPath() const { return m_ghostscriptPath; }
    int autoSendTimeout() const { return m_autoSendTimeout; }
    // The folder as a file URL's text; choosing the folder again restarts the watcher.
    void setWatchedFolder(const QString& folder);
    void setAutoSendEnabled(bool enabled);
    void setGhostscriptPath(const QString& path);
    void setAutoSendTimeout(int seconds);

    QMap<QString, PDFFaxJobPtr> jobs() const { return m_pdfFaxJobs; }
    bool isWatching() const { return m_watcherThread.isRunning(); }
    // Shorter waits for tests: the watcher's settle time, the countdown's step, Ghostscript's limit.
    void setTimings(int settleMs, int tickMs, int ghostscriptLimitMs);

    Q_INVOKABLE QString displayWatchedFolder() const;

Q_SIGNALS:
    void sendingIsDone(QString jobId);
    void newPdfFaxJob(ui::PDFFaxJobPtr job);
    void doStartWatcher(QString folderPath);
    void doStopWatcher();
    void watchedFolderChanged();
    void autoSendEnabledChanged();
    void ghostscriptPathChanged();
    void autoSendTimeoutChanged();
    // A run of the watcher has started on its thread (after doStartWatcher).
    void watcherStarted();

public Q_SLOTS:
    void startWatcher();
    void onFaxViewClosed(const QString& jobId);
    void testGhostscript();
    void scanForGhostscriptInstallation();

private Q_SLOTS:
    void restartWatcher();
    void onConnected();
    void onDisconnected();
    void onNewPDFDetected(const QString& filePath);
    void onNewFaxJob(const QString& jobId, const QString& jobTitle);
    void onReleaseFailed(const QString& jobId, const QString& number, const QString& title);
    void onWithdrawalFailed(const QString& jobId);
    void onError(const QString& errorMsg);

private:
    bool startGSWorker(const QString& filePath);
    void createPDFFaxJob(const QString& filePath, const service::fax::PdfData& data);
    void showAutoSendToast(const QString& jobId);
    void sendJob(const PDFFaxJobPtr& job);
    void warning(const QString& text, const QString& tag = QString());

    QMap<QString, PDFFaxJobPtr> m_pdfFaxJobs;
    QString m_watchedFolder;
    QThread m_watcherThread;
    QPointer<service::fax::PDFWatcher> m_watcher;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<FaxController> m_faxController;
    QSharedPointer<ToastController> m_toastController;
    QSharedPointer<service::ToastService> m_toastService;
    service::fax::GhostscriptWorker* m_ghostscriptWorker = nullptr;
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

} // namespace ui
