// Log lines per second through the whole logging path (message handler, standard output,
// log database), beside the yardstick of the same rows inserted into SQLite in one transaction;
// and the time to open and migrate a fresh client database. Prints figures, asserts nothing.
// Standard output is sent to /dev/null while the benchmark runs; the report goes to standard error.

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/log/LogWriteWorker.h"
#include "migration/MigrationManager.h"
#include "service/log/LoggingService.h"
#include "service/store/registry/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <iostream>
#include <memory>

namespace {

// The logging benchmark writes a burst through this category, waits for the writer behind
// s_logging and then counts the rows that reached the log file. Its yardstick writes as many rows
// with plain SQL into a new database file, and a third benchmark opens and migrates new client
// databases. All files lie in the temporary directory behind s_dir, which main() owns. main() must
// start the logging service before the first burst and stop it after the last.
Q_LOGGING_CATEGORY(lcBench, "bench.logging")

constexpr int kBurst = 100000;

QTemporaryDir* s_dir = nullptr;
service::log::LoggingService* s_logging = nullptr;

// Reads the file over a connection of its own, so it sees only rows already committed. The result
// is -1 if the file can't be opened or the query fails.
qint64 rowCount(const QString& file)
{
    const QString name = QStringLiteral("bench_count");
    qint64 count = -1;
    {
        // The inner block ends the life of the database handle and the query before
        // removeDatabase(), which requires that nothing still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT count(*) FROM log")) && query.next())
                count = query.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

// Waits until the writer has stored every line posted so far.
void drainWriter()
{
    data::LogWriteWorker* writer = s_logging->writer();
    // The call waits in the queue of the writer's thread behind events posted earlier, and this
    // thread sleeps until it has run. The writer must live in another thread: a blocking queued
    // call to one's own thread deadlocks.
    QMetaObject::invokeMethod(
        writer, [writer] { writer->setLastSentRowId(0, QStringLiteral("bench~none")); },
        Qt::BlockingQueuedConnection);
}

void BM_LoggingPath(benchmark::State& state)
{
    const QString file = s_dir->filePath(QStringLiteral("log.db"));
    for (auto _ : state) {
        const qint64 before = rowCount(file);
        for (int i = 0; i < kBurst; ++i)
            qCDebug(lcBench) << "burst line" << i << "of a realistic length with some words in it";
        // Draining inside the timed part makes the figure cover storing the lines, not just
        // handing them over.
        drainWriter();
        state.PauseTiming();
        const qint64 stored = rowCount(file) - before;
        // With 99,990 new rows the counter shows 10. Lines logged by others during the burst are
        // counted as stored too and lower the figure.
        state.counters["lines_lost"] = static_cast<double>(kBurst - stored);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
}

void BM_SqliteOneTransaction(benchmark::State& state)
{
    int run = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("bench_yardstick");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            // A new file for each pass keeps the table empty at the start and lets CREATE TABLE
            // succeed.
            db.setDatabaseName(s_dir->filePath(QStringLiteral("yardstick-%1.db").arg(run++)));
            db.open();
            QSqlQuery create(db);
            create.exec(QStringLiteral(
                "CREATE TABLE log ( rowid INTEGER PRIMARY KEY AUTOINCREMENT, timestamp INTEGER, "
                "level INTEGER, app TEXT, pid TEXT, tid TEXT, category TEXT, message TEXT );"));
            // The whole burst shares one commit, so the cost of committing is spread over 100,000
            // rows.
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral(
                "INSERT OR IGNORE INTO log(timestamp, level, app, pid, tid, category, message) "
                "VALUES (:timestamp, :level, :app, :pid, :tid, :category, :message);"));
            for (int i = 0; i < kBurst; ++i) {
                // Named placeholders can also be bound by position, in the order they appear: 0 is
                // :timestamp and 6 is :message. The timestamp is passed as text, and the INTEGER
                // column's affinity turns it into a number.
                insert.bindValue(0, QString::number(1700000000000LL + i));
                insert.bindValue(1, 0);
                insert.bindValue(2, QStringLiteral("quvera"));
                insert.bindValue(3, QStringLiteral("1234"));
                insert.bindValue(4, QStringLiteral("1234"));
                insert.bindValue(5, QStringLiteral("bench.logging"));
                insert.bindValue(
                    6, QStringLiteral("burst line %1 of a realistic length with some words in it").arg(i));
                insert.exec();
            }
            db.commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    // Turns the time into rows per second, counted as in BM_LoggingPath so that the two rates
    // compare directly.
    state.SetItemsProcessed(state.iterations() * kBurst);
}

void BM_OpenAndMigrateClientDb(benchmark::State& state)
{
    int run = 0;
    for (auto _ : state) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("client"));
        db.setDatabaseName(s_dir->filePath(QStringLiteral("client-%1.db").arg(run++)));
        db.open();
        qv::migration::MigrationManager manager;
        manager.doMigration(db);
        db.close();
        // Assigning an empty handle releases the connection, as the inner block does elsewhere;
        // removeDatabase() needs that before the name can be used again on the next pass.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("client"));
    }
}

} // namespace

BENCHMARK(BM_LoggingPath)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SqliteOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_OpenAndMigrateClientDb)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quvera"));
    QTemporaryDir dir;
    s_dir = &dir;
    qputenv("QV_USERDIR", dir.path().toUtf8());

    // Printed lines go nowhere; the report goes to standard error.
    if (!std::freopen("/dev/null", "w", stdout))
        return 1;

    service::Registry registry;
    auto* logging = new service::log::LoggingService;
    logging->setPriority(1);
    registry.add(logging);
    // The registry and init() are handed over by hand here; registry.initServices() is not called
    // in this program.
    logging->setRegistry(&registry);
    logging->init();
    registry.accountShared()->environment()->setClientSideDebugMode(true);
    s_logging = logging;
    // Waits for the lines logged during start-up, so that they don't count towards the first
    // burst.
    drainWriter();

    benchmark::ConsoleReporter reporter;
    // The reporter would otherwise print to standard output, which now leads to /dev/null.
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Stopped while registry and dir still exist, since both are destroyed when main() returns.
    logging->stop();
    return 0;
}
