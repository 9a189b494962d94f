// A team's waiting calls: the legacy list replaces them, the protobuf event merges into them
// (existing rows and their running time stay, new calls go on top, calls no longer listed go),
// and the proxy shows the longest wait first.
#include "cmd/queue/QueueCallEntryList.h"
#include "data/label/LabelListModel.h"
#include "data/queue/TeamCallWaiting.h"
#include "data/queue/TeamEntry.h"
#include "data/queue/TeamWaitingCalls.h"
#include "data/queue/TeamWaitingCallsProxyModel.h"
#include "team.pb.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

using data::queue::TeamCallWaiting;
using data::queue::TeamWaitingCalls;

namespace {

qv::proto::team::QueueCallEntry entry(qint64 phonecall, qint64 waitedSecs, const QString& name = QString(),
    const QString& number = QStringLiteral("0301"))
{
    qv::proto::team::QueueCallEntry result;
    result.set_phonecall(phonecall);
    result.set_display_name(name.toStdString());
    result.set_number(number.toStdString());
    result.mutable_since()->set_seconds(QDateTime::currentSecsSinceEpoch() - waitedSecs);
    return result;
}

qv::proto::team::QueueCallEntryListEvent callEvent(const QList<qint64>& phonecalls)
{
    qv::proto::team::QueueCallEntryListEvent result;
    result.set_name("queues/queue-1");
    for (qint64 id : phonecalls)
        *result.add_call_entries() = entry(id, 10 * id);
    return result;
}

qv::cmd::queue::QueueCallEntryList commandList(const QList<qint64>& phonecalls)
{
    qv::cmd::queue::QueueCallEntryList list;
    for (qint64 id : phonecalls) {
        qv::cmd::queue::QueueCallEntry item;
        item.setPhonecall(quint64(id));
        item.setWaitingTime(id);
        list.items.append(item);
    }
    return list;
}

QList<int> ids(const QAbstractItemModel* model)
{
    QList<int> result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(int(model->index(row, 0)
                              .data(TeamWaitingCalls::WaitingCallRole)
                              .value<TeamCallWaiting*>()
                              ->phonecall()));
    return result;
}

} // namespace

class TestTeamWaitingCalls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void callerTexts_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("full name") << "Bob Baker"
                                   << "Bob Baker"
                                   << "Bob Baker";
        QTest::newRow("no full name") << ""
                                      << "0301"
                                      << "Unknown";
        QTest::newRow("full name is the number") << "0301"
                                                 << "0301"
                                                 << "Unknown";
    }

    void callerTexts()
    {
        QFETCH(QString, fullName);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        TeamCallWaiting call(entry(7, 0, fullName), nullptr);
        QCOMPARE(call.name(), name);
        QCOMPARE(call.caption(), caption);
        QCOMPARE(call.number(), QStringLiteral("0301"));
        QCOMPARE(call.phonecall(), 7);
    }

    void waitingTimeWrapsAndTicks_data()
    {
        QTest::addColumn<qint64>("waited");
        QTest::addColumn<QTime>("shown");
        QTest::newRow("a minute") << qint64(61) << QTime(0, 1, 1);
        QTest::newRow("a day and an hour") << qint64(25 * 3600) << QTime(1, 0);
        QTest::newRow("since lies ahead") << qint64(-30) << QTime(23, 59, 30);
    }

    void waitingTimeWrapsAndTicks()
    {
        QFETCH(qint64, waited);
        QFETCH(QTime, shown);
        TeamCallWaiting call(entry(1, waited), nullptr);
        // The clock may pass a second boundary between building the entry and the call.
        QVERIFY(qAbs(call.waitingTime().secsTo(shown)) <= 1);
        QSignalSpy ticked(&call, &TeamCallWaiting::waitingTimeChanged);
        const QTime before = call.waitingTime();
        QVERIFY(ticked.wait(3000));
        QCOMPARE(before.secsTo(call.waitingTime()), 1);
    }

    void labelsOfTheEntry()
    {
        qv::proto::team::QueueCallEntry withLabels = entry(3, 0, QStringLiteral("Bob"));
        qv::proto::call::Label* label = withLabels.add_labels();
        label->set_name("labels/label-1");
        label->set_display_name("VIP");
        label->set_visible(true);
        TeamCallWaiting call(withLabels, nullptr);
        QCOMPARE(call.labels()->rowCount(), 1);
    }

    // Rows given as phone-call ids; the ids of the event; the rows after the merge, the inserted
    // and removed row signals, and how many calls were announced.
    void merge_data()
    {
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<QList<qint64>>("incoming");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::newRow("into empty, new calls on top in reverse")
            << QList<qint64> {} << QList<qint64> { 1, 2, 3 } << QList<int> { 3, 2, 1 } << 3 << 0;
        QTest::newRow("same calls in another order")
            << QList<qint64> { 1, 2 } << QList<qint64> { 2, 1 } << QList<int> { 2, 1 } << 0 << 0;
        QTest::newRow("empty event clears")
            << QList<qint64> { 1, 2 } << QList<qint64> {} << QList<int> {} << 0 << 2;
        // The count stays two: the stale call must go all the same.
        QTest::newRow("one left while one arrived")
            << QList<qint64> { 1, 2 } << QList<qint64> { 2, 3 } << QList<int> { 3, 2 } << 1 << 1;
        QTest::newRow("duplicate entries make one row")
            << QList<qint64> {} << QList<qint64> { 4, 4 } << QList<int> { 4 } << 1 << 0;
        QTest::newRow("duplicate and a stale row, equal counts")
            << QList<qint64> { 1, 4 } << QList<qint64> { 4, 4 } << QList<int> { 4 } << 0 << 1;
    }

    void merge()
    {
        QFETCH(QList<qint64>, before);
        QFETCH(QList<qint64>, incoming);
        QFETCH(QList<int>, after);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        TeamWaitingCalls calls;
        calls.updateCalls(callEvent(before));
        QAbstractItemModelTester tester(&calls, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QHash<qint64, TeamCallWaiting*> kept;
        for (int row = 0; row < calls.rowCount(); ++row)
            kept.insert(calls.at(row)->phonecall(), calls.at(row).data());
        QSignalSpy insertedSpy(&calls, &QAbstractItemModel::rowsInserted);
        QSignalSpy removedSpy(&calls, &QAbstractItemModel::rowsRemoved);
        QSignalSpy announced(&calls, &TeamWaitingCalls::newWaitingCall);
        QSignalSpy counted(&calls, &TeamWaitingCalls::waitingCallsCountChanged);
        calls.updateCalls(callEvent(incoming));
        QCOMPARE(ids(&calls), after);
        QCOMPARE(insertedSpy.count(), inserted);
        QCOMPARE(removedSpy.count(), removed);
        QCOMPARE(announced.count(), inserted);
        QCOMPARE(counted.count(), 1);
        QCOMPARE(calls.waitingCallsCount(), after.size());
        // A call listed before is the same object afterwards.
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
            if (after.contains(it.key()))
                QCOMPARE(calls.at(int(after.indexOf(it.key()))).data(), it.value());
        }
    }

    void commandListReplacesEverything()
    {
        TeamWaitingCalls calls;
        QAbstractItemModelTester tester(&calls, QAbstractItemModelTester::FailureReportingMode::QtTest);
        calls.updateCalls(commandList({ 5, 6 }));
        // Held here, the replaced row stays alive: a new row can't take over its address.
        const data::queue::TeamCallWaitingPtr first = calls.at(0);
        QSignalSpy reset(&calls, &QAbstractItemModel::modelReset);
        QSignalSpy announced(&calls, &TeamWaitingCalls::newWaitingCall);
        calls.updateCalls(commandList({ 5, 6 }));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(announced.count(), 2);
        QCOMPARE(ids(&calls), (QList<int> { 5, 6 }));
        QVERIFY(calls.at(0) != first);
        QCOMPARE(calls.at(0)->waitingSeconds(), qint64(5));
    }

    void dataOutsideTheRows()
    {
        TeamWaitingCalls calls;
        calls.updateCalls(callEvent({ 1 }));
        QVERIFY(!calls.data(calls.index(1, 0), TeamWaitingCalls::WaitingCallRole).isValid());
        QVERIFY(!calls.data(calls.index(0, 0), Qt::DisplayRole).isValid());
        QCOMPARE(calls.roleNames().value(Qt::UserRole), QByteArray("waitingCall"));
    }

    // The team's proxy: the longest wait on top, a newer call below the older ones.
    void proxyShowsTheLongestWaitFirst()
    {
        auto team = data::TeamEntry::newShared(QStringLiteral("queues/queue-1"));
        QAbstractItemModelTester tester(
            team->waitingCallsProxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        qv::proto::team::QueueCallEntryListEvent first;
        *first.add_call_entries() = entry(1, 30);
        *first.add_call_entries() = entry(2, 300);
        team->waitingCalls()->updateCalls(first);
        QCOMPARE(ids(team->waitingCallsProxyModel()), (QList<int> { 2, 1 }));
        *first.add_call_entries() = entry(3, 5);
        team->waitingCalls()->updateCalls(first);
        QCOMPARE(ids(team->waitingCalls()), (QList<int> { 3, 2, 1 }));
        QCOMPARE(ids(team->waitingCallsProxyModel()), (QList<int> { 2, 1, 3 }));
    }
};

QTEST_MAIN(TestTeamWaitingCalls)
#include "tst_teamwaitingcalls.moc"
