#include "service/store/StoreReader.h"

#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <atomic>
#include <memory>
#include <sqlite3.h>
#include <utility>

namespace service::store {

Q_LOGGING_CATEGORY(lcStoreReader, "service.StoreReader")

namespace {

// How long a read waits for a writer's lock; the write-ahead log makes that rare (a checkpoint).
constexpr int kBusyTimeoutMs = 1000;
// The page cache of its connections.
constexpr int kCacheKiB = 256;

QString newConnectionName(const char* kind)
{
    static std::atomic<int> next { 0 };
    return QStringLiteral("client-%1-%2").arg(QLatin1String(kind)).arg(next++);
}

} // namespace

// Not in the anonymous namespace: the worker below, a class of the header, holds two of them.
namespace readerthread {

// A connection of the reader's thread to one file, opened on first use (and anew for another
// file), with the small page cache of its few reads.
class ThreadConnection
{
public:
    ThreadConnection(const char* kind, QString options)
        : m_kind(kind)
        , m_options(std::move(options))
    { }
    ~ThreadConnection() { close(); }

    QSqlDatabase* open(const QString& path)
    {
        if (m_database.isValid() && m_path == path && m_database.isOpen())
            return &m_database;
        close();
        m_name = newConnectionName(m_kind);
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_database.setConnectOptions(m_options);
        m_database.setDatabaseName(path);
        m_path = path;
        if (!m_database.open()) {
            qCWarning(lcStoreReader).nospace()
                << "Cannot open the database (" << m_kind << "): " << m_database.lastError().text();
            close();
            return nullptr;
        }
        // The store's own connection keeps the large cache.
        QSqlQuery(m_database).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kCacheKiB));
        return &m_database;
    }

    void close()
    {
        if (m_name.isEmpty())
            return;
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        m_name.clear();
        m_path.clear();
    }

private:
    const char* m_kind;
    QString m_options;
    QSqlDatabase m_database;
    QString m_name;
    QString m_path;
};

} // namespace readerthread

// Lives on the reader's thread and owns the connections of that thread: the read-only one of the
// reads, and a writing one for the checkpoints.
class StoreReader::Worker : public QObject
{
public:
    ~Worker() override { closeConnection(); }

    QSqlDatabase* connection(const QString& path) { return m_reading.open(path); }

    void closeConnection()
    {
        m_checkpoints.close();
        m_reading.close();
    }

    // A passive checkpoint of path's log: it copies what the readers no longer need and waits for
    // no one.
    void checkpoint(const QString& path)
    {
        QSqlDatabase* database = m_checkpoints.open(path);
        if (!database)
            return;
        QSqlQuery query(*database);
        if (!query.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")))
            qCWarning(lcStoreReader) << "Checkpoint failed:" << query.lastError().text();
    }

private:
    readerthread::ThreadConnection m_reading { "reader",
        QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs) };
    readerthread::ThreadConnection m_checkpoints { "checkpoint",
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs) };
};

StoreReader::StoreReader(QObject* parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("StoreReader"));
}

StoreReader::~StoreReader()
{
    shutDown();
}

void StoreReader::shutDown()
{
    ++m_opening;
    m_path.clear();
    if (!m_worker)
        return;
    // The connection belongs to the thread: it goes there, then the thread ends.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->closeConnection(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
    m_worker = nullptr;
    m_checkpointQueued = false;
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
    self->m_logPages = pages;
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
            QMetaObject::invokeMethod(
                reader,
                [reader] {
                    reader->m_checkpointQueued = false;
                    emit reader->checkpointed();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void StoreReader::whenWritersMayGo(QObject* context, std::function<void()> then)
{
    if (!holdsWriters()) {
        then();
        return;
    }
    // The first of the checkpoint's end and the time limit runs it.
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    const auto run = [pending] {
        if (std::function<void()> go = std::exchange(*pending, nullptr))
            go();
    };
    connect(this, &StoreReader::checkpointed, context, run, Qt::SingleShotConnection);
    QTimer::singleShot(maxWriterHoldMs, context, run);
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
