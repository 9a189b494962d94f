#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

namespace service::fax {

// One PDF of the watched folder handed to the fax controller: its job id, its file, its number
// and title, and for a job that sends itself the countdown until it does. The print folder
// service makes and keeps the jobs; the countdown toast shows them.
class PDFFaxJob : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString jobId READ jobId CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(bool autoSend READ autoSend CONSTANT)
    Q_PROPERTY(QString faxNumber READ faxNumber CONSTANT)
    Q_PROPERTY(QString jobTitle READ jobTitle CONSTANT)
    Q_PROPERTY(int autoSendTimeout READ autoSendTimeout NOTIFY autoSendTimeoutChanged FINAL)

public:
    PDFFaxJob(
        const QString& jobId, const QString& fileName, QObject* parent, bool autoSend, int autoSendTimeout);
    ~PDFFaxJob() override;

    QString jobId() const { return m_jobId; }
    QString fileName() const { return m_fileName; }
    bool autoSend() const { return m_autoSend; }
    int autoSendTimeout() const { return m_autoSendTimeout; }
    QString faxNumber() const { return m_faxNumber; }
    QString jobTitle() const { return m_jobTitle; }
    // Set before the job is shown; they emit nothing.
    void setFaxNumber(const QString& number) { m_faxNumber = number; }
    void setJobTitle(const QString& title) { m_jobTitle = title; }

    // Starts the countdown of a job that sends itself; nothing for the others or a zero timeout.
    void startAutoSendTimer();
    // The countdown's step, 1000 ms unless a test shortens it.
    void setTickInterval(int ms) { m_tickMs = ms; }

Q_SIGNALS:
    void autoSendTimeoutChanged();
    // The countdown has ended.
    void doSendFile();
    // The user aborts the countdown (from the toast, its popup or a notification).
    void doAbortAutoSend();

private:
    void onTick();

    QString m_jobId;
    QString m_fileName;
    bool m_autoSend = false;
    int m_autoSendTimeout = 0;
    QTimer m_autoSendTimer;
    QString m_faxNumber;
    QString m_jobTitle;
    int m_tickMs = 1000;
    bool m_started = false;
};

using PDFFaxJobPtr = QSharedPointer<PDFFaxJob>;

} // namespace service::fax

Q_DECLARE_METATYPE(service::fax::PDFFaxJobPtr)
