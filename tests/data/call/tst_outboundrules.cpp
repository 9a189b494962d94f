// The outbound rules and the three views over them: the full list (sorted, filtered by the
// display text), the three-row drop-down ordered by the pick history, and the list without teams.
#include "data/call/LimitedRowsProxyModel.h"
#include "data/call/OnlyTrunksProxyModel.h"
#include "data/call/OutboundRuleList.h"
#include "data/call/OutboundRuleListProxyModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using data::OutboundRule;
using data::OutboundRuleList;
using data::OutboundRulePtr;

namespace {

// The three strings end up in different roles: name is read back through RuleNameRole, fullName
// through DisplayNameRole, and prefix goes to the rule unchanged. A swapped pair would still
// compile.
OutboundRulePtr rule(const QString& name, const QString& fullName, const QString& prefix)
{
    QSharedPointer<data::Contact> contact = data::Contact::newShared(name);
    contact->setFullName(fullName);
    return OutboundRule::newShared(contact, prefix);
}

// Reads the names in row order through the model's own rowCount() and index(), so the result shows
// what sorting, filtering and row limits left over. A rule without a contact gives an empty
// string.
QStringList names(const QAbstractItemModel* model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, 0).data(OutboundRuleList::RuleNameRole).toString());
    return result;
}

// Five rules A to E in source order, with display names that sort the other way round.
QList<OutboundRulePtr> fiveRules()
{
    // A view sorted by display name would begin with E, so an expected A, B, C proves that source
    // order was kept.
    return { rule("A", "e", "1"), rule("B", "d", "2"), rule("C", "c", "3"), rule("D", "b", "4"),
        rule("E", "a", "5") };
}

} // namespace

// The proxy tests share one pattern: set the source, attach a QAbstractItemModelTester, fill
// m_list, call update(), then compare names(). The proxies are locals, so they are gone before
// cleanup() deletes the list they read from.
class TestOutboundRules : public QObject
{
    Q_OBJECT

    OutboundRuleList* m_list = nullptr;

private Q_SLOTS:
    // Runs before each test function and each data row, so no rules carry over. The parent does
    // not delete the list a second time, because a deleted QObject leaves its parent first.
    void init() { m_list = new OutboundRuleList(this); }
    void cleanup() { delete m_list; }

    // The word is compared with its case: "default" gives an empty PrefixRole, while "Default" is
    // shown like a normal prefix. The display text keeps the prefix as given in both cases.
    void roles_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("shownPrefix");
        QTest::addColumn<QString>("displayText");
        QTest::newRow("own line") << "default"
                                  << ""
                                  << "Jane Roe: default";
        QTest::newRow("capital Default is a prefix") << "Default"
                                                     << "Default"
                                                     << "Jane Roe: Default";
        QTest::newRow("digits") << "0"
                                << "0"
                                << "Jane Roe: 0";
    }

    void roles()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, shownPrefix);
        QFETCH(QString, displayText);
        const OutboundRulePtr jane = rule("users/user-3", "Jane Roe", prefix);
        m_list->updateList({ jane });
        const QModelIndex index = m_list->index(0, 0);
        QCOMPARE(index.data(OutboundRuleList::PrefixRole).toString(), shownPrefix);
        QCOMPARE(index.data(OutboundRuleList::RuleNameRole).toString(), QStringLiteral("users/user-3"));
        QCOMPARE(index.data(OutboundRuleList::DisplayNameRole).toString(), QStringLiteral("Jane Roe"));
        // Compares addresses: the role has to lead to the very rule that was put in, not to an
        // equal copy.
        QCOMPARE(
            index.data(OutboundRuleList::RuleRole).value<data::OutboundRuleQmlProxy>().item(), jane.data());
        QCOMPARE(index.data(OutboundRuleList::ContactRole).value<data::ContactQmlProxy>().item(),
            jane->contact().data());
        // Blanking "default" happens in the role alone; the rule itself still returns the word.
        QCOMPARE(jane->prefix(), prefix);
        QCOMPARE(jane->displayText(), displayText);
        // An exact count, so adding or removing a role means changing this number too.
        QCOMPARE(m_list->roleNames().size(), 6);
    }

    void dataOutsideTheRowsIsAnEmptyRule()
    {
        m_list->updateList({ rule("A", "a", "1") });
        // Rows -1 and 1 lie just before and just after the single row. The answer still converts
        // to OutboundRuleQmlProxy, but its item() is null, so a reader has to test item() and not
        // the variant.
        for (const QModelIndex& index : { m_list->index(-1, 0), m_list->index(1, 0) }) {
            const QVariant value = m_list->data(index, OutboundRuleList::RuleNameRole);
            QVERIFY(value.canConvert<data::OutboundRuleQmlProxy>());
            QVERIFY(!value.value<data::OutboundRuleQmlProxy>().item());
        }
        // Here the row exists and the role is the unknown part; the answer is the same empty rule.
        QVERIFY(!m_list->data(m_list->index(0, 0), 300).value<data::OutboundRuleQmlProxy>().item());
    }

    void updateResetsAndAnnounces()
    {
        // Attached before the first update, since the tester can check only the signals it sees.
        QAbstractItemModelTester tester(m_list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(m_list, &QAbstractItemModel::modelReset);
        QSignalSpy updated(m_list, &OutboundRuleList::listUpdated);
        m_list->updateList(fiveRules());
        m_list->updateList(fiveRules().mid(0, 2));
        QCOMPARE(reset.count(), 2);
        QCOMPARE(updated.count(), 2);
        // Two rows and not seven: the second update replaces the five rules instead of adding to
        // them.
        QCOMPARE(m_list->rowCount(), 2);
    }

    void findRuleByNameIsExact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("exact") << "queues/queue-7" << true;
        QTest::newRow("capital Q") << "Queues/queue-7" << false;
        QTest::newRow("route form") << "queues/queue-7/outboundroute" << false;
        QTest::newRow("empty") << "" << false;
    }

    void findRuleByNameIsExact()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        const OutboundRulePtr team = rule("queues/queue-7", "Sales", "55");
        // The rule without a contact stands first, so the search has to get past a missing contact
        // to reach the team at the end. It is also what the "empty" case would hit if a missing
        // name counted as "".
        m_list->updateList({ OutboundRule::newShared({}, "9"), rule("trunks/trunk-1", "Berlin", "0"), team });
        // A miss only has to return something other than the team, so one comparison serves both
        // outcomes.
        QCOMPARE(m_list->findRuleByName(name) == team, found);
    }

    // The filter is a case-insensitive substring of the display text: "ROE" is found in "Jane Roe:
    // 0", but "Roe 0" is not, because the colon is missing. The "none" case also shows the
    // sorting, as Adam Ant comes second in the source.
    void filterOnDisplayText_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << "" << QStringList { "users/user-1", "users/user-3" };
        QTest::newRow("name in other case") << "ROE" << QStringList { "users/user-3" };
        QTest::newRow("name, colon and prefix") << "Roe: 0" << QStringList { "users/user-3" };
        QTest::newRow("without the colon") << "Roe 0" << QStringList {};
        // Matches "Adam Ant: default", although PrefixRole is empty for this rule.
        QTest::newRow("prefix word of the own line") << "default" << QStringList { "users/user-1" };
    }

    void filterOnDisplayText()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        data::OutboundRuleListProxyModel proxy;
        proxy.setSourceModel(m_list);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_list->updateList(
            { rule("users/user-3", "Jane Roe", "0"), rule("users/user-1", "Adam Ant", "default") });
        proxy.update();
        QSignalSpy changed(&proxy, &data::OutboundRuleListProxyModel::filterChanged);
        // No update() follows, so setFilter() has to refresh the rows itself. The repeated call
        // must stay silent, and so must an empty filter on a new proxy, hence the expected 0 or 1.
        proxy.setFilter(filter);
        proxy.setFilter(filter);
        QCOMPARE(changed.count(), filter.isEmpty() ? 0 : 1);
        QCOMPARE(names(&proxy), shown);
    }

    void fullListSortsByDisplayNameStably()
    {
        data::OutboundRuleListProxyModel proxy;
        proxy.setSourceModel(m_list);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // "Alpha" and "alpha" count as equal, so rules 2 and 3 keep their source order. "_x" sorts
        // before the letters.
        m_list->updateList({ rule("1", "beta", "1"), rule("2", "Alpha", "1"), rule("3", "alpha", "1"),
            rule("4", "_x", "1"), OutboundRule::newShared({}, "1") });
        proxy.update();
        // The rule without a contact still has a rule, an empty display name sorts first.
        QCOMPARE(names(&proxy), (QStringList { "", "4", "2", "3", "1" }));
        // Proxy row 1 shows rule "4", which is row 3 in the source. Row 5 is one past the five
        // rows and gives -1.
        QCOMPARE(proxy.getModelIndexFromProxy(1), 3);
        QCOMPARE(proxy.getModelIndexFromProxy(5), -1);
    }

    // Names in the history come first, in history order, and the free rows are filled in source
    // order: D and B leave one row, which goes to A. Unknown names take up no row.
    void threeRowsInHistoryOrder_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no history") << QStringList {} << QStringList { "A", "B", "C" };
        QTest::newRow("history first") << QStringList { "D", "B" } << QStringList { "D", "B", "A" };
        QTest::newRow("unknown names change nothing")
            << QStringList { "X", "Y" } << QStringList { "A", "B", "C" };
        QTest::newRow("full history") << QStringList { "E", "C", "A" } << QStringList { "E", "C", "A" };
    }

    void threeRowsInHistoryOrder()
    {
        QFETCH(QStringList, order);
        QFETCH(QStringList, shown);
        data::LimitedRowsProxyModel proxy;
        proxy.setSourceModel(m_list);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_list->updateList(fiveRules());
        proxy.update();
        // Set after update(), so the new order has to take effect without another call.
        proxy.setOrderList(order);
        QCOMPARE(names(&proxy), shown);
        QVERIFY(!proxy.index(3, 0).isValid());
        // The qualified call goes past an index() override in the proxy, so mapToSource() has to
        // refuse the fourth row by itself.
        QVERIFY(!proxy.mapToSource(proxy.QSortFilterProxyModel::index(3, 0)).isValid());
    }

    void threeRowsMapping()
    {
        data::LimitedRowsProxyModel proxy;
        proxy.setSourceModel(m_list);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_list->updateList(fiveRules().mid(0, 2));
        proxy.update();
        // Three is an upper limit: two rules give two rows, without padding.
        QCOMPARE(proxy.rowCount(), 2);
        m_list->updateList(fiveRules());
        proxy.update();
        QCOMPARE(proxy.rowCount(), 3);
        // Source row 4 exists but is cut off by the limit, while row 7 does not exist at all; both
        // give -1. Row 2 is the last one shown and, without a history, keeps its number.
        QCOMPARE(proxy.getModelIndexFromSource(4), -1);
        QCOMPARE(proxy.getModelIndexFromSource(2), 2);
        QCOMPARE(proxy.getModelIndexFromSource(7), -1);
    }

    void redirectionListLeavesOutTeams()
    {
        data::OnlyTrunksProxyModel proxy;
        proxy.setSourceModel(m_list);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // This text would empty the list if the view used it; the three names expected below show
        // that it has no effect here.
        proxy.setFilter(QStringLiteral("nothing matches this"));
        // "queues/queue-7" is left out as a team, but "queues/queue" has no number and stays. The
        // rest is ordered by display name: Berlin, Me, Odd.
        m_list->updateList({ rule("users/user-1", "Me", "default"), rule("queues/queue-7", "Sales", "55"),
            rule("queues/queue", "Odd", "1"), rule("trunks/trunk-1", "Berlin", "0") });
        proxy.update();
        QCOMPARE(names(&proxy), (QStringList { "trunks/trunk-1", "users/user-1", "queues/queue" }));
    }
};

QTEST_MAIN(TestOutboundRules)
#include "tst_outboundrules.moc"
