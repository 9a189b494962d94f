#include "service/store/StoreReader.h"

#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <atomic>

namespace service::store {

Q_LOGGING_CATEGORY(lcStoreReader, "service.StoreReader")

namespace {

// How long a read waits for a writer's lock; the write-ahead log makes that rare (a checkpoint).
constexpr int kBusyTimeoutMs = 1000;
// The page cache of its connection.
constexpr int kCacheKiB = 256;

QString newConnectionName(const char* kind)
{
    static std::atomic<int> next { 0 };
    return QStringLiteral("client-%1-%2").arg(QLatin1String(kind)).arg(next++);
}

} // namespace

// Lives on the reader's thread and owns the connection of that thread.
class StoreReader::Worker : public QObject
{
public:
    ~Worker() override { closeConnection(); }

    // The connection to path, opened (or opened anew for another file) on first use.
    QSqlDatabase* connection(const QString& path)
    {
        if (m_database.isValid() && m_path == path && m_database.isOpen())
            return &m_database;
        closeConnection();
        m_name = newConnectionName("reader");
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_database.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        m_database.setDatabaseName(path);
        m_path = path;
        if (!m_database.open()) {
            qCWarning(lcStoreReader) << "Cannot open the database for reading:"
                                     << m_database.lastError().text();
            closeConnection();
            return nullptr;
        }
        // Its reads are few and each is read once: a small page cache, which stays for as long as
        // the connection (the store's own connection keeps the large one).
        QSqlQuery(m_database).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kCacheKiB));
        return &m_database;
    }

    void closeConnection()
    {
        closeCheckpointer();
        if (m_name.isEmpty())
            return;
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        m_name.clear();
        m_path.clear();
    }

    // A passive checkpoint of path's log on a writing connection of this thread: it copies what the
    // readers no longer need and waits for no one.
    void checkpoint(const QString& path)
    {
        if (!m_checkpointer.isValid() || m_checkpointPath != path || !m_checkpointer.isOpen()) {
            closeCheckpointer();
            m_checkpointName = newConnectionName("checkpoint");
            m_checkpointer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_checkpointName);
            m_checkpointer.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
            m_checkpointer.setDatabaseName(path);
            m_checkpointPath = path;
            if (!m_checkpointer.open()) {
                qCWarning(lcStoreReader) << "Cannot open the database for checkpoints:"
                                         << m_checkpointer.lastError().text();
                closeCheckpointer();
                return;
            }
            QSqlQuery(m_checkpointer).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kCacheKiB));
        }
        QSqlQuery query(m_checkpointer);
        if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")))
            qCWarning(lcStoreReader) << "Checkpoint failed:" << query.lastError().text();
    }

private:
    void closeCheckpointer()
    {
        if (m_checkpointName.isEmpty())
            return;
        m_checkpointer.close();
        m_checkpointer = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_checkpointName);
        m_checkpointName.clear();
        m_checkpointPath.clear();
    }

    QSqlDatabase m_database;
    QString m_name;
    QString m_path;
    QSqlDatabase m_checkpointer;
    QString m_checkpointName;
    QString m_checkpointPath;
};

StoreReader::StoreReader(QObject* parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("StoreReader"));
}

StoreReader::~StoreReader()
{
    if (!m_worker)
        return;
    // The connection belongs to the thread: it goes there, then the thread ends.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->closeConnection(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void StoreReader::open(const QString& path)
{
    ++m_opening;
    m_path = path;
    if (!m_worker && !path.isEmpty()) {
        m_worker = new Worker;
        m_worker->moveToThread(&m_thread);
        m_thread.start(QThread::LowPriority);
    }
}

void StoreReader::close()
{
    ++m_opening;
    m_path.clear();
    if (m_worker)
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker] { worker->closeConnection(); }, Qt::QueuedConnection);
}

void StoreReader::takeCheckpointsOf(QSqlDatabase& writer)
{
    const QVariant handle = writer.driver() ? writer.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    // In place of the connection's automatic checkpoint, which is a hook of the same kind.
    if (connection)
        sqlite3_wal_hook(connection, &StoreReader::onWalCommit, this);
}

int StoreReader::onWalCommit(void* reader, sqlite3* db, const char* name, int pages)
{
    auto* self = static_cast<StoreReader*>(reader);
    if (pages < checkpointPages)
        return SQLITE_OK;
    if (self->isOpen() && self->m_worker && pages < inlineCheckpointPages) {
        self->queueCheckpoint();
        return SQLITE_OK;
    }
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

void StoreReader::queueCheckpoint()
{
    if (m_checkpointQueued)
        return;
    m_checkpointQueued = true;
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, reader = this, path = m_path] {
            worker->checkpoint(path);
            QMetaObject::invokeMethod(reader, [reader] { reader->m_checkpointQueued = false; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void StoreReader::post(QObject* receiver, std::function<void(QSqlDatabase&)> work, std::function<void()> done)
{
    const int opening = m_opening;
    const QString path = m_path;
    QPointer<QObject> target(receiver);
    // The reader outlives every job on its thread: its destructor waits for them (the connection's
    // closing is queued behind them); an answer still posted when it goes is dropped with it.
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, reader = this, path, opening, target, work = std::move(work),
            done = std::move(done)]() mutable {
            QSqlDatabase* database = worker->connection(path);
            if (!database)
                return;
            work(*database);
            QMetaObject::invokeMethod(
                reader,
                [reader, opening, target, done = std::move(done)] {
                    if (reader->m_opening == opening && target)
                        done();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace service::store
