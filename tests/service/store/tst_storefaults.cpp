#include "data/roster/Role.h"
#include "service/store/RoleStore.h"
#include "service/store/RosterStore.h"
#include "support/FaultInjector.h"
#include "support/Sqlite3.h"
#include "support/StoreFixture.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

using testsupport::FaultInjector;
using testsupport::sqlite3;
using Lock = FaultInjector::Lock;
using Holder = FaultInjector::Holder;

namespace {

// The longest time the event loop went without running a timer while it is measured.
class EventLoopLatency
{
public:
    EventLoopLatency()
    {
        m_sinceLast.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_worst = qMax(m_worst, m_sinceLast.restart());
            ++m_ticks;
        });
        m_timer.start(10);
    }

    qint64 worst() const { return m_worst; }
    int ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    qint64 m_worst = 0;
    int m_ticks = 0;
};

// The critical lines logged while it lives.
class CriticalLines
{
public:
    CriticalLines()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&CriticalLines::handle);
    }
    ~CriticalLines() { qInstallMessageHandler(s_previous); }

    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtCriticalMsg)
            s_lines.append(message);
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// The client database under faults of the file and of other programs: nothing is ever deleted,
// the event loop keeps running while the store waits, and what cannot be helped ends in StoreFailure
// with a toast.
class TestStoreFaults : public QObject
{
    Q_OBJECT

private:
    StoreFixture* f = nullptr;

    int markers()
    {
        return sqlite3(f->dbPath(), "SELECT count(*) FROM role WHERE name = 'marker';").value(0).toInt();
    }

    QStringList movedAside() const
    {
        return QDir(f->dir.path()).entryList({ QStringLiteral("client-replaced-*") }, QDir::Files);
    }

    // Closes the store, lets the fault happen, and opens it again as a client of version would.
    void reopenWith(const QString& version)
    {
        f->storeService->closeStore();
        f->storeService->setClientVersion(version);
        f->storeService->openStore();
    }

    // Back to a usable store for the next case.
    void recover()
    {
        f->storeService->closeStore();
        f->storeService->setOpenRetry(250, 10000);
        f->storeService->setClientVersion(QStringLiteral("121.R5_abc"));
        f->storeService->openStore();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
        QCOMPARE(markers(), 1);
        QVERIFY(movedAside().isEmpty());
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        f->storeService->setClientVersion(QStringLiteral("121.R5_abc"));
        f->start();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        QVERIFY(f->exec("INSERT INTO role (id, name) VALUES (1, 'marker')"));
    }

    void cleanupTestCase() { delete f; }

    void cleanup() { recover(); }

    // Another program holds the database at start: the store waits on a timer, the event loop runs
    // on, and once the lock is gone the store opens with everything it held.
    void lockAtStartIsWaitedFor_data()
    {
        QTest::addColumn<Lock>("lock");
        QTest::addColumn<Holder>("holder");
        QTest::newRow("exclusive, other program") << Lock::Exclusive << Holder::OtherProcess;
        QTest::newRow("exclusive, second connection") << Lock::Exclusive << Holder::ThisProcess;
        QTest::newRow("reserved, other program") << Lock::Reserved << Holder::OtherProcess;
    }

    void lockAtStartIsWaitedFor()
    {
        QFETCH(Lock, lock);
        QFETCH(Holder, holder);
        f->storeService->closeStore();
        FaultInjector faults(f->dbPath());
        QVERIFY(faults.holdLock(lock, holder));
        QSignalSpy resets(f->storeService, &service::StoreService::databaseReset);

        QElapsedTimer opening;
        opening.start();
        f->storeService->setClientVersion(QStringLiteral("121.R6_abc")); // a migration is due
        f->storeService->openStore();
        const qint64 blocked = opening.elapsed();
        // One statement waiting for the lock as long as the driver does by default would take 5 s;
        // the bounds leave room for a loaded machine.
        QVERIFY2(blocked < 2500, qPrintable(QString::number(blocked)));
        QCOMPARE(f->account()->storeState(), data::Account::StoreCreating);
        QVERIFY(!f->storeService->isStoreOpened());
        // Reads give their defaults at once while the store waits.
        QCOMPARE(f->settings->getValueAsString("client~version", "none"), "none");

        EventLoopLatency latency;
        QTRY_VERIFY_WITH_TIMEOUT(latency.ticks() >= 50, 10000);
        QCOMPARE(f->account()->storeState(), data::Account::StoreCreating);
        faults.releaseLock();
        QTRY_COMPARE_WITH_TIMEOUT(f->account()->storeState(), data::Account::StoreReady, 10000);
        qInfo() << "longest event-loop stall while waiting:" << latency.worst() << "ms";
        QVERIFY2(latency.worst() < 2500, qPrintable(QString::number(latency.worst())));
        QCOMPARE(resets.size(), 0);
        QCOMPARE(markers(), 1);
        QCOMPARE(f->settings->getValueAsString("client~version"), "121.R6_abc");
    }

    // A lock that stays, a file that cannot be written or read, a version that cannot be read: the
    // store gives up after its bounded wait with StoreFailure and its toast, and keeps the file.
    void unusableDatabaseIsKept_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("lock held by another program") << "lock";
        QTest::newRow("read-only file") << "readonly";
        QTest::newRow("unreadable version") << "version";
        QTest::newRow("journal cannot be read (extended I/O error code)") << "journal";
    }

    void unusableDatabaseIsKept()
    {
        QFETCH(QString, fault);
        f->storeService->closeStore();
        FaultInjector faults(f->dbPath());
        const QString journal = f->dbPath() + "-journal";
        if (fault == "lock")
            QVERIFY(faults.holdLock(Lock::Exclusive, Holder::OtherProcess));
        if (fault == "readonly" && !faults.makeReadOnly())
            QSKIP("the file system cannot make the file read-only for this user");
        if (fault == "version")
            QVERIFY(sqlite3(f->dbPath(), "ALTER TABLE settings RENAME COLUMN value TO old_value;").isEmpty());
        if (fault == "journal")
            QVERIFY(QDir().mkdir(journal));

        QSignalSpy resets(f->storeService, &service::StoreService::databaseReset);
        QSignalSpy toasts(f->toasts, &service::ToastService::error);
        f->storeService->setOpenRetry(20, 300);
        reopenWith(QStringLiteral("121.R6_abc"));
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreFailure);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(2).toString(), "storefailure");
        QVERIFY(toasts.first().at(1).toString().contains("Nothing was deleted"));
        QCOMPARE(resets.size(), 0);

        faults.releaseLock();
        faults.makeWritable();
        QDir().rmdir(journal);
        if (fault == "version")
            QVERIFY(sqlite3(f->dbPath(), "ALTER TABLE settings RENAME COLUMN old_value TO value;").isEmpty());
        QVERIFY(QFile::exists(f->dbPath()));
        QCOMPARE(markers(), 1);
        QVERIFY(movedAside().isEmpty());
    }

    // A migration at start that fails for the state of the file keeps the database, also when
    // SQLite reports the cause by an extended code, and its toast reaches the toast controller,
    // which listens only after the store has opened.
    void faultAtMigrationKeepsTheDatabase_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("tag");
        QTest::newRow("disk full") << "full"
                                   << "diskfull";
        // SQLite refuses to write a file that was moved away while open (code 1032).
        QTest::newRow("file moved away") << "moved"
                                         << "storefailure";
    }

    void faultAtMigrationKeepsTheDatabase()
    {
        QFETCH(QString, fault);
        QFETCH(QString, tag);
        // Steps 360 and 370 are due again (a row before may have left them undone).
        QVERIFY(f->exec("DELETE FROM version WHERE key >= 360"));
        QVERIFY(f->exec("DROP TABLE IF EXISTS whatsapp"));
        if (f->scalar("SELECT count(*) FROM pragma_table_info('roster') WHERE name = 'has_waba'").toInt())
            QVERIFY(f->exec("ALTER TABLE roster DROP COLUMN has_waba"));
        QVERIFY(f->exec("VACUUM")); // no free page left for the new table
        const QString aside = f->dbPath() + ".away";
        const auto inject = connect(f->account(), &data::Account::storeStateChanged, this, [&] {
            if (f->account()->storeState() != data::Account::StoreMigrating)
                return;
            if (fault == "full")
                QVERIFY(FaultInjector::fillDisk(f->storeService->store()));
            else
                QVERIFY(QFile::rename(f->dbPath(), aside));
        });
        QSignalSpy resets(f->storeService, &service::StoreService::databaseReset);
        f->storeService->setOpenRetry(20, 300);
        reopenWith(QStringLiteral("121.R6_abc"));
        disconnect(inject);
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreFailure);
        QCOMPARE(resets.size(), 0);
        if (fault == "moved") {
            QVERIFY(!QFile::exists(f->dbPath()));
            QVERIFY(QFile::rename(aside, f->dbPath()));
        }
        QCOMPARE(markers(), 1);
        QVERIFY(movedAside().isEmpty());

        ui::ToastController controller;
        controller.setRegistry(&f->registry);
        controller.initController();
        QCOMPARE(controller.toasts()->rowCount(), 1);
        const QSharedPointer<data::ui::Toast> toast = controller.toasts()->getToasts().first();
        QCOMPARE(toast->getTag(), tag);
        if (fault == "full")
            QCOMPARE(toast->getMessage(), "Failed to store data, disk is nearly full");
    }

    // A store write that another program's write lock keeps from running reports failure without
    // freezing; another program reading keeps nothing from being stored (the write-ahead log).
    void storeWriteUnderLockReportsFailure_data()
    {
        QTest::addColumn<Lock>("lock");
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("expected");
        for (const char* write : { "roles", "participant" }) {
            QTest::addRow("%s, reader", write) << Lock::Shared << QString::fromLatin1(write) << true;
            QTest::addRow("%s, writer", write) << Lock::Reserved << QString::fromLatin1(write) << false;
        }
    }

    void storeWriteUnderLockReportsFailure()
    {
        QFETCH(Lock, lock);
        QFETCH(QString, write);
        QFETCH(bool, expected);
        service::store::RoleStore roles;
        roles.setDatabase(f->storeService->store());
        service::store::RosterStore roster;
        roster.setDatabase(f->storeService->store());
        QVERIFY(
            f->exec("INSERT INTO groupparticipant (name, participant_id, group_id) VALUES ('p-1', 1, 2)"));
        QSharedPointer<data::Role> role(new data::Role);
        role->setId("9");
        role->setName("role-9");

        FaultInjector faults(f->dbPath());
        QVERIFY(faults.holdLock(lock));
        QElapsedTimer timer;
        timer.start();
        if (write == "roles")
            QCOMPARE(roles.writeRoles({ role }), expected);
        else
            QCOMPARE(roster.deleteParticipant("g", "p-1"), expected);
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        faults.releaseLock();
        QCOMPARE(f->scalar("SELECT count(*) FROM role WHERE id = 9").toInt(),
            write == "roles" && expected ? 1 : 0);
        QCOMPARE(f->scalar("SELECT count(*) FROM groupparticipant WHERE name = 'p-1'").toInt(),
            write == "participant" && expected ? 0 : 1);
        QVERIFY(f->exec("DELETE FROM groupparticipant"));
        QVERIFY(f->exec("DELETE FROM role WHERE id = 9"));
    }

    // A statement that fails logs SQLite's own reason, also when it failed to prepare (which Qt
    // would otherwise report as a mismatch of parameters), and a full disk by its primary code.
    void failedStatementLogsSqliteReason()
    {
        service::store::RoleStore roles;
        roles.setDatabase(f->storeService->store());
        QSqlQuery query = roles.prepareQuery("INSERT INTO nowhere (id) VALUES (:id)");
        query.bindValue(":id", 1);
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression("SQL Query failed. Code: 1 .*no such table: nowhere"));
        QVERIFY(!roles.execQuery(query));
        QCOMPARE(roles.lastQueryError().nativeErrorCode(), "1");

        FaultInjector faults(f->dbPath());
        QVERIFY(faults.failOn("role", "INSERT"));
        query = roles.prepareQuery("INSERT INTO role (id, name) VALUES (:id, 'x')");
        query.bindValue(":id", 5);
        QSignalSpy toasts(f->toasts, &service::ToastService::error);
        // A trigger's refusal is a constraint (1811 = 19 + 7 * 256): no disk-full toast.
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression("SQL Query failed. Code: 1811 .*injected fault"));
        QVERIFY(!roles.execQuery(query));
        QCOMPARE(toasts.size(), 0);
    }

    // Reading settings before the migration has made their table is reading absent values.
    void firstStartLogsNoCriticalLine()
    {
        f->storeService->closeStore();
        QVERIFY(QFile::remove(f->dbPath()));
        CriticalLines criticals;
        f->storeService->openStore();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        QCOMPARE(criticals.lines(), QStringList());
        QVERIFY(f->exec("INSERT INTO role (id, name) VALUES (1, 'marker')"));
    }
};

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
