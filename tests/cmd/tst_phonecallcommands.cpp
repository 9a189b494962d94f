#include "CommandTesting.h"
#include "cmd/phonecall/FindChain.h"
#include "cmd/phonecall/PhonecallRecordList.h"

#include <QTest>

using namespace qv::cmd::phonecall;
using qv::proto::message::ServerMessage;

class TestPhonecallCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qputenv("TZ", "Europe/Berlin"); }

    void findChain_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("chain") << "chain-5"
                               << "findChain {\n  chain: \"chain-5\"\n}\n";
        QTest::newRow("empty chain: the member alone") << ""
                                                       << "findChain {\n}\n";
    }
    void findChain()
    {
        QFETCH(QString, chain);
        QFETCH(QString, decoded);
        FindChain find;
        find.setChain(chain);
        QCOMPARE(clientWire(find), decoded);
    }

    void recordList_data()
    {
        addConversionColumns();
        QTest::newRow("no records") << serverMessage(31, [](auto& m) { m.mutable_phonecallrecordlist(); })
                                    << "phonecall::PhonecallRecordList iqId: 31 {items: []}";
        QTest::newRow("every field of a record")
            << serverMessage(32,
                   [](auto& m) {
                       auto* r = m.mutable_phonecallrecordlist()->add_phonecallrecords();
                       r->set_id(1);
                       r->mutable_timestamp()->set_seconds(1700000000);
                       r->mutable_timestamp()->set_nanos(999999999);
                       r->set_parentid(2);
                       r->set_chain("chain-5");
                       r->set_result("connected");
                       r->set_resultdetails("details");
                       r->set_via("queue");
                       r->set_viadetails("Sales");
                       r->set_recordid("rec-1");
                       r->set_duration(30);
                       r->set_connected(20);
                       r->set_holdduration(5);
                       r->set_holdcount(1);
                       r->set_srcinternal(true);
                       r->set_srcuserid(18446744073709551615ULL);
                       r->set_srcusername("alice");
                       r->set_srcname("Alice");
                       r->set_srcphonebookentryid(-1);
                       r->set_srcdeviceid(9223372036854775808ULL);
                       r->set_srcdevicename("Desk");
                       r->set_srclocationid(3);
                       r->set_srclocationname("Office");
                       r->set_srcprefix("0");
                       r->set_srcnumber("201");
                       r->set_srcextension("201");
                       r->set_dstinternal(true);
                       r->set_dstuserid(4);
                       r->set_dstusername("bob");
                       r->set_dstname("Bob");
                       r->set_dstphonebookentryid(44);
                       r->set_dstdeviceid(5);
                       r->set_dstdevicename("Mobile");
                       r->set_dstlocationid(6);
                       r->set_dstlocationname("Home");
                       r->set_dstprefix("9");
                       r->set_dstnumber("202");
                       r->set_dstextension("202");
                       r->set_data("{\"x\":1}");
                   })
            << "phonecall::PhonecallRecordList iqId: 32 {items: [{id: 1, timestamp: "
               "\"2023-11-14T22:13:20Z\", "
               "parentId: 2, chain: \"chain-5\", result: \"connected\", resultDetails: \"details\", via: "
               "\"queue\", "
               "viaDetails: \"Sales\", recordId: \"rec-1\", duration: 30, connected: 20, holdDuration: 5, "
               "holdCount: 1, "
               "srcInternal: true, srcUserId: 18446744073709551615, srcUserName: \"alice\", srcName: "
               "\"Alice\", "
               "srcPhonebookEntryId: -1, srcDeviceId: 9223372036854775808, srcDeviceName: \"Desk\", "
               "srcLocationId: 3, "
               "srcLocationName: \"Office\", srcPrefix: \"0\", srcNumber: \"201\", srcExtension: \"201\", "
               "dstInternal: true, dstUserId: 4, dstUserName: \"bob\", dstName: \"Bob\", "
               "dstPhonebookEntryId: 44, "
               "dstDeviceId: 5, dstDeviceName: \"Mobile\", dstLocationId: 6, dstLocationName: \"Home\", "
               "dstPrefix: \"9\", dstNumber: \"202\", dstExtension: \"202\", data: \"{}\"}]}";
    }
    void recordList() { compareConversion(); }

    // The time of a record: whole seconds in local time; without a timestamp the epoch itself.
    void recordTimestamp_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("nanos");
        QTest::newRow("absent") << false << qint64(0) << 0;
        QTest::newRow("epoch") << true << qint64(0) << 0;
        QTest::newRow("fraction dropped, not rounded") << true << qint64(1700000000) << 999999999;
        QTest::newRow("before the epoch") << true << qint64(-86400) << 0;
    }
    void recordTimestamp()
    {
        QFETCH(bool, present);
        QFETCH(qint64, seconds);
        QFETCH(int, nanos);
        ServerMessage message;
        auto* record = message.mutable_phonecallrecordlist()->add_phonecallrecords();
        if (present) {
            record->mutable_timestamp()->set_seconds(seconds);
            record->mutable_timestamp()->set_nanos(nanos);
        }
        const auto list = convertedAs<PhonecallRecordList>(message);
        const QDateTime time = list->items.at(0).timestamp();
        QVERIFY(time.isValid());
        QCOMPARE(time.timeSpec(), Qt::LocalTime);
        QCOMPARE(time.toSecsSinceEpoch(), seconds);
        QCOMPARE(time.time().msec(), 0);
        QVERIFY(list->items.at(0).iqId().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPhonecallCommands)
#include "tst_phonecallcommands.moc"
