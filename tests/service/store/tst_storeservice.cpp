#include "service/store/RoleStore.h"
#include "support/Sqlite3.h"
#include "support/StoreFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>

using testsupport::sqlite3;

class TestStoreService : public QObject
{
    Q_OBJECT

private:
    StoreFixture* f = nullptr;
    // A database of someone else, opened as Qt's default connection before the store starts.
    QTemporaryDir m_otherDir;
    QString m_elsewhere;

    // Stores the values, then closes and opens the database again as a client of `version` would.
    void reopen(const QString& version, const QMap<QString, QString>& settings = {})
    {
        for (auto it = settings.begin(); it != settings.end(); ++it)
            QVERIFY(f->settings->setString(it.key(), it.value()));
        f->storeService->closeStore();
        f->storeService->setClientVersion(version);
        f->storeService->openStore();
    }

    bool hasMarker() { return f->scalar("SELECT count(*) FROM role WHERE name = 'marker'").toInt() == 1; }

    // The database that the last replacement moved aside holds the marker.
    bool markerMovedAside()
    {
        const QString moved = f->storeService->movedAsidePath();
        return !moved.isEmpty() && QFileInfo(moved).fileName().startsWith("client-replaced-")
            && sqlite3(moved, "SELECT count(*) FROM role WHERE name = 'marker';") == QStringList { "1" };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Its table "settings" would take any statement of the stores that went astray.
        QVERIFY(m_otherDir.isValid());
        m_elsewhere = m_otherDir.filePath("elsewhere.db");
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE");
        other.setDatabaseName(m_elsewhere);
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(
            "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT, created INTEGER, updated INTEGER)"));
        QVERIFY(query.exec("CREATE TABLE mine (v TEXT)"));
        QVERIFY(query.exec("INSERT INTO mine VALUES ('untouched')"));

        f = new StoreFixture;
        f->storeService->setClientVersion(QStringLiteral("121.R5_abc"));
        QSignalSpy states(f->account(), &data::Account::storeStateChanged);
        f->start();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        QCOMPARE(states.size(), 3); // creating, migrating, ready
    }

    void firstStartCreatesTheDatabase()
    {
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(f->dbPath()) & others, QFileDevice::Permissions());
        QVERIFY(QFile::permissions(f->dbPath()).testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(sqlite3(f->dbPath(), "SELECT count(*) FROM version WHERE result IN (0, 2);"),
            QStringList { "18" });
        QCOMPARE(sqlite3(f->dbPath(), "SELECT count(*) FROM sqlite_master WHERE type = 'table';"),
            QStringList { "14" });
        QCOMPARE(f->settings->getValueAsString("client~version"), "121.R5_abc");
        const QString resource = f->settings->getValueAsString("connection~resource");
        QVERIFY2(QRegularExpression("^[a-zA-Z]{4}$").match(resource).hasMatch(), qPrintable(resource));
        QCOMPARE(f->account()->environment()->connectionResource(), resource);
    }

    // The lookups of the roster's last activity and of group members find their rows by an index,
    // also in a database whose indexes went missing: the store makes them again when it opens.
    void hotLookupsUseAnIndex_data()
    {
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("table");
        QTest::newRow("call history of an entry")
            << "SELECT MAX(time) FROM journal WHERE source = 'users/user-1'"
            << "journal";
        QTest::newRow("switch log of an extension switch")
            << "SELECT MAX(updated) FROM extensionswitch WHERE target = 'switches/s-1'"
            << "extensionswitch";
        QTest::newRow("the log of an extension switch, newest first")
            << "SELECT * FROM extensionswitch WHERE target = 'switches/s-1' ORDER BY updated DESC"
            << "extensionswitch";
        QTest::newRow("members of a group") << "SELECT name FROM groupparticipant WHERE group_id = 2"
                                            << "groupparticipant";
        QTest::newRow("member by name")
            << "SELECT 1 FROM groupparticipant WHERE name = 'groups/g/participants/p'"
            << "groupparticipant";
    }

    void hotLookupsUseAnIndex()
    {
        QFETCH(QString, lookup);
        QFETCH(QString, table);
        const QString plan = "EXPLAIN QUERY PLAN " + lookup;
        const QRegularExpression byIndex("(?:SEARCH|SCAN) " + table + " USING (?:COVERING )?INDEX (\\w+)");
        const auto indexUsed = [&] { return byIndex.match(f->rows(plan).join('\n')).captured(1); };
        const QString index = indexUsed();
        QVERIFY2(!index.isEmpty(), qPrintable(f->rows(plan).join('\n')));

        // The index was made by the store: it comes back when the store opens.
        QVERIFY(f->exec("DROP INDEX " + index));
        QCOMPARE(indexUsed(), QString());
        reopen(f->storeService->clientVersion());
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        QCOMPARE(indexUsed(), index);
    }

    void reopenDecides_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("discarded");
        QTest::addColumn<bool>("migrated");

        const QString cloud = service::StoreService::cloudDomain();
        QTest::newRow("93 on another server") << "93.R1"
                                              << "pbx.example.org"
                                              << "121.R5" << true << true;
        QTest::newRow("unparsable on another server") << "garbage"
                                                      << "pbx.example.org"
                                                      << "121.R5" << true << true;
        QTest::newRow("93 on the cloud, other case")
            << "93.R1" << cloud.toUpper() << "121.R5" << true << true;
        QTest::newRow("94 on another server") << "94.R1"
                                              << "pbx.example.org"
                                              << "121.R5" << false << true;
        QTest::newRow("93 on the cloud") << "93.R1" << cloud << "121.R5" << false << true;
        QTest::newRow("93 without server") << "93.R1"
                                           << ""
                                           << "121.R5" << false << true;
        QTest::newRow("empty version") << ""
                                       << "pbx.example.org"
                                       << "121.R5" << false << true;
        QTest::newRow("same version") << "121.R5"
                                      << "pbx.example.org"
                                      << "121.R5" << false << false;
        QTest::newRow("older client") << "122.R1"
                                      << "pbx.example.org"
                                      << "121.R5" << false << false;
    }

    void reopenDecides()
    {
        QFETCH(QString, stored);
        QFETCH(QString, server);
        QFETCH(QString, client);
        QFETCH(bool, discarded);
        QFETCH(bool, migrated);

        QVERIFY(f->exec("INSERT OR REPLACE INTO role (id, name) VALUES (1, 'marker')"));
        const qint64 tenDaysAgo = QDateTime::currentSecsSinceEpoch() - 10 * 24 * 3600;
        QVERIFY(f->settings->setInt("client~lastVacuum", tenDaysAgo));
        QSignalSpy resets(f->storeService, &service::StoreService::databaseReset);
        reopen(client, { { "client~version", stored }, { "loginDetails~server", server } });

        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        QCOMPARE(resets.size(), discarded ? 1 : 0);
        QCOMPARE(hasMarker(), !discarded);
        // An incompatible database is kept beside the new one.
        if (discarded)
            QVERIFY(markerMovedAside());
        // A migration run ends with a vacuum; without one the monthly rule leaves it alone.
        const qint64 lastVacuum = f->settings->getValueAs<qint64>("client~lastVacuum", 0);
        QCOMPARE(lastVacuum > tenDaysAgo, migrated);
        QCOMPARE(f->settings->getValueAsString("client~version"), client);
    }

    void monthlyVacuum_data()
    {
        QTest::addColumn<qint64>("extraAge");
        QTest::addColumn<bool>("vacuumed");
        // Seconds beyond one calendar month; a small margin covers the seconds the test takes.
        QTest::newRow("within a month") << qint64(-5) << false;
        QTest::newRow("a month and a minute") << qint64(60) << true;
    }

    void monthlyVacuum()
    {
        QFETCH(qint64, extraAge);
        QFETCH(bool, vacuumed);
        const qint64 stored = QDateTime::currentDateTimeUtc().addMonths(-1).toSecsSinceEpoch() - extraAge;
        QVERIFY(f->settings->setInt("client~lastVacuum", stored));
        reopen(f->storeService->clientVersion());
        QCOMPARE(f->settings->getValueAs<qint64>("client~lastVacuum", 0) != stored, vacuumed);
    }

    void debugModeExpires_data()
    {
        QTest::addColumn<qint64>("extraAge");
        QTest::addColumn<bool>("stillOn");
        QTest::newRow("exactly a month") << qint64(0) << true;
        QTest::newRow("older than a month") << qint64(60) << false;
    }

    void debugModeExpires()
    {
        QFETCH(qint64, extraAge);
        QFETCH(bool, stillOn);
        QVERIFY(f->settings->setBool("client~debugMode", true));
        // The store rounds "a month" at the moment it opens: leave a margin for the seconds between.
        const qint64 updated
            = QDateTime::currentDateTimeUtc().addMonths(-1).toSecsSinceEpoch() - extraAge + 5;
        QVERIFY(f->exec(
            QStringLiteral("UPDATE settings SET updated = %1 WHERE key = 'client~debugMode'").arg(updated)));
        reopen(f->storeService->clientVersion());
        QCOMPARE(f->account()->environment()->clientSideDebugMode(), stillOn);
        QCOMPARE(f->settings->getValueAsBool("client~debugMode", true), stillOn);
        QVERIFY(f->settings->setBool("client~debugMode", false));
        f->account()->environment()->setClientSideDebugMode(false);
    }

    // A failed migration replaces the file once, keeping it aside; the version is recorded only after
    // success.
    void failedMigrationRecreatesOnce()
    {
        QVERIFY(f->exec("INSERT OR REPLACE INTO role (id, name) VALUES (1, 'marker')"));
        QVERIFY(f->exec("DELETE FROM version WHERE key >= 310"));
        QVERIFY(f->exec("DROP TABLE journal"));
        QSignalSpy resets(f->storeService, &service::StoreService::databaseReset);
        reopen("121.R6", { { "client~version", "121.R5" } });
        QCOMPARE(resets.size(), 1);
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        QVERIFY(!hasMarker());
        QVERIFY(markerMovedAside());
        QCOMPARE(f->settings->getValueAsString("client~version"), "121.R6");
    }

    void notSqliteFileIsReplaced()
    {
        f->storeService->closeStore();
        QFile file(f->dbPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
        file.close();
        f->storeService->openStore();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        QCOMPARE(f->scalar("SELECT count(*) FROM version").toInt(), 18);
        QFile moved(f->storeService->movedAsidePath());
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), QByteArray(4096, 'x'));
    }

    // A statement that finds the disk full raises the disk-full toast each time and keeps what is
    // stored; the store stays ready and readable, so that the views go on with what is stored.
    void fullDiskRaisesToast()
    {
        QVERIFY(f->settings->setString("client~keep", "me"));
        const int pages = f->scalar("PRAGMA page_count").toInt();
        QVERIFY(f->exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        QSignalSpy toasts(f->toasts, &service::ToastService::error);
        QVERIFY(!f->settings->setString("client~big", QString(64 * 1024, 'x')));
        QVERIFY(!f->settings->setString("client~big", QString(64 * 1024, 'y')));
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts.first().at(2).toString(), "diskfull");
        QCOMPARE(toasts.first().at(1).toString(), "Failed to store data, disk is nearly full");
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
        QCOMPARE(f->settings->getValueAsString("client~keep"), "me");
        reopen(f->storeService->clientVersion()); // lifts the page limit
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
    }

    // A place where no database can be created: after the bounded wait, StoreFailure.
    void unwritableLocationEndsInFailure()
    {
        f->storeService->closeStore();
        f->storeService->setOpenRetry(20, 200);
        f->account()->environment()->setClientDbPath("/proc/no-such-dir/client.db");
        f->storeService->init();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreFailure);
        QVERIFY(!f->storeService->isStoreOpened());

        f->storeService->setOpenRetry(250, 10000);
        f->account()->environment()->setClientDbPath(f->dbPath());
        f->storeService->closeStore();
        f->storeService->init();
        QCOMPARE(f->account()->storeState(), data::Account::StoreReady);
    }

    void resetRecreatesAndSignals()
    {
        QVERIFY(f->exec("INSERT OR REPLACE INTO role (id, name) VALUES (1, 'marker')"));
        const auto replaced
            = [this] { return QDir(f->dir.path()).entryList({ "client-replaced-*" }, QDir::Files).size(); };
        const int replacedBefore = replaced();
        QSignalSpy resets(f->storeService, &service::StoreService::databaseReset);
        QList<int> states;
        const QMetaObject::Connection watch = connect(f->account(), &data::Account::storeStateChanged, this,
            [&] { states.append(f->account()->storeState()); });
        const auto unwatch = qScopeGuard([&] { disconnect(watch); });
        f->storeService->reset();
        QCOMPARE(resets.size(), 1);
        QCOMPARE(states,
            QList<int>({ data::Account::StoreInitial, data::Account::StoreCreating,
                data::Account::StoreMigrating, data::Account::StoreReady }));
        QVERIFY(!hasMarker());
        // The user's reset deletes: nothing of the old data stays behind.
        QCOMPARE(replaced(), replacedBefore);
    }

    // The store keeps to a connection of its own through everything above (openings, migrations,
    // replacements, resets): the default connection is left open on its file, and unused.
    void defaultConnectionIsLeftAlone()
    {
        QCOMPARE(f->storeService->store().databaseName(), f->dbPath());
        QVERIFY(f->settings->setString("client~marker", "mine"));
        QCOMPARE(f->scalar("SELECT value FROM settings WHERE key = 'client~marker'").toString(), "mine");

        const QSqlDatabase other
            = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        QVERIFY(other.isOpen());
        QCOMPARE(other.databaseName(), m_elsewhere);
        QCOMPARE(sqlite3(m_elsewhere, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"),
            QStringList({ "mine", "settings" }));
        QCOMPARE(sqlite3(m_elsewhere, "SELECT count(*) FROM settings;"), QStringList { "0" });
        QCOMPARE(sqlite3(m_elsewhere, "SELECT v FROM mine;"), QStringList { "untouched" });
    }

    // A store's statements, and the empty queries that clear the models, run on the store's
    // connection; a store that has been handed none yet runs them on no database at all, not on the
    // default connection that is open beside it.
    void queriesKeepToTheStore()
    {
        const QSqlDatabase other
            = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        QVERIFY(other.isOpen());
        QCOMPARE(f->settings->emptyQuery().driver(), f->storeService->store().driver());

        service::store::RoleStore unconnected;
        QVERIFY(unconnected.emptyQuery().driver() != other.driver());
        QSqlQuery query = unconnected.prepareQuery("SELECT count(*) FROM mine");
        QVERIFY(query.driver() != other.driver());
        QVERIFY(!query.exec());
    }

    // The pages that reading a large table left in the connection's cache go back, and the store
    // reads and writes as before (from the file, filling the cache again).
    void releasedCacheMemoryGoesBack()
    {
        QVERIFY(f->exec("CREATE TABLE filler (id INTEGER PRIMARY KEY, text TEXT)"));
        QVERIFY(f->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                        "INSERT INTO filler SELECT i, printf('%.*c', 1000, 'x') FROM n"));
        QCOMPARE(f->scalar("SELECT sum(length(text)) FROM filler").toInt(), 3000 * 1000);
        const qint64 filled = testsupport::pageCacheBytes(f->storeService->store());
        QVERIFY2(filled > 1024 * 1024, qPrintable(QString::number(filled)));

        f->storeService->releaseCacheMemory();
        const qint64 released = testsupport::pageCacheBytes(f->storeService->store());
        QVERIFY2(released >= 0 && released < 128 * 1024, qPrintable(QString::number(released)));

        QCOMPARE(f->scalar("SELECT count(*) FROM filler WHERE length(text) = 1000").toInt(), 3000);
        QVERIFY(f->settings->setString("client~afterRelease", "kept"));
        QCOMPARE(f->settings->getValueAsString("client~afterRelease"), "kept");
        QVERIFY(f->exec("DROP TABLE filler"));

        // Without an open database there is nothing to give back.
        f->storeService->closeStore();
        f->storeService->releaseCacheMemory();
        f->storeService->openStore();
        QTRY_COMPARE(f->account()->storeState(), data::Account::StoreReady);
    }

    // The store removes its connection when it goes; the default connection stays.
    void cleanupTestCase()
    {
        const QString connection = f->storeService->connectionName();
        QVERIFY(QSqlDatabase::contains(connection));
        delete f;
        f = nullptr;
        QVERIFY(!QSqlDatabase::contains(connection));
        QVERIFY(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
    }
};

QTEST_GUILESS_MAIN(TestStoreService)
#include "tst_storeservice.moc"
