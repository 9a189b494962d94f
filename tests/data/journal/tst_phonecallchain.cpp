// The records of a call chain: the owner's own record, which side a hop shows for the user, and
// that a chain never keeps the records of another chain or owner.
#include "cmd/phonecall/PhonecallRecordList.h"
#include "data/journal/PhonecallChain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using data::PhonecallChain;
using data::PhonecallRecord;

namespace {

// Everything but the id and the source user is fixed. Source and destination values differ in each
// pair (office/home, desk/mobile, 9/0), so a hop that reads the wrong side cannot pass by chance.
qv::cmd::phonecall::PhonecallRecord record(int id, const QString& srcUser)
{
    qv::cmd::phonecall::PhonecallRecord r;
    r.setId(id);
    r.setSrcUserName(srcUser);
    r.setTimestamp(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    // 30 seconds in all and 12 connected make the 18 seconds of ringing expected below. The 4
    // seconds on hold are not taken off as well, which would give 14.
    r.setDuration(30);
    r.setConnected(12);
    r.setHoldDuration(4);
    r.setDstName(QStringLiteral("Bob"));
    r.setDstNumber(QStringLiteral("0301234567"));
    r.setSrcLocationName(QStringLiteral("office"));
    r.setDstLocationName(QStringLiteral("home"));
    r.setSrcDeviceName(QStringLiteral("desk"));
    r.setDstDeviceName(QStringLiteral("mobile"));
    r.setSrcPrefix(QStringLiteral("9"));
    r.setDstPrefix(QStringLiteral("0"));
    r.setDstUserId(7);
    r.setResult(QStringLiteral("hangup"));
    return r;
}

// Rows follow the order of the ids, so id 2 in { 1, 2, 3 } is row 1. The default source user is
// the name the tests pass to onCommand(), which makes every hop one placed by the user unless a
// test names another.
qv::cmd::phonecall::PhonecallRecordList answer(
    const QList<int>& ids, const QString& srcUser = QStringLiteral("alice"))
{
    qv::cmd::phonecall::PhonecallRecordList list;
    for (const int id : ids)
        list.items.append(record(id, srcUser));
    return list;
}

} // namespace

class TestPhonecallChain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownRecord_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("recordId");
        QTest::addColumn<int>("mine"); // row of the own record, -1 for none
        QTest::newRow("middle of three") << QList<int> { 1, 2, 3 } << 2 << 1;
        QTest::newRow("not in the answer") << QList<int> { 1, 3 } << 2 << -1;
        QTest::newRow("empty answer") << QList<int>() << 2 << -1;
    }

    void ownRecord()
    {
        QFETCH(QList<int>, ids);
        QFETCH(int, recordId);
        QFETCH(int, mine);
        PhonecallChain chain;
        // The tester follows the model's signals through every change below and turns a breach of
        // the model contract into a failure of the running test.
        QAbstractItemModelTester tester(&chain, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both ids are set before the answer arrives: a different chain or record id set
        // afterwards would drop the rows again, as changeOfOwnerEmpties() shows. The spy comes
        // after them, so it counts just what the answer causes.
        chain.setChainId(QStringLiteral("chain-1"));
        chain.setRecordId(recordId);
        QSignalSpy changed(&chain, &PhonecallChain::myPhonecallRecordChanged);
        chain.onCommand(answer(ids), QStringLiteral("alice"));
        // One signal is expected for every row of the table, also where the answer holds no own
        // record and the pointer ends up null.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(chain.rowCount(), ids.size());
        // Pointers are compared, not values: the own record has to be the very object that the row
        // hands out, and an equal copy would fail.
        PhonecallRecord* expected = mine < 0
            ? nullptr
            : chain.data(chain.index(mine), PhonecallChain::PhonecallRecordRole).value<PhonecallRecord*>();
        QCOMPARE(chain.myPhonecallRecord(), expected);
        // For the empty answer index(0) is an invalid index, so this also checks that data() copes
        // with one.
        QVERIFY(!chain.data(chain.index(0), Qt::DisplayRole).isValid());
        QCOMPARE(chain.roleNames().value(PhonecallChain::PhonecallRecordRole), QByteArray("phonecallRecord"));

        // A second answer replaces the first as a whole.
        chain.onCommand(answer({ 9 }), QStringLiteral("alice"));
        QCOMPARE(chain.rowCount(), 1);
    }

    // For a hop the user placed, location and device are the calling side's and the prefix the
    // called side's; for any other hop the reverse. Name and number are the called side's.
    void sideOfTheUser_data()
    {
        QTest::addColumn<QString>("srcUser");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("placed by the user") << "alice"
                                            << "office"
                                            << "desk"
                                            << "0";
        QTest::newRow("placed by another") << "bob"
                                           << "home"
                                           << "mobile"
                                           << "9";
        // The source user is compared with regard to case: "Alice" is not "alice", so the hop
        // counts as placed by someone else and shows home, mobile and prefix 9.
        QTest::newRow("user name differing in case") << "Alice"
                                                     << "home"
                                                     << "mobile"
                                                     << "9";
    }

    void sideOfTheUser()
    {
        QFETCH(QString, srcUser);
        QFETCH(QString, location);
        QFETCH(QString, device);
        QFETCH(QString, prefix);
        PhonecallChain chain;
        // The second argument is the user's own name, which the chain compares with each record's
        // source user to choose the side.
        chain.onCommand(answer({ 1 }, srcUser), QStringLiteral("alice"));
        const auto* hop
            = chain.data(chain.index(0), PhonecallChain::PhonecallRecordRole).value<PhonecallRecord*>();
        QVERIFY(hop);
        QCOMPARE(hop->location(), location);
        QCOMPARE(hop->device(), device);
        QCOMPARE(hop->prefix(), prefix);
        QCOMPARE(hop->name(), QStringLiteral("Bob"));
        QCOMPARE(hop->number(), QStringLiteral("0301234567"));
        QCOMPARE(hop->timestamp(), QDate(2026, 12, 17));
        QCOMPARE(hop->ringingDuration(), 18);
        QCOMPARE(hop->connectedDuration(), 12);
        QCOMPARE(hop->holdDuration(), 4);
        // QCOMPARE wants the same type on both sides, hence the cast of the literal.
        QCOMPARE(hop->dstUsrId(), qint64(7));
    }

    // Another chain or another owner empties the list (announced); the same id keeps it.
    void changeOfOwnerEmpties()
    {
        PhonecallChain chain;
        QAbstractItemModelTester tester(&chain, QAbstractItemModelTester::FailureReportingMode::QtTest);
        chain.setChainId(QStringLiteral("chain-1"));
        chain.setRecordId(2);
        chain.onCommand(answer({ 1, 2 }), QStringLiteral("alice"));
        // Created after the first answer, so that the count covers just what the setters below
        // remove.
        QSignalSpy removed(&chain, &QAbstractItemModel::rowsRemoved);
        chain.setChainId(QStringLiteral("chain-1"));
        chain.setRecordId(2);
        QCOMPARE(chain.rowCount(), 2);
        chain.setChainId(QStringLiteral("chain-2"));
        QCOMPARE(chain.rowCount(), 0);
        // Both rows go in one announced removal; taking them out one at a time would count 2.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(chain.id(), QStringLiteral("chain-2"));

        // The record id is still 2 here, so this answer brings an own record again. Setting id 3
        // must then clear that pointer together with the rows, or it would refer to a record the
        // list no longer holds.
        chain.onCommand(answer({ 1, 2 }), QStringLiteral("alice"));
        chain.setRecordId(3);
        QCOMPARE(chain.rowCount(), 0);
        QVERIFY(!chain.myPhonecallRecord());
    }
};

// The model needs no window system, so a QCoreApplication is enough. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPhonecallChain)
#include "tst_phonecallchain.moc"
