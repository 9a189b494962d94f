#pragma once

#include "data/log/LogDbConfig.h"

#include <QLatin1String>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

class QTimer;

namespace data {

// Owns the write side of the log database on a thread of its own: creates the file and its tables,
// appends one row per log line, caps the table at the newest rows, vacuums monthly, records the
// last transmitted rowid and empties the file on request. Other threads reach it by queued calls.
class LogWriteWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 100000;

    explicit LogWriteWorker(QObject* parent = nullptr);
    ~LogWriteWorker() override;

    // Called once on the worker's thread when that thread starts.
    void run(const QList<data::LogDbConfig>& configs);
    void closeStore();

    static QList<data::LogDbConfig> initLogDbConfigs(const QString& path);

    static QVariant getValueFromLogSettingsTable(QSqlDatabase& db, const QString& key, QVariant defaultValue);
    static bool execQuery(QSqlQuery& query);
    static bool execQuery(QSqlDatabase& db, const QString& statement);
    static bool setValueInLogSettingsTable(QSqlDatabase& db, const QString& key, const QString& value);
    static bool tableExists(QSqlDatabase& db, QLatin1String name);
    static bool createTableIfNotExists(QSqlDatabase& db, QLatin1String name, const QString& createStatement);
    // Gives an open connection to the log a small page cache (PageCacheKiB) instead of SQLite's
    // 2 MiB: its statements append rows, or walk the table once in rowid order (the cap, an upload
    // batch, an export), which no cache speeds up, while every page read stays cached for as long
    // as the connection lasts.
    static void keepPageCacheSmall(QSqlDatabase& db);
    static constexpr int PageCacheKiB = 256;

    static QString readWriteConnectionName();

    // Queues one row from any thread. Rows are written on the worker's thread in the order queued.
    void postLog(const QString& appName, const QString& pid, const QString& tid, quint64 timestamp,
        QtMsgType level, const QString& category, const QString& message);
    // Queues the reset of the database from any thread, in line with the rows: rows queued before
    // go to the old file, rows queued after to the new one.
    void requestReset();
    // Writes the rows queued so far, in order, in one transaction per file. On the worker's thread.
    void flushRows();

public Q_SLOTS:
    void writeLog(const QString& appName, const QString& pid, const QString& tid, quint64 timestamp,
        QtMsgType level, const QString& category, const QString& message);
    void setLastSentRowId(qint64 rowid, const QString& logDbKey);
    void resetDatabase();

Q_SIGNALS:
    void databaseInitialized();
    void lastRowIdUpdated();

private:
    struct Row
    {
        QString appName;
        QString pid;
        QString tid;
        quint64 timestamp;
        QtMsgType level;
        QString category;
        QString message;
        bool reset = false; // not a row: the database is reset at this place
    };

    void initDatabases(const QList<data::LogDbConfig>& configs, bool recreate);
    bool cleanupRows(QSqlDatabase& db) const;
    void takeReadWriteConnection();
    void writeRows(const std::vector<Row>& rows, size_t begin, size_t end);
    void recreateDatabase();

    QPointer<QTimer> m_cleanupTimer;
    QSqlDatabase m_db;
    QString m_databasePath;
    std::optional<QSqlQuery> m_insert;
    QMutex m_rowsMutex;
    std::vector<Row> m_rows; // guarded by m_rowsMutex
    bool m_flushPosted = false; // guarded by m_rowsMutex
};

} // namespace data
