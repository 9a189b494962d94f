#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

struct sqlite3;

namespace service::store {

// Reads of the client database on a thread of its own, for statements whose answer the views can
// wait for while the main thread goes on (their work grows with the roster or the chat history).
// The thread has its own read-only connection to the database file, opened at its first read: the
// database keeps a write-ahead log, so a read sees what was committed when it began and runs beside
// the main thread's writes. Each answer comes back on the main thread, in the order of the reads.
//
// A read posted for one opening of the database is answered only while that opening lasts: open()
// and close() drop the answers of the reads before them. Without a file (no store opened) a read is
// not run and gets no answer.
class StoreReader : public QObject
{
    Q_OBJECT

public:
    explicit StoreReader(QObject* parent = nullptr);
    ~StoreReader() override;

    // The database file of the reads from now on.
    void open(const QString& path);
    void close();
    // Closes the thread's connections now, waiting for the reads before, and ends the thread (the
    // quit): the connection that writes, closed after them, is then the last to the file.
    void shutDown();
    bool isOpen() const { return !m_path.isEmpty(); }

    // The checkpoints of the write-ahead log of writer (the store's own connection, open): a commit
    // that grows the log past checkpointPages has the log copied back into the database on this
    // reader's thread, on a connection of its own there, instead of in the commit itself, which
    // then waited for the disk on the main thread. Without an open reader, or past
    // inlineCheckpointPages (a reader that falls behind), the commit does it, as SQLite would.
    // Set for every opening of writer.
    void takeCheckpointsOf(QSqlDatabase& writer);
    // Each checkpoint that copies the whole log back has the next commit write the log from its
    // start, and that commit waits for the disk to store the log's new header (on the main thread).
    // A log of 3000 pages (12 MB with 4 KiB pages) has that happen a third as often as SQLite's
    // 1000 during a burst of writes: with 1000, the first sign-in with 10,000 contacts had a turn of
    // the main thread over 50 ms in five of eight runs, with 3000 in one of eight.
    static constexpr int checkpointPages = 3000;
    static constexpr int inlineCheckpointPages = 16000;

    // A writer that commits transaction after transaction (a catch-up, the contacts' details)
    // asks before its next one and, while this is true, waits for the checkpoint: a transaction
    // begun once the whole log is copied back writes the log from its start again; one begun while
    // the checkpoint runs appends to it, and back to back they grow the log until the commits copy
    // it themselves.
    bool holdsWriters() const { return m_checkpointQueued && m_logPages >= holdWritersPages; }
    static constexpr int holdWritersPages = 4000;
    // Runs then now or, while the writers are held, once the checkpoint is done (at the latest
    // after maxWriterHoldMs), unless context is gone by then.
    void whenWritersMayGo(QObject* context, std::function<void()> then);
    static constexpr int maxWriterHoldMs = 200;

Q_SIGNALS:
    // A checkpoint posted to the reader's thread is done.
    void checkpointed();

public:
    // Runs work with the thread's connection on the reader's thread, then done with its result on
    // this object's thread, unless receiver is gone by then. The work must not touch objects of
    // the main thread: what it needs comes captured by value.
    template<typename Result>
    void read(QObject* receiver, std::function<Result(QSqlDatabase&)> work, std::function<void(Result)> done)
    {
        if (m_path.isEmpty())
            return;
        auto result = std::make_shared<Result>();
        post(
            receiver, [work = std::move(work), result](QSqlDatabase& db) { *result = work(db); },
            [done = std::move(done), result] { done(std::move(*result)); });
    }

private:
    class Worker;

    void post(QObject* receiver, std::function<void(QSqlDatabase&)> work, std::function<void()> done);
    void queueCheckpoint();
    static int onWalCommit(void* reader, ::sqlite3* db, const char* name, int pages);

    QThread m_thread;
    Worker* m_worker = nullptr;
    QString m_path;
    // One more with every open() and close(): an answer of another opening is dropped.
    int m_opening = 0;
    // A checkpoint is posted and not done yet: the commits meanwhile post none.
    bool m_checkpointQueued = false;
    // The log's pages at the last commit.
    int m_logPages = 0;
};

} // namespace service::store
