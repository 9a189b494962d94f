#include "service/store/StoreReader.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace service::store {

Q_LOGGING_CATEGORY(lcStoreReader, "service.StoreReader")

namespace {

// How long a read waits for a writer's lock; the write-ahead log makes that rare (a checkpoint).
constexpr int kBusyTimeoutMs = 1000;
// The page cache of its connection.
constexpr int kCacheKiB = 256;

QString newConnectionName()
{
    static std::atomic<int> next { 0 };
    return QStringLiteral("client-reader-%1").arg(next++);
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
        m_name = newConnectionName();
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
        if (m_name.isEmpty())
            return;
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        m_name.clear();
        m_path.clear();
    }

private:
    QSqlDatabase m_database;
    QString m_name;
    QString m_path;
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
