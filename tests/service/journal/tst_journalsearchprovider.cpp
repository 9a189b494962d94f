#include "data/journal/JournalEntry.h"
#include "service/provider/JournalSearchProvider.h"
#include "service/provider/JournalSqlQueryModel.h"
#include "service/store/JournalStore.h"
#include "support/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQueryModel>

using service::provider::JournalSearchProvider;
using service::provider::JournalSqlQueryModel;

// The call-history search of the global search on a migrated temporary database: five calls with
// "Berger" in the name (one only in a note), one other, written through the journal store.
class TestJournalSearchProvider : public QObject
{
    Q_OBJECT

private:
    StoreFixture* f = nullptr;
    service::store::JournalStore* store = nullptr;
    JournalSearchProvider* provider = nullptr;

    // What the provider announced and what its model did, in order.
    QStringList m_events;

private Q_SLOTS:
    void initTestCase()
    {
        f = new StoreFixture;
        store = new service::store::JournalStore;
        f->registry.add(store);
        provider = new JournalSearchProvider;
        f->registry.add(provider);
        f->account()->setName(QStringLiteral("users/user-0"));
        f->start();
        const QStringList names { "Berger GmbH", "Anna Berger", "Otto Meier", "berger & Sohn", "Tom Berger",
            "" };
        QList<data::JournalEntryPtr> entries;
        for (int i = 0; i < names.size(); ++i) {
            auto entry = data::JournalEntry::newShared();
            entry->setName(QStringLiteral("events/event-%1").arg(i + 1));
            entry->setSource(QStringLiteral("trunks/trunk-1"));
            entry->setTarget(QStringLiteral("users/user-0"));
            entry->setDisplayName(names.at(i));
            entry->setNumber(QStringLiteral("+49301000%1").arg(i + 1));
            entry->setInbound(true);
            entry->setResult(1);
            entry->setAnnotatable(true);
            entry->setTimestamp(1700000000 + i);
            entries << entry;
        }
        QVERIFY(store->writeJournalEntries(entries));
        QVERIFY(f->exec("UPDATE journal SET annotations = "
                        "'{\"notes\":[{\"message\":\"asked for Mr Berger\",\"author\":\"users/user-0\"}]}' "
                        "WHERE name = 'events/event-6'"));
        connect(provider, &JournalSearchProvider::countChanged, this,
            [this] { m_events << QStringLiteral("count %1").arg(provider->allCount()); });
        connect(provider->searchResults(), &QAbstractItemModel::modelReset, this,
            [this] { m_events << QStringLiteral("rows %1").arg(provider->searchResults()->rowCount()); });
    }

    void cleanupTestCase() { delete f; }

    // Runs one after the other: each row starts from the previous row's result.
    void countAndRows_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("one of five hits, the newest")
            << "berger" << 1 << 5 << QStringList { "events/event-6" }
            << QStringList { "rows 0", "rows 1", "count 5" };
        QTest::newRow("the same again: down to 0 and back")
            << "berger" << 1 << 5 << QStringList { "events/event-6" }
            << QStringList { "count 0", "rows 0", "rows 1", "count 5" };
        QTest::newRow("all hits, newest first") << "Berger" << -1 << 5
                                                << QStringList { "events/event-6", "events/event-5",
                                                       "events/event-4", "events/event-2", "events/event-1" }
                                                << QStringList { "count 0", "rows 0", "rows 5", "count 5" };
        QTest::newRow("no hits: 0 first, then the list empties, nothing more")
            << "Schulz" << -1 << 0 << QStringList {} << QStringList { "count 0", "rows 0", "rows 0" };
        QTest::newRow("by number, separators dropped")
            << "1000 3" << -1 << 1 << QStringList { "events/event-3" }
            << QStringList { "rows 0", "rows 1", "count 1" };
        QTest::newRow("separators alone search nothing")
            << " - / ( " << -1 << 0 << QStringList {} << QStringList { "count 0", "rows 0", "rows 0" };
        QTest::newRow("a quote is data")
            << "Berger'" << -1 << 0 << QStringList {} << QStringList { "rows 0", "rows 0" };
    }

    void countAndRows()
    {
        QFETCH(QString, needle);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, events);
        QSqlQueryModel* model = provider->searchResults();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_events.clear();
        provider->find(needle, first);
        QCOMPARE(provider->allCount(), count);
        QCOMPARE(m_events, events);
        QStringList found;
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto proxy = model->index(row, 0)
                                   .data(JournalSqlQueryModel::JournalEntryRole)
                                   .value<data::JournalEntryQmlProxy>();
            QVERIFY(proxy.item());
            found << proxy.item()->name();
        }
        QCOMPARE(found, rows);
    }

    void journalEntryRole()
    {
        provider->find(QStringLiteral("Berger"), 2);
        QSqlQueryModel* model = provider->searchResults();
        QCOMPARE(model->roleNames(),
            (QHash<int, QByteArray> { { JournalSqlQueryModel::JournalEntryRole, "journalEntry" } }));
        const auto proxy = model->index(1, 0)
                               .data(JournalSqlQueryModel::JournalEntryRole)
                               .value<data::JournalEntryQmlProxy>();
        QVERIFY(proxy.item());
        QCOMPARE(proxy.item()->displayName(), QStringLiteral("Tom Berger"));
        // Outside the fetched rows: no value.
        QVERIFY(!model->data(model->index(0, 0).siblingAtRow(2), JournalSqlQueryModel::JournalEntryRole)
                     .isValid());
        QVERIFY(!model->data(QModelIndex(), JournalSqlQueryModel::JournalEntryRole).isValid());
        // Other roles are the columns of the row.
        QVERIFY(model->index(0, 0).data(Qt::DisplayRole).isValid());
    }
};

QTEST_GUILESS_MAIN(TestJournalSearchProvider)
#include "tst_journalsearchprovider.moc"
