#pragma once

#include "data/log/LogDbConfig.h"
#include "service/store/registry/AbstractService.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <optional>

namespace data {
class Environment;
class LogWriteWorker;
} // namespace data

namespace qv::proto::adapter {
class LogMessage;
}

namespace qv::proto::logging {
class LogMessage;
}

namespace qv::proto::message {
class ServerMessage;
}

namespace google::protobuf {
template<typename T>
class RepeatedPtrField;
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

    // Log upload: one batch of at most 250 rows after the last transmitted rowid, oldest first;
    // the highest rowid in it, or -1 when there is nothing to send or the query failed.
    qint64 getLogs(data::LogDbConfig& config,
        google::protobuf::RepeatedPtrField<qv::proto::logging::LogMessage>* messages, qint64 lastRowId);
    // True while uploads pause (the user has a call).
    bool throttleSendLogs() const;
    // The upload's timing: the idle and the draining interval, and how long a sent batch waits
    // for a refusal before it counts as delivered.
    void setUploadTimings(int idleMs, int drainMs, int settleMs);

Q_SIGNALS:
    void setLastSentRowIdAsync(qint64 rowId, const QString& logDbKey);

public Q_SLOTS:
    void onDebugModeChanged();
    // One pass of the log upload.
    void sendLogs();
    void openStore(QSqlDatabase& db);

private:
    static bool debugModeOn();
    void postRecord(const QString& appName, const QString& pid, const QString& tid, quint64 timestamp,
        QtMsgType level, const QString& category, const QString& message);
    void connectUpload();
    void settleBatch(bool delivered);
    void onUploadAnswer(const QString& id, const qv::proto::message::ServerMessage& msg);

    // The batch sent and not yet settled: delivered (its rowid stored) or not (sent again).
    struct PendingBatch
    {
        QString requestId;
        qint64 rowId = -1;
        QString logDbKey;
        quint64 connection = 0;
    };

    QPointer<data::LogWriteWorker> m_writer;
    QPointer<QThread> m_writerThread;
    std::atomic<data::LogWriteWorker*> m_writerForHandler { nullptr };
    std::atomic<data::Environment*> m_environment { nullptr };
    QTimer m_uploadTimer;
    QTimer m_settleTimer;
    int m_uploadIdleMs = 10000;
    int m_uploadDrainMs = 250;
    std::optional<PendingBatch> m_pending;
    // The newest delivered rowid per log database key until the writer has stored it: the upload
    // timer may fire again before the writer thread got to it, and must not send the rows twice.
    QHash<QString, qint64> m_unsavedSentRowIds;
    quint64 m_connectionCount = 0;
    bool m_uploadConnected = false;
    QList<data::LogDbConfig> m_readOnlyConfigs;
    int m_logLevelTransmissionThreshold = 1;
    std::atomic<bool> m_stopped { false };
    std::atomic<bool> m_handlerReady { false };
    bool m_debugModeConnected = false;
};

} // namespace service::log
