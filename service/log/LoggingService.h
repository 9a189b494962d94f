#pragma once

#include "data/log/LogDbConfig.h"
#include "service/registry/AbstractService.h"

#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdint>

namespace data {
class Environment;
class LogWriteWorker;
} // namespace data

namespace qv::proto::adapter {
class LogMessage;
}

namespace service::log {

// Takes over Qt's message handling for the whole process: every message that passes the category
// rules is printed as one line on standard output and stored as one row of the log database by the
// log writer on its own thread. Also exports the log database and records helper programs' lines.
class LoggingService : public AbstractService
{
    Q_OBJECT

public:
    static constexpr const char* MessagePattern
        = "[%{time yyyy-MM-dd hh:mm:ss.zzz}] [P%{pid}] [T%{threadid}] [%{type}] [%{category}] %{message}";

    LoggingService();
    ~LoggingService() override;

    static LoggingService* instance();

    void init() override;
    // At the quit: stops the upload and waits until the lines logged so far are written. Lines
    // logged later are still stored.
    void stop() override;
    // The very end of logging, after the program's last line: writes every line logged so far,
    // closes the log database and joins the writer's thread. From then on lines go to standard
    // error in a short form and are not stored.
    void stopWriter();

    static void configureLoggingRules(bool debug);
    static void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static QList<data::LogDbConfig> initLogDbConfigs(const QString& logDbPath, const QString& suffix);
    static QString qtLoglevelToString(QtMsgType level);

    // Every row of a log database as text lines, oldest first; an empty path means the user
    // directory's "log.db". Usable before any service exists.
    static QStringList getAllLogs(const QString& path);
    // One log record of a helper program: printed and stored under the helper's name.
    static void logAdapter(
        const QString& name, const QString& pid, const qv::proto::adapter::LogMessage& record);

    void writeLog(const QString& appName, const QString& pid, const QString& tid, quint64 timestamp,
        QtMsgType level, const QString& category, const QString& message);
    void resetLogDatabase();

    int logLevelTransmissionThreshold() const { return m_logLevelTransmissionThreshold; }
    data::LogWriteWorker* writer() const;

Q_SIGNALS:
    void setLastSentRowIdAsync(qint64 rowId, const QString& logDbKey);

public Q_SLOTS:
    void onDebugModeChanged();
    void openStore(QSqlDatabase& db);

private:
    static bool debugModeOn();
    void postRecord(const QString& appName, const QString& pid, const QString& tid, quint64 timestamp,
        QtMsgType level, const QString& category, const QString& message);

    QPointer<data::LogWriteWorker> m_writer;
    QPointer<QThread> m_writerThread;
    std::atomic<data::LogWriteWorker*> m_writerForHandler { nullptr };
    std::atomic<data::Environment*> m_environment { nullptr };
    QTimer m_uploadTimer;
    QList<data::LogDbConfig> m_readOnlyConfigs;
    int m_logLevelTransmissionThreshold = 1;
    std::atomic<bool> m_stopped { false };
    std::atomic<bool> m_handlerReady { false };
    bool m_debugModeConnected = false;
};

} // namespace service::log
