#pragma once

#include "service/fax/PDFFaxJob.h"
#include "service/fax/PdfData.h"
#include "ui/controller/AbstractController.h"

#include <QMap>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QString>

namespace service {
class PrintFolderService;
} // namespace service

namespace ui {

class FaxController;
class ToastController;

// The print folder's settings page and its jobs in the views: the print folder service watches
// the folder, reads the documents and moves the sent ones; this controller uploads what it hands
// on through the fax controller, passes the fax server's answers back, shows a job's countdown as
// a toast and opens the fax drawer for a job that waits for the user's number and title.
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
    // What the timeout field lets the user type: a whole number of seconds from 1, at most nine
    // digits.
    Q_PROPERTY(QRegularExpression timeoutPattern READ timeoutPattern CONSTANT FINAL)

public:
    explicit PDFWatcherController(QObject* parent = nullptr);
    ~PDFWatcherController() override;

    void initController() override;

    QString watchedFolder() const;
    bool autoSendEnabled() const;
    QString ghostscriptPath() const;
    int autoSendTimeout() const;
    QRegularExpression timeoutPattern() const
    {
        return QRegularExpression(QStringLiteral("^[1-9]\\d{0,8}$"));
    }
    // The folder as a file URL's text; choosing the folder again restarts the watcher.
    void setWatchedFolder(const QString& folder);
    void setAutoSendEnabled(bool enabled);
    void setGhostscriptPath(const QString& path);
    void setAutoSendTimeout(int seconds);

    QMap<QString, service::fax::PDFFaxJobPtr> jobs() const;
    bool isWatching() const;
    // Shorter waits for tests: the watcher's settle time, the countdown's step, Ghostscript's limit.
    void setTimings(int settleMs, int tickMs, int ghostscriptLimitMs);

    Q_INVOKABLE QString displayWatchedFolder() const;

Q_SIGNALS:
    void sendingIsDone(QString jobId);
    void newPdfFaxJob(service::fax::PDFFaxJobPtr job);
    void doStartWatcher(QString folderPath);
    // The views stop the watcher while a file dialog is open.
    void doStopWatcher();
    void watchedFolderChanged();
    void autoSendEnabledChanged();
    void ghostscriptPathChanged();
    void autoSendTimeoutChanged();
    // A run of the watcher has started on its thread.
    void watcherStarted();

public Q_SLOTS:
    void startWatcher();
    void testGhostscript();
    void scanForGhostscriptInstallation();

private:
    void upload(const QString& filePath, const service::fax::PdfData& data);
    void showCountdown(const service::fax::PDFFaxJobPtr& job);
    void release(const service::fax::PDFFaxJobPtr& job);
    // The fax drawer shows the job with its number and title; offer() opens it too.
    void showInDrawer(const QString& jobId, const QString& number, const QString& title);
    void offer(const QString& jobId, const QString& number, const QString& title);

    QSharedPointer<service::PrintFolderService> m_folder;
    QSharedPointer<FaxController> m_faxController;
    QSharedPointer<ToastController> m_toastController;
};

} // namespace ui
