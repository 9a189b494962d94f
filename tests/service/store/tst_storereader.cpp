// The reads on a thread of their own: answers on the main thread in the order of the reads, the
// database as the main connection committed it, and no answer for a receiver that is gone or for
// the reads of an opening that was closed.
#include "service/store/StoreReader.h"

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
        return query.exec(QStringLiteral("SELECT COUNT(*) FROM item")) && query.next() ? query.value(0).toInt()
                                                                                        : -1;
    };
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
        reader.read<int>(this, [](QSqlDatabase&) { return 100; }, [&answers](int value) { answers.append(value); });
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
        reader.read<int>(this, countRows(), [&answers](int) { answers.append(QStringLiteral("before close")); });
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
