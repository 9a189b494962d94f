/*
 * Gathers log rows from several threads and writes them to an SQLite file in batches. postLog and
 * requestReset put rows and reset markers into one list under a mutex and post at most one pending
 * flush; flushRows then takes the whole list on the worker's thread and replays it in order. run
 * must come first: it prepares the files, remembers the path that a reset needs, starts the
 * periodic cleanup and takes the connection that writeRows uses. The prepared insert belongs to
 * that connection, so it is dropped whenever the connection is closed or replaced.
 */
#include "data/log/LogWriteWorker.h"

#include "util/Rng.h"

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlError>
#include <QTimer>

#include <random>

namespace data {

Q_LOGGING_CATEGORY(lcLogWriteWorker, "LogWriteWorker")

namespace {

const QLatin1String kLogTable("log");
const QLatin1String kLogSettingsTable("log_settings");

// AUTOINCREMENT keeps SQLite from giving the rowid of a deleted row to a later one, so a stored
// last transmitted rowid stays meaningful after old rows are removed. The statement has no IF NOT
// EXISTS; createTableIfNotExists checks beforehand.
const char* const kCreateLog = "CREATE TABLE log ( rowid INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "timestamp INTEGER default (strftime('%s', 'now')), level INTEGER, app TEXT, "
                               "pid TEXT, tid TEXT, category TEXT, message TEXT );";
const char* const kCreateLogSettings = "CREATE TABLE log_settings ( key TEXT, value INTEGER );";
// The key column has no unique constraint, so OR IGNORE does not hold back a second set of rows.
// This must run only right after the table was created. The later writes are plain UPDATEs and
// rely on these rows being there.
const char* const kSeedLogSettings
    = "INSERT OR IGNORE INTO log_settings(key, value) VALUES('p~lastTransmitRowid', 0), "
      "('se~lastTransmitRowid', 0), ('ne~lastTransmitRowid', 0), ('log~lastVacuum', 0); ";
// writeRows binds by position, 0 for :timestamp up to 6 for :message, so the order here and there
// must change together.
const char* const kInsertLog
    = "INSERT OR IGNORE INTO log(timestamp, level, app, pid, tid, category, message) "
      "VALUES (:timestamp, :level, :app, :pid, :tid, :category, :message);";

// The log database holds what the client did: owner-only.
void restrictPermissions(const QString& file)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (QFile::exists(file) && QFile::permissions(file) != ownerOnly)
        QFile::setPermissions(file, ownerOnly);
}

} // namespace

LogWriteWorker::LogWriteWorker(QObject* parent)
    : QObject(parent)
{ }

LogWriteWorker::~LogWriteWorker() = default;

QString LogWriteWorker::readWriteConnectionName()
{
    return QStringLiteral("mainLog%1").arg(QStringLiteral("RW"));
}

void LogWriteWorker::run(const QList<LogDbConfig>& configs)
{
    initDatabases(configs, true);
    for (const LogDbConfig& config : configs) {
        if (config.keep) {
            m_databasePath = config.file;
            break;
        }
    }

    // The worker's child: it goes with the worker (run() runs in the worker's thread).
    auto* timer = new QTimer(this);
    m_cleanupTimer = timer;
    // In milliseconds this is 4 to 6 hours. It is drawn once, so the interval stays the same for
    // the life of the worker.
    std::uniform_int_distribution<int> interval(14400000, 21600000);
    timer->setInterval(interval(util::rng::random_number_generator()));
    // Flushing first lets the waiting rows count towards the cap and leaves no transaction open,
    // in which VACUUM would fail. The result is ignored: a file is recreated after a failed
    // cleanup only from initDatabases.
    connect(timer, &QTimer::timeout, this, [this] {
        flushRows();
        cleanupRows(m_db);
    });
    timer->start();

    // Comes last because initDatabases may have removed and registered the connection anew, which
    // would leave an earlier handle pointing at the old one.
    takeReadWriteConnection();
}

void LogWriteWorker::takeReadWriteConnection()
{
    // The statement is tied to the old connection and has to go before the handle changes;
    // writeRows prepares a new one when it next needs it.
    m_insert.reset();
    m_db = QSqlDatabase::database(readWriteConnectionName());
}

// Rows still waiting are written before the connection closes. Rows flushed afterwards find it
// closed and are dropped by writeRows.
void LogWriteWorker::closeStore()
{
    flushRows();
    m_insert.reset();
    if (m_db.isOpen())
        m_db.close();
}

QList<LogDbConfig> LogWriteWorker::initLogDbConfigs(const QString& path)
{
    const QString name = readWriteConnectionName();
    // Looks the connection up by name without opening it, so it has to be registered already.
    QSqlDatabase db = QSqlDatabase::database(name, false);
    db.setDatabaseName(path);
    return { LogDbConfig { db, path, name, QStringLiteral("p~lastTransmitRowid"), true } };
}

// Opens each file, creates missing tables and trims old rows. A file whose cleanup fails is
// deleted and built again, if recreate is set.
void LogWriteWorker::initDatabases(const QList<LogDbConfig>& configs, bool recreate)
{
    QList<LogDbConfig> failed;
    for (const LogDbConfig& config : configs) {
        QSqlDatabase db = config.keep
            ? QSqlDatabase::database(config.connection)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), config.connection);
        // A new database name takes effect only on the next open, and database() may have handed
        // the connection over already open.
        if (db.isOpen())
            db.close();
        db.setDatabaseName(config.file);
        const bool opened = db.open();
        bool cleanupFailed = false;
        if (opened) {
            keepPageCacheSmall(db);
            restrictPermissions(config.file);
            qCInfo(lcLogWriteWorker) << "Init log database:" << config.file;
            createTableIfNotExists(db, kLogTable, QString::fromLatin1(kCreateLog));
            // Seeds only when the table was missing, so stored values survive a restart.
            if (createTableIfNotExists(db, kLogSettingsTable, QString::fromLatin1(kCreateLogSettings))) {
                QSqlQuery seed(db);
                if (!seed.exec(QString::fromLatin1(kSeedLogSettings)))
                    qCCritical(lcLogWriteWorker)
                        << "Unable to insert default values into 'log_settings', error:" << seed.lastError();
            }
            // SQLite reads the file only with the first statements, so a file that is no database
            // passes open(). Creating the tables then fails, cleanupRows finds no log table, and
            // the file ends up in the failed list.
            if (!cleanupRows(db)) {
                qCWarning(lcLogWriteWorker).noquote()
                    << "Db cleanup failed, will recreate log database: " + config.file;
                failed.append(config);
                cleanupFailed = true;
                db.close();
            }
        } else {
            qCCritical(lcLogWriteWorker)
                << "Unable to open log database file:" << config.file << "error:" << db.lastError();
        }

        if (!config.keep) {
            db.close();
            db = QSqlDatabase();
            if (opened)
                QSqlDatabase::removeDatabase(config.connection);
        }
        if (cleanupFailed) {
            // The local handle is released before removeDatabase, since Qt warns about a
            // connection that is still in use. The name is then registered again, so the second
            // pass can look it up.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(config.connection);
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), config.connection);
        }
    }

    if (recreate && !failed.isEmpty()) {
        for (const LogDbConfig& config : std::as_const(failed))
            QFile::remove(config.file);
        // Passing false limits this to one retry: a file that fails again is left as it is.
        initDatabases(failed, false);
        qCWarning(lcLogWriteWorker) << "Recreated log databases: " << failed;
    }
    // The nested call sends this too, so listeners hear it twice when a file was recreated.
    Q_EMIT databaseInitialized();
}

// A negative cache_size counts KiB and a positive one pages, so -256 means 256 KiB whatever the
// page size. The setting is not stored in the file and has to be repeated for each newly opened
// connection.
void LogWriteWorker::keepPageCacheSmall(QSqlDatabase& db)
{
    // On a file that is no database this fails like the statements after it, which say so.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(PageCacheKiB));
}

// Returns false when the table is missing or a statement fails, which initDatabases takes as the
// reason to delete the file.
bool LogWriteWorker::cleanupRows(QSqlDatabase& db) const
{
    if (!tableExists(db, kLogTable)) {
        qCDebug(lcLogWriteWorker) << "Database not initiated yet, do not cleanup";
        return false;
    }
    if (!db.isValid()) {
        qCDebug(lcLogWriteWorker) << "Database is not valid, do not cleanup";
        return false;
    }

    // Keeps the highest rowids: with 100250 rows and a cap of 100000, the 250 oldest go.
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM log WHERE rowid NOT IN "
                                  "(SELECT rowid FROM log ORDER BY rowid DESC LIMIT %1);")
                       .arg(MaxRows));
    if (!execQuery(remove))
        qCCritical(lcLogWriteWorker) << "Could not delete old log entries";
    // A failed query reports -1, so this also catches the error logged above; 0 just means that
    // the table is under the cap.
    const int affected = remove.numRowsAffected();
    if (affected < 0)
        return false;
    qCDebug(lcLogWriteWorker) << "Cleanup log database, rows affected:" << affected;

    // A new database holds the seeded 0, which is older than a month, so its first cleanup vacuums
    // at once.
    const qint64 lastVacuum
        = getValueFromLogSettingsTable(db, QStringLiteral("log~lastVacuum"), 0).toLongLong();
    const qint64 monthAgo = QDateTime::currentDateTimeUtc().addMonths(-1).toSecsSinceEpoch();
    if (lastVacuum >= monthAgo)
        return true;

    // Deleting rows only frees pages inside the file; VACUUM rebuilds it and gives the space back.
    QSqlQuery vacuum(db);
    if (!vacuum.exec(QStringLiteral("VACUUM"))) {
        qCWarning(lcLogWriteWorker) << "Failed to vacuum database, error:" << vacuum.lastError();
        return false;
    }
    qCDebug(lcLogWriteWorker) << "Database has been vacuumed";
    // Stored only after VACUUM succeeded, so after a failure in a timer run the old time stands
    // and the next run tries again.
    if (!setValueInLogSettingsTable(
            db, QStringLiteral("log~lastVacuum"), QString::number(QDateTime::currentSecsSinceEpoch()))) {
        qCDebug(lcLogWriteWorker) << "Could not set last vacuum timestamp for log database"
                                  << db.connectionName();
        return false;
    }
    return true;
}

void LogWriteWorker::writeLog(const QString& appName, const QString& pid, const QString& tid,
    quint64 timestamp, QtMsgType level, const QString& category, const QString& message)
{
    postLog(appName, pid, tid, timestamp, level, category, message);
}

void LogWriteWorker::postLog(const QString& appName, const QString& pid, const QString& tid,
    quint64 timestamp, QtMsgType level, const QString& category, const QString& message)
{
    // Rows are gathered and written in one transaction once the calls queued so far have been
    // served, so a burst of lines costs one commit and one event instead of one per line.
    QMutexLocker locker(&m_rowsMutex);
    m_rows.push_back(Row { appName, pid, tid, timestamp, level, category, message });
    if (!m_flushPosted) {
        m_flushPosted = true;
        QMetaObject::invokeMethod(this, &LogWriteWorker::flushRows, Qt::QueuedConnection);
    }
}

void LogWriteWorker::requestReset()
{
    QMutexLocker locker(&m_rowsMutex);
    Row marker {};
    marker.reset = true;
    m_rows.push_back(std::move(marker));
    if (!m_flushPosted) {
        m_flushPosted = true;
        QMetaObject::invokeMethod(this, &LogWriteWorker::flushRows, Qt::QueuedConnection);
    }
}

void LogWriteWorker::flushRows()
{
    std::vector<Row> rows;
    {
        QMutexLocker locker(&m_rowsMutex);
        // The flag is cleared under the same lock that takes the rows. A row added before this
        // point is in the batch, and one added after it posts a new flush, so none is left waiting
        // without an event.
        m_flushPosted = false;
        // Swapping empties the shared list at once, so threads that post rows wait for the swap
        // and not for the SQL.
        rows.swap(m_rows);
    }
    size_t begin = 0;
    // For row, row, reset, row the marker at index 2 writes rows 0 and 1 to the old file and
    // recreates the database; begin becomes 3, and the call after the loop writes row 3 to the new
    // file.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].reset)
            continue;
        writeRows(rows, begin, i);
        recreateDatabase();
        begin = i + 1;
    }
    writeRows(rows, begin, rows.size());
}

// The range excludes end. It is empty when a marker comes first or two markers follow each other,
// and then nothing is done.
void LogWriteWorker::writeRows(const std::vector<Row>& rows, size_t begin, size_t end)
{
    if (begin >= end)
        return;
    if (!m_db.isOpen())
        return; // a failing write stays silent

    if (!m_insert) {
        m_insert.emplace(m_db);
        m_insert->prepare(QString::fromLatin1(kInsertLog));
    }
    QSqlQuery& insert = *m_insert;
    // A single row commits by itself, so a transaction pays only from two rows on. If it cannot be
    // started, each row commits separately.
    const bool inTransaction = end - begin > 1 && m_db.transaction();
    for (size_t i = begin; i < end; ++i) {
        const Row& row = rows[i];
        // Bound as text; the INTEGER affinity of the column turns it back into a number.
        insert.bindValue(0, QString::number(row.timestamp));
        insert.bindValue(1, static_cast<int>(row.level));
        insert.bindValue(2, row.appName);
        insert.bindValue(3, row.pid);
        insert.bindValue(4, row.tid);
        insert.bindValue(5, row.category);
        insert.bindValue(6, row.message);
        insert.exec();
    }
    // After a failed commit the rollback ends the transaction, so the next batch can start its
    // own; the rows of this batch are lost.
    if (inTransaction && !m_db.commit())
        m_db.rollback();
}

void LogWriteWorker::setLastSentRowId(qint64 rowid, const QString& logDbKey)
{
    // Waiting rows and resets go first, since a reset replaces m_db, which the query below is
    // built on.
    flushRows();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE log_settings SET value=(:value) WHERE key=(:key);"));
    query.bindValue(QStringLiteral(":value"), rowid);
    query.bindValue(QStringLiteral(":key"), logDbKey);
    if (!query.exec()) {
        qCCritical(lcLogWriteWorker).nospace()
            << "Set last sent row id (" << rowid << ") failed for key: " << logDbKey;
        return;
    }
    Q_EMIT lastRowIdUpdated();
}

// Runs on the worker's thread and has finished the reset on return. The flush event that
// requestReset may have posted later finds only newer rows, or none.
void LogWriteWorker::resetDatabase()
{
    requestReset();
    flushRows();
}

// The statement, the connection and the handle are let go before the file is removed, so that
// nothing still works on the old file. The path comes from run. If removal fails, the old file is
// opened again with its rows.
void LogWriteWorker::recreateDatabase()
{
    qCInfo(lcLogWriteWorker) << "Resetting log database";
    m_insert.reset();
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    if (QFile::exists(m_databasePath) && !QFile::remove(m_databasePath))
        qCWarning(lcLogWriteWorker) << "Failed to remove log database file:" << m_databasePath;
    initDatabases(initLogDbConfigs(m_databasePath), true);
    takeReadWriteConnection();
}

// The default stands in both for a failed query and for a key without a row.
QVariant LogWriteWorker::getValueFromLogSettingsTable(
    QSqlDatabase& db, const QString& key, QVariant defaultValue)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM log_settings WHERE key = :key;"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec()) {
        qCCritical(lcLogWriteWorker) << "Can't query key" << key
                                     << "from table 'log_settings', error:" << query.lastError();
        return defaultValue;
    }
    if (!query.next())
        return defaultValue;
    return query.value(0);
}

bool LogWriteWorker::execQuery(QSqlQuery& query)
{
    if (query.exec())
        return true;
    qCDebug(lcLogWriteWorker) << "Logging SQL Query failed: " << query.lastError();
    qCDebug(lcLogWriteWorker) << "QUERY: " << query.lastQuery();
    qCDebug(lcLogWriteWorker) << "EXECUTED QUERY: " << query.executedQuery();
    return false;
}

bool LogWriteWorker::execQuery(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    query.prepare(statement);
    return execQuery(query);
}

// Changes existing rows only: a key that was not seeded is not added, and the result is still
// true.
bool LogWriteWorker::setValueInLogSettingsTable(QSqlDatabase& db, const QString& key, const QString& value)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE log_settings SET value=(:value) WHERE key=(:key);"));
    query.bindValue(QStringLiteral(":value"), value);
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec()) {
        qCWarning(lcLogWriteWorker) << "Updating value failed:" << query.lastError().text();
        return false;
    }
    return true;
}

bool LogWriteWorker::tableExists(QSqlDatabase& db, QLatin1String name)
{
    return db.tables(QSql::AllTables).contains(name, Qt::CaseSensitive);
}

bool LogWriteWorker::createTableIfNotExists(
    QSqlDatabase& db, QLatin1String name, const QString& createStatement)
{
    if (tableExists(db, name))
        return false;
    QSqlQuery query(db);
    if (!query.exec(createStatement))
        qCCritical(lcLogWriteWorker).nospace()
            << "Unable to create table " << name << ", error: " << query.lastError().text();
    // True says that the table was missing, not that creating it worked; a failure is only logged
    // here.
    return true;
}

} // namespace data
