/*
 * Runs the log writer through start, write, reset and close on one SQLite file per test, then
 * reads that file from outside the writer with the sqlite3() helper. The worker lives in the
 * test's own thread and no event loop runs, so work that it posts to itself waits until flush()
 * delivers it. Tests that check rows therefore write, flush, call closeStore() and then query.
 * init() and cleanup() give each test an absent file and a free connection name. The last two
 * tests read the file back through LoggingService::getAllLogs().
 */
#include "data/log/LogWriteWorker.h"
#include "service/log/LoggingService.h"
#include "support/Sqlite3.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using data::LogWriteWorker;
using testsupport::sqlite3;

// The log writer on the test's own thread, over a file in a temporary directory.
class TestLogWriteWorker : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<LogWriteWorker> m_worker;

    // A second start() within a test needs the old worker and its "mainLogRW" connection gone
    // first, because both workers would use that connection name.
    void start()
    {
        m_worker = std::make_unique<LogWriteWorker>();
        m_worker->run(service::log::LoggingService::initLogDbConfigs(m_file, QStringLiteral("RW")));
    }

    // The fixed fields reappear in the expectations: QtWarningMsg is stored as level 1, and "1"
    // and "2" are exported as [P1] and [T2].
    void write(const QString& message, quint64 timestamp = 1000)
    {
        m_worker->writeLog("quvera", "1", "2", timestamp, QtWarningMsg, "test", message);
    }

    void flush() { QCoreApplication::sendPostedEvents(m_worker.get()); }

private Q_SLOTS:
    void init()
    {
        m_file = m_dir.filePath(QStringLiteral("%1.db").arg(QTest::currentTestFunction()));
        // The rows of a data-driven test share one function name and so one file. Without the
        // removal, the second row of tableIsCapped() would start on the first row's table.
        QFile::remove(m_file);
    }

    void cleanup()
    {
        // The worker goes before its connection, since Qt warns when a connection is removed while
        // still in use, and its queries stop working.
        m_worker.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("mainLogRW"));
    }

    void firstStartCreatesTheFile()
    {
        m_worker = std::make_unique<LogWriteWorker>();
        // The signal is emitted during run(), so the spy has to exist before it. That is why this
        // test does not use start().
        QSignalSpy initialized(m_worker.get(), &LogWriteWorker::databaseInitialized);
        m_worker->run(service::log::LoggingService::initLogDbConfigs(m_file, QStringLiteral("RW")));
        QCOMPARE(initialized.size(), 1);
        m_worker->closeStore();

        // SQLite keeps the text of CREATE TABLE, so the comparison covers columns, defaults and
        // spacing alike. Sorting by name puts log before log_settings.
        QCOMPARE(sqlite3(m_file,
                     "SELECT sql FROM sqlite_master WHERE name IN ('log', 'log_settings') ORDER BY name;"),
            QStringList(
                { "CREATE TABLE log ( rowid INTEGER PRIMARY KEY AUTOINCREMENT, timestamp INTEGER default "
                  "(strftime('%s', 'now')), level INTEGER, app TEXT, pid TEXT, tid TEXT, category TEXT, "
                  "message TEXT )",
                    "CREATE TABLE log_settings ( key TEXT, value INTEGER )" }));
        QCOMPARE(sqlite3(m_file,
                     "SELECT key, value FROM log_settings WHERE key != 'log~lastVacuum' ORDER BY key;"),
            QStringList({ "ne~lastTransmitRowid|0", "p~lastTransmitRowid|0", "se~lastTransmitRowid|0" }));
        // A one-column row comes back as the bare value. If there were no row, value(0) would give
        // an empty string and thus 0, which is far outside the 60 seconds allowed below.
        const qint64 vacuumed
            = sqlite3(m_file, "SELECT value FROM log_settings WHERE key = 'log~lastVacuum';")
                  .value(0)
                  .toLongLong();
        QVERIFY(qAbs(vacuumed - QDateTime::currentSecsSinceEpoch()) < 60);
        // 0x0FF covers the group bits (0x0F0) and the bits of others (0x00F), which must be clear.
        // The owner's bits lie above the mask and are not checked.
        QCOMPARE(QFile::permissions(m_file) & 0x0FF, QFileDevice::Permissions());
    }

    void rowsKeepOrderAndContent()
    {
        start();
        for (int i = 0; i < 500; ++i)
            write(QStringLiteral("line %1").arg(i), 5000 + i);
        // The message holds a backslash and the letter n, not a line break, and ends in a space.
        // Both must come back unchanged.
        m_worker->writeLog("yealink", "", "", 42, QtDebugMsg, "YealinkSDK", "with \\n inside ");
        flush();
        m_worker->closeStore();
        QCOMPARE(sqlite3(m_file, "SELECT count(*), min(rowid), max(rowid) FROM log;"),
            QStringList { "501|1|501" });
        QCOMPARE(sqlite3(m_file,
                     "SELECT count(*) FROM log WHERE rowid <= 500 AND message = 'line ' || (rowid - 1) "
                     "AND timestamp = 4999 + rowid AND level = 1 AND app = 'quvera';"),
            QStringList { "500" });
        QCOMPARE(sqlite3(m_file,
                     "SELECT timestamp, level, app, pid, tid, category, message FROM log WHERE rowid = 501;"),
            QStringList { "42|0|yealink|||YealinkSDK|with \\n inside " });
    }

    // The log's connection keeps a small page cache: the start's cap walks the whole table, whose
    // pages would otherwise stay cached (up to SQLite's 2 MiB) while the client runs. Its rows stay.
    void pageCacheStaysSmall()
    {
        start();
        m_worker->closeStore();
        m_worker.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("mainLogRW"));
        bool ok = false;
        // 6000 messages of 500 characters make about 3 MB, more than SQLite's default cache holds,
        // so an uncapped cache would exceed the limit tested below.
        sqlite3(m_file,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
            "INSERT INTO log(timestamp, level, app, pid, tid, category, message) "
            "SELECT 1000 + i, 1, 'quvera', '1', '2', 'test', printf('%.*c', 500, 'x') FROM n;",
            &ok);
        QVERIFY(ok);

        start();
        // Passing false keeps Qt from opening the connection, so the cache measured is the one
        // that the writer's start filled.
        const QSqlDatabase db = QSqlDatabase::database(LogWriteWorker::readWriteConnectionName(), false);
        const qint64 cached = testsupport::pageCacheBytes(db);
        QVERIFY2(cached > 0 && cached <= 2 * LogWriteWorker::PageCacheKiB * 1024,
            qPrintable(QString::number(cached)));
        write(QStringLiteral("after the cap"), 9000);
        flush();
        m_worker->closeStore();
        QCOMPARE(sqlite3(m_file, "SELECT count(*) FROM log WHERE timestamp > 1000;"), QStringList { "6001" });
        QCOMPARE(sqlite3(m_file, "SELECT message FROM log ORDER BY rowid DESC LIMIT 1;"),
            QStringList { "after the cap" });
    }

    void tableIsCapped_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("expected");
        // The expected text is count, lowest and highest row id. With 100001 rows the oldest one,
        // row 1, has to go, which leaves 2 to 100001.
        QTest::newRow("one too many") << LogWriteWorker::MaxRows + 1 << "100000|2|100001";
        QTest::newRow("at the cap") << LogWriteWorker::MaxRows << "100000|1|100000";
    }

    void tableIsCapped()
    {
        QFETCH(int, rows);
        QFETCH(QString, expected);
        start();
        m_worker->closeStore();
        sqlite3(m_file,
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO log (timestamp, message) SELECT i, 'm' FROM n;")
                .arg(rows));
        // Called by hand, cleanup() drops the worker and the connection but leaves the file. The
        // next start() then meets the filled table, and as no line is written, the start itself
        // must apply the cap.
        cleanup();
        start();
        m_worker->closeStore();
        QCOMPARE(
            sqlite3(m_file, "SELECT count(*), min(rowid), max(rowid) FROM log;"), QStringList { expected });
    }

    void lastSentRowIdIs64Bit()
    {
        start();
        QSignalSpy updated(m_worker.get(), &LogWriteWorker::lastRowIdUpdated);
        // The value is 4294967303; cut to 32 bits it would be 7.
        const qint64 rowid = 4294967296LL + 7;
        m_worker->setLastSentRowId(rowid, QStringLiteral("p~lastTransmitRowid"));
        QCOMPARE(updated.size(), 1);
        // A key without a row changes nothing and still counts as stored.
        m_worker->setLastSentRowId(1, QStringLiteral("x~missing"));
        QCOMPARE(updated.size(), 2);
        m_worker->closeStore();
        QCOMPARE(sqlite3(m_file, "SELECT value FROM log_settings WHERE key = 'p~lastTransmitRowid';"),
            QStringList { QString::number(rowid) });
    }

    void resetStartsAfresh()
    {
        start();
        write("before");
        m_worker->setLastSentRowId(1, QStringLiteral("p~lastTransmitRowid"));
        QSignalSpy initialized(m_worker.get(), &LogWriteWorker::databaseInitialized);
        m_worker->resetDatabase();
        QCOMPARE(initialized.size(), 1);
        write("after");
        flush();
        m_worker->closeStore();
        // Row id 1 shows that the AUTOINCREMENT counter began anew, too. No flush() separates
        // "before" from the reset, yet that line must not reach the new file.
        QCOMPARE(sqlite3(m_file, "SELECT rowid, message FROM log;"), QStringList { "1|after" });
        QCOMPARE(sqlite3(m_file, "SELECT value FROM log_settings WHERE key = 'p~lastTransmitRowid';"),
            QStringList { "0" });
    }

    // The logging service asks for the reset from the main thread while lines keep coming: a line
    // logged after the request lands in the new file, one logged before in the old one.
    void lineAfterResetRequestLandsInNewFile()
    {
        start();
        write("before");
        m_worker->requestReset();
        write("after");
        // Created after requestReset(), the spy still counts one signal, so the request is queued
        // and carried out within flush().
        QSignalSpy initialized(m_worker.get(), &LogWriteWorker::databaseInitialized);
        flush();
        QCOMPARE(initialized.size(), 1);
        m_worker->closeStore();
        QCOMPARE(sqlite3(m_file, "SELECT message FROM log;"), QStringList { "after" });
    }

    // A file that is no database fails the cleanup: it is deleted and created anew, once.
    void brokenFileIsRecreated()
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file needs content that is no SQLite header, because SQLite accepts an empty file as
        // a new database.
        file.write(QByteArray(8192, 'x'));
        file.close();
        m_worker = std::make_unique<LogWriteWorker>();
        QSignalSpy initialized(m_worker.get(), &LogWriteWorker::databaseInitialized);
        m_worker->run(service::log::LoggingService::initLogDbConfigs(m_file, QStringLiteral("RW")));
        QCOMPARE(initialized.size(), 2);
        write("works");
        flush();
        m_worker->closeStore();
        QCOMPARE(sqlite3(m_file, "SELECT message FROM log;"), QStringList { "works" });
    }

    void exportReadsOldestFirst()
    {
        start();
        // Written out of time order, so sorting by row id would put "second" first. Its trailing
        // spaces and line break are trimmed in the export, while the break inside "multi\nline"
        // stays.
        write("second  \n", 2000);
        write("first", 1000);
        write("multi\nline", 3000);
        flush();
        m_worker->closeStore();
        const QStringList lines = service::log::LoggingService::getAllLogs(m_file);
        QCOMPARE(lines.size(), 3);
        // Formatted in local time like the export, so the expectation holds in any time zone.
        const QString time = QDateTime::fromMSecsSinceEpoch(1000).toString("yyyy-MM-dd hh:mm:ss.zzz");
        QCOMPARE(
            lines.at(0), QStringLiteral("[%1] [2] [quvera] [P1] [T2] [warning] [test] first\n").arg(time));
        QVERIFY(lines.at(1).endsWith("[test] second\n"));
        QVERIFY(lines.at(2).endsWith("[test] multi\nline\n"));
        QVERIFY(!QSqlDatabase::contains("qt_sql_log_ro_getAll_connection"));
    }

    void exportOfNothing()
    {
        QVERIFY(service::log::LoggingService::getAllLogs(m_dir.filePath("missing.db")).isEmpty());
        start();
        m_worker->closeStore();
        QVERIFY(service::log::LoggingService::getAllLogs(m_file).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLogWriteWorker)
#include "tst_logwriteworker.moc"
