// The reads on a thread of their own: answers on the main thread in the order of the reads, the
// database as the main connection committed it, and no answer for a receiver that is gone or for
// the reads of an opening that was closed.
#include "service/store/StoreReader.h"

#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using service::store::StoreReader;

namespace {

// The count of rows of the table, as the reader's connection sees it.
std::function<int(QSqlDatabase&)> countRows()
{
    return [](QSqlDatabase& db) {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("SELECT COUNT(*) FROM item")) && query.next()
            ? query.value(0).toInt()
            : -1;
    };
}

// A writer's connection named name to a new file in the write-ahead log's mode, with the table item.
bool openLoggingWriter(QSqlDatabase& writer, const QString& name, const QString& file)
{
    writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    writer.setDatabaseName(file);
    return writer.open() && QSqlQuery(writer).exec(QStringLiteral("PRAGMA journal_mode=WAL"))
        && QSqlQuery(writer).exec(QStringLiteral("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT)"));
}

// Holds the reader's thread in a read until hold is released.
void holdReadersThread(StoreReader& reader, QObject* receiver, QSemaphore& hold)
{
    reader.read<int>(
        receiver,
        [&hold](QSqlDatabase&) {
            hold.acquire();
            return 0;
        },
        [](int) {});
}

} // namespace

class TestStoreReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QSqlDatabase m_db;

    QString path() const { return m_dir.filePath(QStringLiteral("reader.db")); }
    bool exec(const QString& statement)
    {
        QSqlQuery query(m_db);
        return query.exec(statement);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        m_db.setDatabaseName(path());
        QVERIFY(m_db.open());
        QVERIFY(exec(QStringLiteral("PRAGMA journal_mode=WAL")));
        QVERIFY(exec(QStringLiteral("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT)")));
    }

    void cleanupTestCase()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    }

    void init() { QVERIFY(exec(QStringLiteral("DELETE FROM item"))); }

    // Work on the reader's thread, answers on this one, in order; what the main connection
    // committed is seen, a write still in its transaction is not.
    void answersInOrderWithCommittedRows()
    {
        StoreReader reader;
        reader.open(path());
        QVERIFY(exec(QStringLiteral("INSERT INTO item (name) VALUES ('a'), ('b')")));
        QVERIFY(m_db.transaction());
        QVERIFY(exec(QStringLiteral("INSERT INTO item (name) VALUES ('uncommitted')")));
        QList<int> answers;
        QThread* workThread = nullptr;
        reader.read<int>(
            this,
            [&workThread](QSqlDatabase& db) {
                workThread = QThread::currentThread();
                return countRows()(db);
            },
            [&answers, this](int rows) {
                QVERIFY(QThread::currentThread() == thread());
                answers.append(rows);
            });
        reader.read<int>(
            this, [](QSqlDatabase&) { return 100; }, [&answers](int value) { answers.append(value); });
        QTRY_COMPARE(answers, QList<int>({ 2, 100 }));
        QVERIFY(workThread && workThread != thread());
        QVERIFY(m_db.commit());
        answers.clear();
        reader.read<int>(this, countRows(), [&answers](int rows) { answers.append(rows); });
        QTRY_COMPARE(answers, QList<int>({ 3 }));
    }

    // A receiver that is gone gets no answer, and close() drops the answers of the reads before
    // it; the read posted after each (the marker) is answered, so nothing else comes.
    void noAnswerForGoneReceiversOrClosedOpenings()
    {
        StoreReader reader;
        reader.open(path());
        QStringList answers;
        auto* gone = new QObject;
        reader.read<int>(gone, countRows(), [&answers](int) { answers.append(QStringLiteral("gone")); });
        delete gone;
        reader.read<int>(this, countRows(), [&answers](int) { answers.append(QStringLiteral("marker")); });
        QTRY_COMPARE(answers, QStringList({ QStringLiteral("marker") }));

        answers.clear();
        reader.read<int>(
            this, countRows(), [&answers](int) { answers.append(QStringLiteral("before close")); });
        reader.close();
        QVERIFY(!reader.isOpen());
        // Closed: a read is not run.
        bool ran = false;
        reader.read<int>(
            this,
            [&ran](QSqlDatabase&) {
                ran = true;
                return 0;
            },
            [&answers](int) { answers.append(QStringLiteral("while closed")); });
        reader.open(path());
        reader.read<int>(this, countRows(), [&answers](int) { answers.append(QStringLiteral("reopened")); });
        QTRY_COMPARE(answers, QStringList({ QStringLiteral("reopened") }));
        QVERIFY(!ran);
    }

    // A commit that grows the write-ahead log past the checkpoint size leaves copying it into the
    // database to the reader's thread, and the file grows after the commit; without an open
    // reader the commit copies it itself, as SQLite does.
    void checkpointsOnTheReadersThread_data()
    {
        QTest::addColumn<bool>("readerOpen");
        QTest::newRow("reader open") << true;
        QTest::newRow("reader closed") << false;
    }

    void checkpointsOnTheReadersThread()
    {
        QFETCH(bool, readerOpen);
        const QString name = QStringLiteral("checkpointing-writer");
        const QString file = m_dir.filePath(QStringLiteral("checkpoint-%1.db").arg(readerOpen));
        {
            QSqlDatabase writer;
            QVERIFY(openLoggingWriter(writer, name, file));
            QVERIFY(QSqlQuery(writer).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
            StoreReader reader;
            // The reader's thread is held until the commit is checked.
            QSemaphore hold;
            if (readerOpen) {
                reader.open(file);
                holdReadersThread(reader, this, hold);
            }
            reader.takeCheckpointsOf(writer);
            const qint64 before = QFileInfo(file).size();
            // A row of about a page each, more rows than the checkpoint size.
            QVERIFY(writer.transaction());
            QSqlQuery insert(writer);
            QVERIFY(insert.prepare(QStringLiteral("INSERT INTO item (name) VALUES (?)")));
            const QString text(3500, QLatin1Char('x'));
            for (int i = 0; i < StoreReader::checkpointPages + 100; ++i) {
                insert.addBindValue(text);
                QVERIFY(insert.exec());
            }
            QVERIFY(writer.commit());
            const qint64 grown = before + qint64(StoreReader::checkpointPages) * 4096;
            if (readerOpen) {
                QCOMPARE(QFileInfo(file).size(), before);
                hold.release();
                QTRY_VERIFY(QFileInfo(file).size() >= grown);
            } else {
                QVERIFY(QFileInfo(file).size() >= grown);
            }
            insert.finish();
            writer.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // While a checkpoint of a long log runs, the reader asks writers to wait (and runs what waits
    // once it is done): the next transaction then writes the log from its start again instead of
    // growing it.
    void longLogHoldsWriters()
    {
        const QString name = QStringLiteral("held-writer");
        const QString file = m_dir.filePath(QStringLiteral("held.db"));
        {
            QSqlDatabase writer;
            QVERIFY(openLoggingWriter(writer, name, file));
            StoreReader reader;
            reader.open(file);
            QSemaphore hold;
            holdReadersThread(reader, this, hold);
            reader.takeCheckpointsOf(writer);
            QSignalSpy checkpointed(&reader, &StoreReader::checkpointed);
            // Rows of about a page each, in one transaction.
            const auto write = [&writer](int rows) {
                QSqlQuery insert(writer);
                const QString text(3500, QLatin1Char('x'));
                bool ok = writer.transaction()
                    && insert.prepare(QStringLiteral("INSERT INTO item (name) VALUES (?)"));
                for (int i = 0; ok && i < rows; ++i) {
                    insert.addBindValue(text);
                    ok = insert.exec();
                }
                return ok && writer.commit();
            };
            QStringList went;
            QVERIFY(write(StoreReader::checkpointPages + 100));
            QVERIFY(!reader.holdsWriters());
            reader.whenWritersMayGo(this, [&went] { went.append(QStringLiteral("short log")); });
            QCOMPARE(went, QStringList({ QStringLiteral("short log") }));
            QVERIFY(write(StoreReader::holdWritersPages - StoreReader::checkpointPages));
            QVERIFY(reader.holdsWriters());
            reader.whenWritersMayGo(this, [&went, &checkpointed] {
                went.append(QStringLiteral("long log") + (checkpointed.isEmpty() ? "" : " copied"));
            });
            QCOMPARE(went.size(), 1);
            hold.release();
            QVERIFY(checkpointed.wait());
            QVERIFY(!reader.holdsWriters());
            QCOMPARE(went, QStringList({ QStringLiteral("short log"), QStringLiteral("long log copied") }));
            QVERIFY(write(1));
            QSqlQuery log(writer);
            QVERIFY(log.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")) && log.next());
            QVERIFY2(log.value(1).toInt() < 10, qPrintable(log.value(1).toString()));
            log.finish();
            writer.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // A file that cannot be opened for reading gives no answer; the reader then reads another one.
    void unreadableFile()
    {
        StoreReader reader;
        reader.open(m_dir.filePath(QStringLiteral("missing/none.db")));
        QStringList answers;
        reader.read<int>(this, countRows(), [&answers](int) { answers.append(QStringLiteral("missing")); });
        reader.open(path());
        reader.read<int>(this, countRows(), [&answers](int) { answers.append(QStringLiteral("present")); });
        QTRY_COMPARE(answers, QStringList({ QStringLiteral("present") }));
    }
};

QTEST_GUILESS_MAIN(TestStoreReader)
#include "tst_storereader.moc"
