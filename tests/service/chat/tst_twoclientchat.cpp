// Two chat clients, each in a process of its own, against one simulator on 127.0.0.123: what
// one user does (a text, the seen marker, typing) reaches the other with the right source and
// target, and lands in the other's client database.
#include "ChatPeerProcess.h"
#include "areas/ChatArea.h"
#include "areas/EventArea.h"
#include "support/Sqlite3.h"

#include <QLoggingCategory>
#include <QTest>

using pbxsim::PbxSimulator;
using qv::proto::message::ClientMessage;
using qv::proto::message::ServerMessage;

namespace {

constexpr int hostNumber = 123;
constexpr int timeoutMs = 60000;

// The rows of a query on a peer's database; asked again while the peer holds it locked.
QStringList db(const ChatPeerProcess& peer, const QString& sql)
{
    bool ok = false;
    QStringList rows;
    const bool read = QTest::qWaitFor(
        [&] {
            rows = testsupport::sqlite3(peer.clientDb(), sql, &ok);
            return ok;
        },
        10000);
    if (!read)
        qWarning() << "sqlite3 failed:" << sql;
    return rows;
}

} // namespace

class TestTwoClientChat : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PbxSimulator> sim;
    std::unique_ptr<ChatPeerProcess> alice;
    std::unique_ptr<ChatPeerProcess> bob;

    // The connection of a user, from what the simulator received of it.
    int connectionOf(const ChatUser& user) const
    {
        for (const int connection : sim->connections()) {
            if (sim->resourceOf(connection) == user.resource)
                return connection;
        }
        return -1;
    }

    // The server messages of a case that went to a connection.
    QList<ServerMessage> sentTo(int connection, ServerMessage::MsgCase msgCase) const
    {
        QList<ServerMessage> result;
        for (const PbxSimulator::Sent& sent : sim->sent()) {
            if (sent.connection == connection && sent.message.msg_case() == msgCase)
                result.append(sent.message);
        }
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("pbxsim.*.info=false\npbxsim.*.debug=false"));
        sim = std::make_unique<PbxSimulator>();
        setUpTwoUsers(sim.get());
        QVERIFY2(sim->startTestHost(hostNumber), qPrintable(sim->errorString()));
        alice = std::make_unique<ChatPeerProcess>(hostNumber, kAlice);
        bob = std::make_unique<ChatPeerProcess>(hostNumber, kBob);
        QTRY_VERIFY2_WITH_TIMEOUT(alice->online && bob->online, alice->errors() + bob->errors(), timeoutMs);
        QVERIFY(connectionOf(kAlice) > 0);
        QVERIFY(connectionOf(kBob) > 0);
    }

    void cleanupTestCase()
    {
        if (alice)
            QVERIFY2(alice->quit(), alice->errors());
        if (bob)
            QVERIFY2(bob->quit(), bob->errors());
        alice.reset();
        bob.reset();
        sim.reset();
    }

    void aTextReachesTheOtherUser()
    {
        alice->command("send " + kBob.resource + " Hello Bob");
        QTRY_VERIFY_WITH_TIMEOUT(alice->sent == 1 && alice->offline == 0 && bob->sent == 1, timeoutMs);
        const QString sql = "SELECT m.event_id, s.name, r.name, m.content FROM chatmessage m "
                            "JOIN roster s ON s.id = m.sender_id JOIN roster r ON r.id = m.receiver_id;";
        const QStringList rows = db(*bob, sql);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().section('|', 1), kAlice.resource + "|" + kBob.resource + "|Hello Bob");
        QVERIFY(rows.first().startsWith("events/event-"));
        QCOMPARE(db(*alice, sql), rows);
        // Bob's side answers: the text goes the other way.
        bob->command("send " + kAlice.resource + " Hello Alice");
        QTRY_VERIFY_WITH_TIMEOUT(alice->sent == 2 && bob->sent == 2 && bob->offline == 0, timeoutMs);
        QCOMPARE(db(*alice, sql), db(*bob, sql));
    }

    void theSeenMarkerReachesTheSender()
    {
        const int bobConnection = connectionOf(kBob);
        bob->command("seen " + kAlice.resource);
        QTRY_VERIFY_WITH_TIMEOUT(sim->area<pbxsim::ChatArea>()->notices().contains(
                                     "seen " + kBob.resource + " " + kAlice.resource),
            timeoutMs);
        const auto marker = std::find_if(
            sim->received().cbegin(), sim->received().cend(), [](const PbxSimulator::Received& received) {
                return received.message.msg_case() == ClientMessage::kMessagesSeenEvent;
            });
        QVERIFY(marker != sim->received().cend());
        QCOMPARE(marker->connection, bobConnection);
        const QString seenEvent = sim->lastEventName();
        QVERIFY(sim->area<pbxsim::EventArea>()->events().last().payload().has_chat_messagesseen());
        // Alice's database: Bob has seen her messages up to the marker's event.
        const QString sql = "SELECT c.seen_event_id FROM chatmarker c JOIN roster s ON s.id = c.sender_id "
                            "JOIN roster r ON r.id = c.receiver_id WHERE s.name = '"
            + kAlice.resource + "' AND r.name = '" + kBob.resource + "';";
        QTRY_COMPARE_WITH_TIMEOUT(db(*alice, sql), QStringList { seenEvent }, timeoutMs);
    }

    void typingReachesOnlyTheOtherUser()
    {
        alice->command("open " + kBob.resource);
        bob->command("open " + kAlice.resource);
        // Bob types to Alice, then Alice to Bob: the notice reaches only the other side's connection.
        for (const auto& [typist, reader] :
            { std::pair { bob.get(), alice.get() }, std::pair { alice.get(), bob.get() } }) {
            const int typistConnection = connectionOf(typist->user);
            const int readerConnection = connectionOf(reader->user);
            const qsizetype echoedBefore = sentTo(typistConnection, ServerMessage::kTypingEvent).size();
            typist->command("typing");
            QTRY_COMPARE_WITH_TIMEOUT(reader->typing, typist->user.displayName, timeoutMs);
            const QList<ServerMessage> relayed = sentTo(readerConnection, ServerMessage::kTypingEvent);
            QCOMPARE(relayed.size(), 1);
            QCOMPARE(QString::fromStdString(relayed.first().typingevent().source()), typist->user.resource);
            QCOMPARE(QString::fromStdString(relayed.first().typingevent().target()), reader->user.resource);
            QCOMPARE(sentTo(typistConnection, ServerMessage::kTypingEvent).size(), echoedBefore);
        }
    }
};

QTEST_GUILESS_MAIN(TestTwoClientChat)
#include "tst_twoclientchat.moc"
