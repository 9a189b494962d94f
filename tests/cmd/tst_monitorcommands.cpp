#include "CommandTesting.h"
#include "cmd/monitor/FindRecord.h"
#include "cmd/monitor/RecordEntry.h"
#include "cmd/monitor/RecordEvent.h"
#include "cmd/monitor/Start.h"
#include "cmd/monitor/Stop.h"

#include <QTest>

using namespace qv::cmd::monitor;
using qv::proto::message::ServerMessage;

class TestMonitorCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestWireForm_data()
    {
        addWireFormColumns();
        QTest::newRow("find record: never calldata")
            << command<FindRecord>([](FindRecord& f) { f.setRecordId("rec-1"); })
            << "findRecord {\n  recordId: \"rec-1\"\n}\n";
        QTest::newRow("start") << command<Start>([](Start& s) { s.setChannel("c1"); })
                               << "start {\n  channel: \"c1\"\n}\n";
        QTest::newRow("stop") << command<Stop>([](Stop& s) { s.setChannel("c1"); })
                              << "stop {\n  channel: \"c1\"\n}\n";
        QTest::newRow("start without a channel") << command<Start>([](Start&) {}) << "start {\n}\n";
        QTest::newRow("stop without a channel") << command<Stop>([](Stop&) {}) << "stop {\n}\n";
    }
    void requestWireForm() { compareWireForm(); }

    void serverMembers_data()
    {
        addConversionColumns();
        QTest::newRow("record event")
            << serverMessage(61,
                   [](auto& m) {
                       auto* e = m.mutable_recordevent();
                       e->set_phonecallid(-12);
                       e->set_eventtype("start");
                       e->set_eventid("events/event-7");
                       e->set_ruleid(3);
                       e->set_file("rec.wav");
                       e->set_permission("allow");
                       e->set_identity("alice");
                       e->set_headchannel("h1");
                       e->set_tailchannel("t1");
                   })
            << "monitor::RecordEvent iqId: 61 {eventType: \"start\", eventId: \"events/event-7\", ruleId: 3, "
               "permission: \"allow\", identity: \"alice\", file: \"rec.wav\", headchannel: \"h1\", "
               "tailchannel: \"t1\", "
               "phonecallId: -12}";
        QTest::newRow("record event without call and rule")
            << serverMessage(62, [](auto& m) { m.mutable_recordevent()->set_eventtype("stop"); })
            << "monitor::RecordEvent iqId: 62 {eventType: \"stop\", eventId: \"\", ruleId: 0, permission: "
               "\"\", "
               "identity: \"\", file: \"\", headchannel: \"\", tailchannel: \"\", phonecallId: 0}";
        QTest::newRow("record entry without records")
            << serverMessage(63, [](auto& m) { m.mutable_recordentry()->set_id("rec-1"); })
            << "monitor::RecordEntry iqId: 63 {id: \"rec-1\", journalEntry: {eventId: \"\", eventType: \"\", "
               "userId: 0, "
               "userName: \"\", id: 0, timestamp: 0, inbound: false, internal: false, duration: 0, "
               "connected: 0, "
               "deviceId: 0, deviceName: \"\", locationId: 0, locationName: \"\", name: \"\", number: \"\", "
               "phonebookEntryId: 0, prefix: \"\", result: \"\", resultDetails: \"\", via: \"\", viaDetails: "
               "\"\", "
               "extension: \"\", recordId: \"\", voicemailId: \"\", phonecallRecordId: 0, chain: \"\", "
               "labelList: {items: []}}, items: []}";
    }
    void serverMembers() { compareConversion(); }

    // Records and their audio files keep the server's order; the call record of the answer is not
    // read, and 64-bit sizes beyond the signed range read back negative.
    void recordEntry()
    {
        ServerMessage message;
        auto* entry = message.mutable_recordentry();
        entry->set_id("rec-1");
        entry->mutable_phonecallrecord()->set_id(99);
        auto* first = entry->add_records();
        first->set_duration(30);
        first->set_ruleid("r1");
        first->set_file("a");
        first->set_state("done");
        first->set_type("call");
        for (const char* format : { "wav", "mp3", "ogg" }) {
            auto* file = first->add_audiofiles();
            file->set_format(format);
            file->set_size(1024);
        }
        auto* second = entry->add_records();
        second->set_duration(18446744073709551615ULL);
        const auto recordEntry = convertedAs<RecordEntry>(message);
        QVERIFY(recordEntry);
        QCOMPARE(recordEntry->items.size(), 2);
        QCOMPARE(recordEntry->items.at(0).items.size(), 3);
        QCOMPARE(recordEntry->items.at(0).items.at(1).format(), QStringLiteral("mp3"));
        QCOMPARE(recordEntry->items.at(0).items.at(2).size(), qint64(1024));
        QCOMPARE(recordEntry->items.at(0).duration(), qint64(30));
        QCOMPARE(recordEntry->items.at(1).items.size(), 0);
        QCOMPARE(recordEntry->items.at(1).duration(), qint64(-1));
        QCOMPARE(recordEntry->journalEntry().id(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMonitorCommands)
#include "tst_monitorcommands.moc"
