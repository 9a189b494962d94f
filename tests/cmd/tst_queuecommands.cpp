/*
 * Compares queue commands and agent states with the exact text of their protobuf messages. Login,
 * logout, pause and unpause requests run through a table of wire forms, and states from the server
 * run through a table of conversions. The last slot takes the opposite way for states: it fills a
 * list of them with the help of agentState, writes it into a legacy list message and decodes that.
 * Seen together, the tests show which fields are dropped on reading and which are left out on
 * writing.
 */
#include "CommandTesting.h"
#include "cmd/queue/AgentLogin.h"
#include "cmd/queue/AgentLogout.h"
#include "cmd/queue/AgentPause.h"
#include "cmd/queue/AgentUnpause.h"
#include "cmd/queue/QueueMemberStates.h"

#include <QTest>

using namespace qv::cmd::queue;

namespace {

// Builds a state for the fixed agent "alice", so that the entries of a list differ by queue and
// login. The remaining fields keep their defaults, and a caller that needs a pause sets it on the
// returned copy.
QueueMemberState agentState(const QString& queue, bool loggedin)
{
    QueueMemberState state;
    state.setAgent("alice");
    state.setQueue(queue);
    state.setLoggedin(loggedin);
    return state;
}

} // namespace

class TestQueueCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The team service's requests: never a penalty, a reason only for a pause.
    void requestWireForm_data()
    {
        addWireFormColumns();
        QTest::newRow("login") << command<AgentLogin>([](AgentLogin& c) {
            c.setAgent("alice");
            c.setQueue("queues/queue-2");
        }) << "agentLogin {\n  agent: \"alice\"\n  queue: \"queues/queue-2\"\n}\n";
        // The command can carry a penalty even though the requests described above do without it.
        // It is a text on the wire, hence the quotes around 3, and the login row before this one
        // shows that an unset penalty is not written at all.
        QTest::newRow("login with a penalty") << command<AgentLogin>([](AgentLogin& c) {
            c.setAgent("alice");
            c.setQueue("q");
            c.setPenalty("3");
        }) << "agentLogin {\n  agent: \"alice\"\n  queue: \"q\"\n  penalty: \"3\"\n}\n";
        QTest::newRow("logout") << command<AgentLogout>([](AgentLogout& c) {
            c.setAgent("alice");
            c.setQueue("q");
        }) << "agentLogout {\n  agent: \"alice\"\n  queue: \"q\"\n}\n";
        // The reason is free text that travels with the pause; the unpause row below has agent and
        // queue alone.
        QTest::newRow("pause") << command<AgentPause>([](AgentPause& c) {
            c.setAgent("alice");
            c.setQueue("q");
            c.setReason("Lunch");
        }) << "agentPause {\n  agent: \"alice\"\n  queue: \"q\"\n  reason: \"Lunch\"\n}\n";
        QTest::newRow("unpause") << command<AgentUnpause>([](AgentUnpause& c) {
            c.setAgent("alice");
            c.setQueue("q");
        }) << "agentUnpause {\n  agent: \"alice\"\n  queue: \"q\"\n}\n";
    }
    void requestWireForm() { compareWireForm(); }

    void memberState_data()
    {
        addConversionColumns();
        // The wire state carries "Alice A." and "201", but neither may appear in the description.
        // The nested phonebook entry is printed with all its fields, so just the id 31 and the
        // surname differ from defaults, and its own empty eventId must not be confused with the
        // state's "events/event-5".
        QTest::newRow("display name and extension are dropped")
            << serverMessage(51,
                   [](auto& m) {
                       auto* s = m.mutable_queuememberstate();
                       s->set_agent("alice");
                       s->set_display_name("Alice A.");
                       s->set_extension("201");
                       s->set_queue("queues/queue-2");
                       s->set_dynamic(true);
                       s->set_loggedin(true);
                       s->set_paused(true);
                       s->set_eventtype("UPDATE");
                       s->set_eventid("events/event-5");
                       s->set_pausereason("Lunch");
                       // The first mutable call creates the entry and the next one returns the
                       // same object, so id and surname end up in one entry.
                       s->mutable_phonebookentry()->set_id(31);
                       s->mutable_phonebookentry()->set_surname("Schmidt");
                   })
            << "queue::QueueMemberState iqId: 51 {agent: \"alice\", queue: \"queues/queue-2\", dynamic: "
               "true, "
               "loggedin: true, paused: true, eventType: \"UPDATE\", eventId: \"events/event-5\", "
               "pauseReason: \"Lunch\", phonebookEntry: {eventId: \"\", eventType: \"\", phonebookType: "
               "\"\", "
               "phonebookName: \"\", type: \"\", id: 31, firstname: \"\", surname: \"Schmidt\", phone: \"\", "
               "fax: \"\", "
               "mobile: \"\", homephone: \"\", email: \"\", displayname: \"\", organisation: \"\", notes: "
               "\"\", "
               "labelList: {items: []}, timestamp: 0}}";
        // The message has no phonebook entry, yet the description shows a complete one with id 0
        // and an empty label list. From the description alone, an absent entry cannot be told from
        // an empty one.
        QTest::newRow("no entry, false flags")
            << serverMessage(52, [](auto& m) { m.mutable_queuememberstate()->set_queue("q"); })
            << "queue::QueueMemberState iqId: 52 {agent: \"\", queue: \"q\", dynamic: false, loggedin: "
               "false, "
               "paused: false, eventType: \"\", eventId: \"\", pauseReason: \"\", phonebookEntry: {eventId: "
               "\"\", "
               "eventType: \"\", phonebookType: \"\", phonebookName: \"\", type: \"\", id: 0, firstname: "
               "\"\", "
               "surname: \"\", phone: \"\", fax: \"\", mobile: \"\", homephone: \"\", email: \"\", "
               "displayname: \"\", "
               "organisation: \"\", notes: \"\", labelList: {items: []}, timestamp: 0}}";
    }
    void memberState() { compareConversion(); }

    // The user's states inside the user information, written back: the entry is always present, the
    // list's own event type and id are not written.
    void memberStatesWriter()
    {
        QueueMemberStates states;
        // The list gets an event type so that its absence from the expected text proves something;
        // "UPDATE" must not appear there.
        states.setEventType("UPDATE");
        QueueMemberState paused = agentState("q1", true);
        paused.setPaused(true);
        paused.setPauseReason("Lunch");
        // The three states must come out in this order, q1, q2, q3. The second is logged out, and
        // since false is not written its block has no loggedin line, while the paused first one
        // carries all its values.
        states.items = { paused, agentState("q2", false), agentState("q3", true) };
        qv::proto::legacy::QueueMemberStates wire;
        states.fillProtoList(&wire);
        // Each block ends with a phonebookEntry that holds an empty labelList, although no state
        // was given an entry. The writer creates both levels regardless, so a reader finds them
        // present but without content.
        QCOMPARE(protocDecode(wire, "qv.proto.legacy.QueueMemberStates"),
            QStringLiteral(
                "queueMemberStates {\n  agent: \"alice\"\n  queue: \"q1\"\n  loggedin: true\n  paused: true\n"
                "  pauseReason: \"Lunch\"\n  phonebookEntry {\n    labelList {\n    }\n  }\n}\n"
                "queueMemberStates {\n  agent: \"alice\"\n  queue: \"q2\"\n  phonebookEntry {\n"
                "    labelList {\n    }\n  }\n}\n"
                "queueMemberStates {\n  agent: \"alice\"\n  queue: \"q3\"\n  loggedin: true\n"
                "  phonebookEntry {\n    labelList {\n    }\n  }\n}\n"));

        qv::proto::legacy::QueueMemberStates empty;
        // A list without items must not add a placeholder entry: the result has size 0.
        QueueMemberStates().fillProtoList(&empty);
        QCOMPARE(empty.queuememberstates_size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestQueueCommands)
#include "tst_queuecommands.moc"
