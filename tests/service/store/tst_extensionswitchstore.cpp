// The extension-switch log on a migrated temporary database: entries written one by one and in
// batches (whole or not at all), the selection of one switch's log, and the log model over it
// with the contacts its rows name.
#include "data/extensionswitch/ExtensionSwitchLogEntry.h"
#include "data/extensionswitch/ExtensionSwitchLogModel.h"
#include "data/roster/RosterList.h"
#include "data/roster/RosterUser.h"
#include "service/store/ExtensionSwitchStore.h"
#include "service/store/StoreTransaction.h"
#include "support/FaultInjector.h"
#include "support/Sqlite3.h"
#include "support/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using data::ExtensionSwitchLogEntry;
using service::store::ExtensionSwitchStore;
using testsupport::FaultInjector;

namespace {

const QString kAccount = QStringLiteral("users/user-1");
const QString kColleague = QStringLiteral("users/user-5");
const QString kNight = QStringLiteral("telephony/extensionswitch-1");
const QString kLunch = QStringLiteral("telephony/extensionswitch-2");

QSharedPointer<ExtensionSwitchLogEntry> entry(int event, const QString& target, qint64 seconds, bool state,
    const QSharedPointer<data::Contact>& contact = {})
{
    auto result = QSharedPointer<ExtensionSwitchLogEntry>::create();
    result->setName(QStringLiteral("events/event-%1").arg(event));
    result->setTarget(target);
    result->setTimestamp(QDateTime::fromSecsSinceEpoch(seconds));
    result->setState(state);
    result->setContact(contact);
    return result;
}

} // namespace

class TestExtensionSwitchStore : public QObject
{
    Q_OBJECT

    StoreFixture* f = nullptr;
    ExtensionSwitchStore* store = nullptr;
    QSharedPointer<data::RosterUser> colleague;

    QStringList stored() const
    {
        return f->rows(
            QStringLiteral("SELECT name, updated, state, source, target FROM extensionswitch ORDER BY name"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        store = new ExtensionSwitchStore;
        f->registry.add(store);
        f->account()->setName(kAccount);
        f->start();
        colleague = data::RosterUser::newShared(kColleague);
        colleague->setFullName(QStringLiteral("Bob Stone"));
        f->account()->roster()->addItem(colleague);
    }

    void cleanupTestCase() { delete f; }

    void init() { QVERIFY(f->exec(QStringLiteral("DELETE FROM extensionswitch"))); }

    // One entry: its source is who switched (empty for nobody), the time in milliseconds; the
    // same event again leaves the first row; an entry without name is not stored.
    void writeOne()
    {
        QVERIFY(store->writeExtensionSwitchLogEntry(entry(1, kNight, 1700000000, true, colleague)));
        QVERIFY(store->writeExtensionSwitchLogEntry(entry(2, kNight, 1700000060, false)));
        QVERIFY(store->writeExtensionSwitchLogEntry(entry(1, kNight, 1800000000, false)));
        auto unnamed = entry(3, kNight, 1700000000, true);
        unnamed->setName(QString());
        QVERIFY(!store->writeExtensionSwitchLogEntry(unnamed));
        // Checked with the sqlite3 program on the file, as another reader sees it.
        QCOMPARE(testsupport::sqlite3(f->dbPath(),
                     QStringLiteral(
                         "SELECT name, updated, state, source, target FROM extensionswitch ORDER BY name;")),
            QStringList({ QStringLiteral("events/event-1|1700000000000|1|users/user-5|") + kNight,
                QStringLiteral("events/event-2|1700000060000|0||") + kNight }));
    }

    // A batch is announced once; each switch's log holds only its rows, newest first.
    void batchAndSelection()
    {
        QSignalSpy refreshed(store, &ExtensionSwitchStore::refreshExtensionSwitchLogs);
        QVERIFY(store->writeExtensionSwitchLogEntries(
            { entry(1, kNight, 1000, true), entry(2, kLunch, 2000, true), entry(3, kNight, 3000, false) }));
        QCOMPARE(refreshed.count(), 1);
        QVERIFY(store->writeExtensionSwitchLogEntries({}));
        QCOMPARE(refreshed.count(), 1);

        QSqlQuery night = store->selectByTarget(kNight);
        QStringList names;
        while (night.next())
            names << night.value(QStringLiteral("name")).toString();
        QCOMPARE(names, QStringList({ QStringLiteral("events/event-3"), QStringLiteral("events/event-1") }));
        QSqlQuery lunch = store->selectByTarget(kLunch);
        QVERIFY(lunch.next());
        QCOMPARE(lunch.value(QStringLiteral("name")).toString(), QStringLiteral("events/event-2"));
        QVERIFY(!lunch.next());
    }

    // One insert that fails leaves nothing of the batch, says so and announces nothing; inside a
    // caller's transaction it fails that one too, so that the caller's events come again.
    void failedBatch()
    {
        QSignalSpy refreshed(store, &ExtensionSwitchStore::refreshExtensionSwitchLogs);
        {
            FaultInjector faults(f->dbPath());
            QVERIFY(faults.failOn(QStringLiteral("extensionswitch"), QStringLiteral("INSERT")));
            QTest::ignoreMessage(
                QtCriticalMsg, QRegularExpression(QStringLiteral("^insert failed events/event-1")));
            QVERIFY(!store->writeExtensionSwitchLogEntries(
                { entry(1, kNight, 1000, true), entry(2, kNight, 2000, false) }));

            service::store::StoreTransaction outer(store->db());
            QVERIFY(outer.isActive());
            QTest::ignoreMessage(
                QtCriticalMsg, QRegularExpression(QStringLiteral("^insert failed events/event-1")));
            QVERIFY(!store->writeExtensionSwitchLogEntries({ entry(1, kNight, 1000, true) }));
            QVERIFY(!outer.commit());
        }
        QCOMPARE(refreshed.count(), 0);
        QVERIFY(stored().isEmpty());

        // Fetched again once the database takes it: stored and announced.
        QVERIFY(store->writeExtensionSwitchLogEntries(
            { entry(1, kNight, 1000, true), entry(2, kNight, 2000, false) }));
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(stored().size(), 2);
    }

    // The rows a batch writes inside a caller's transaction are announced once that one commits.
    void announcedAfterTheCallersCommit()
    {
        QSignalSpy refreshed(store, &ExtensionSwitchStore::refreshExtensionSwitchLogs);
        service::store::StoreTransaction outer(store->db());
        QVERIFY(store->writeExtensionSwitchLogEntries({ entry(1, kNight, 1000, true) }));
        QCOMPARE(refreshed.count(), 0);
        QVERIFY(outer.commit());
        QCOMPARE(refreshed.count(), 1);
    }

    // Opening a switch's log reads its rows newest first through an index, without sorting all of
    // the switch's rows: the statement the log runs, as SQLite plans it.
    void logIsReadInOrderThroughAnIndex()
    {
        QSqlQuery explain(store->db());
        QVERIFY(explain.prepare(
            QStringLiteral("EXPLAIN QUERY PLAN ") + store->selectByTarget(kNight).lastQuery()));
        explain.bindValue(QStringLiteral(":target"), kNight);
        QVERIFY2(explain.exec(), qPrintable(explain.lastError().text()));
        QStringList steps;
        while (explain.next())
            steps << explain.value(QStringLiteral("detail")).toString();
        const QString plan = steps.join(QLatin1Char('\n'));
        QVERIFY2(plan.contains(
                     QRegularExpression(QStringLiteral("SEARCH extensionswitch USING (COVERING )?INDEX"))),
            qPrintable(plan));
        QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
    }

    // The log model: one role; each row's entry names the account, a roster contact, or the
    // scheduler for a source the roster does not know (also an empty one).
    void model_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("the account") << kAccount << QString();
        QTest::newRow("a colleague") << kColleague << QStringLiteral("Bob Stone");
        QTest::newRow("the PBX") << QStringLiteral("quvera/system")
                                 << QStringLiteral("Quvera System - Scheduler");
        QTest::newRow("nobody") << QString() << QStringLiteral("Quvera System - Scheduler");
    }

    void model()
    {
        QFETCH(QString, source);
        QFETCH(QString, fullName);
        QVERIFY(f->exec(QStringLiteral(
            "INSERT INTO extensionswitch VALUES ('events/event-9', 1700000000000, 1, '%1', '%2')")
                            .arg(source, kNight)));
        QVERIFY(f->exec(QStringLiteral(
            "INSERT INTO extensionswitch VALUES ('events/event-4', 1600000000000, 0, '', '%1')")
                            .arg(kNight)));
        data::ui::ExtensionSwitchLogModel model(f->account());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setQuery(store->selectByTarget(kNight));
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray> { { Qt::UserRole + 1, "extensionSwitchLog" } }));
        QCOMPARE(model.rowCount(), 2);
        const auto* newest
            = model.data(model.index(0, 0), Qt::UserRole + 1).value<ExtensionSwitchLogEntry*>();
        QVERIFY(newest);
        QCOMPARE(newest->name(), QStringLiteral("events/event-9"));
        QVERIFY(newest->state());
        QCOMPARE(newest->timestamp(), QDateTime::fromMSecsSinceEpoch(1700000000000));
        QVERIFY(newest->contactPtr());
        if (source == kAccount)
            QCOMPARE(
                newest->contactPtr().data(), static_cast<data::Contact*>(f->account()->sharedUser().data()));
        else
            QCOMPARE(newest->contactPtr()->fullName(), fullName);
        QVERIFY(!model.data(model.index(5, 0), Qt::UserRole + 1).isValid());

        // A new selection: the rows of the new query.
        QVERIFY(f->exec(QStringLiteral("DELETE FROM extensionswitch WHERE name = 'events/event-9'")));
        model.setQuery(store->selectByTarget(kNight));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 0), Qt::UserRole + 1).value<ExtensionSwitchLogEntry*>()->name(),
            QStringLiteral("events/event-4"));
    }

    // The model reads a page of rows with the selection and one more on each fetch, until the
    // selection is read through: every row once, newest first, whatever the number of rows around
    // the page's size; the entry of a row of a later page names its row.
    void modelPages_data()
    {
        using Model = data::ui::ExtensionSwitchLogModel;
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("one page less one") << Model::PageSize - 1;
        QTest::newRow("one page") << Model::PageSize;
        QTest::newRow("one page and one") << Model::PageSize + 1;
        QTest::newRow("two pages and some") << 2 * Model::PageSize + 7;
    }

    void modelPages()
    {
        using Model = data::ui::ExtensionSwitchLogModel;
        QFETCH(int, rows);
        // Event i switched at 1600000000 + i seconds; a row of another switch between them, which the
        // log leaves out.
        QVERIFY(f->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                                       "WHERE i + 1 < %1) INSERT INTO extensionswitch SELECT 'events/event-' "
                                       "|| i, 1600000000000 + i * 1000, i % 2, '', '%2' FROM n WHERE i < %1")
                            .arg(rows)
                            .arg(kNight)));
        QVERIFY(
            f->exec(QStringLiteral("INSERT INTO extensionswitch VALUES ('events/other', 1600000000500, 1, "
                                   "'', '%1')")
                        .arg(kLunch)));

        Model model(f->account());
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.setQuery(store->selectByTarget(kNight));
        QCOMPARE(model.rowCount(), qMin(rows, int(Model::PageSize)));
        QCOMPARE(model.canFetchMore(QModelIndex()), rows >= Model::PageSize);
        {
            // Watching the fetches (the tester fetches once itself). Not a reset: the tester fetches
            // more while the model's reset is still being announced, and takes the rows it inserts
            // for a change inside the reset.
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            int fetches = 0;
            while (model.canFetchMore(QModelIndex())) {
                const int before = model.rowCount();
                model.fetchMore(QModelIndex());
                QVERIFY(model.rowCount() - before <= Model::PageSize);
                QVERIFY2(++fetches <= rows / Model::PageSize + 1, "the model fetches on and on");
            }
        }
        QCOMPARE(model.rowCount(), rows);
        // Only the rows past the first page are inserted, a page at a time.
        QCOMPARE(inserted.size(), qMax(0, (rows - 1) / int(Model::PageSize)));
        for (int row = 0; row < rows; ++row)
            QCOMPARE(model.record(row).value(QStringLiteral("name")).toString(),
                QStringLiteral("events/event-%1").arg(rows - 1 - row));
        QVERIFY(model.record(rows).isEmpty());
        if (rows > 0) {
            const auto* oldest = model.data(model.index(rows - 1, 0), Model::ExtensionSwitchLogRole)
                                     .value<ExtensionSwitchLogEntry*>();
            QVERIFY(oldest);
            QCOMPARE(oldest->name(), QStringLiteral("events/event-0"));
            QCOMPARE(oldest->timestamp(), QDateTime::fromMSecsSinceEpoch(1600000000000));
        }

        // A new selection starts again with its first page.
        model.setQuery(store->selectByTarget(kNight));
        QCOMPARE(model.rowCount(), qMin(rows, int(Model::PageSize)));
        QCOMPARE(model.canFetchMore(QModelIndex()), rows >= Model::PageSize);
    }
};

QTEST_GUILESS_MAIN(TestExtensionSwitchStore)
#include "tst_extensionswitchstore.moc"
