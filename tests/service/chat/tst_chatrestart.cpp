// A text on its way when the client process is killed (SIGKILL), against the simulator on
// 127.0.0.125: the server took it (its event is in the log, the answer never reached the client)
// or never got it. The client started again on the same user directory holds the queued text until
// the server's events are in: a text among them is not sent again and stays stored once; a text
// that they lack goes out once, after them.
#include "ChatPeerProcess.h"
#include "areas/ChatArea.h"
#include "areas/EventArea.h"
#include "support/ChatEvents.h"
#include "support/Sqlite3.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using pbxsim::PbxSimulator;
using qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 125;
constexpr int onlineTimeoutMs = 60000;

// The requests that sent the text, each with its place among everything the simulator received.
QList<int> sendsOf(const PbxSimulator& sim, const QString& text)
{
    QList<int> places;
    const QList<PbxSimulator::Received> received = sim.received();
    for (int i = 0; i < received.size(); ++i) {
        const ClientMessage& message = received.at(i).message;
        if (message.msg_case() == ClientMessage::kSendMessageRequest
            && QString::fromStdString(message.sendmessagerequest().textmessage().message()) == text)
            places.append(i);
    }
    return places;
}

} // namespace

class TestChatRestart : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PbxSimulator> m_sim;

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("pbxsim.*.info=false\npbxsim.*.debug=false"));
        m_sim = std::make_unique<PbxSimulator>();
        setUpTwoUsers(m_sim.get());
        QVERIFY2(m_sim->startTestHost(hostNumber), qPrintable(m_sim->errorString()));
    }

    void cleanupTestCase() { m_sim.reset(); }

    void aTextOnItsWayAtAKillGoesOutAgainOnlyWhenTheServerLacksIt_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken, the answer lost") << true;
        QTest::newRow("never taken") << false;
    }

    void aTextOnItsWayAtAKillGoesOutAgainOnlyWhenTheServerLacksIt()
    {
        QFETCH(bool, taken);
        const QString text = QStringLiteral("on its way (%1)").arg(QLatin1String(QTest::currentDataTag()));
        const QString marker = QStringLiteral("behind it (%1)").arg(QLatin1String(QTest::currentDataTag()));
        auto* events = m_sim->area<pbxsim::EventArea>();

        auto first = std::make_unique<ChatPeerProcess>(hostNumber, kAlice);
        QTRY_VERIFY2_WITH_TIMEOUT(first->online, first->errors(), onlineTimeoutMs);
        const auto scriptGoes
            = qScopeGuard([this] { m_sim->resetScript(ClientMessage::kSendMessageRequest); });
        // The server takes the text or not; either way the client ends before an answer can reach it.
        m_sim->setHandler(ClientMessage::kSendMessageRequest, [&](const ClientMessage& request) {
            if (taken)
                events->appendEvent(testsupport::textEvent(kAlice.resource,
                    QString::fromStdString(request.sendmessagerequest().target()),
                    QString::fromStdString(request.sendmessagerequest().textmessage().message())));
            first->kill();
            return QList<PbxSimulator::ServerMessage> {};
        });
        first->command(QStringLiteral("send %1 %2").arg(kBob.resource, text));
        QTRY_VERIFY_WITH_TIMEOUT(!first->running(), 20000);
        m_sim->resetScript(ClientMessage::kSendMessageRequest);
        const QString clientDb = first->clientDb();
        const QString rowsOfText = QStringLiteral(
            "SELECT type, substr(event_id, 1, instr(event_id, '-')) FROM chatmessage WHERE content = '%1';")
                                       .arg(text);
        // Queued still, its request sent.
        QCOMPARE(
            testsupport::sqlite3(clientDb, rowsOfText), QStringList { QStringLiteral("5|tmp/message-") });
        QCOMPARE(sendsOf(*m_sim, text).size(), 1);

        // The next start on the same user directory, with a text behind the held one: the queue sends
        // oldest first, so once that text has come back as the server's, the held one went out
        // before it if it was going to.
        const qsizetype receivedBefore = m_sim->received().size();
        ChatPeerProcess second(hostNumber, kAlice, first->userDir());
        QTRY_VERIFY2_WITH_TIMEOUT(second.online, second.errors(), onlineTimeoutMs);
        second.command(QStringLiteral("send %1 %2").arg(kBob.resource, marker));
        QTRY_COMPARE_WITH_TIMEOUT(
            testsupport::sqlite3(
                clientDb, QStringLiteral("SELECT type FROM chatmessage WHERE content = '%1';").arg(marker)),
            QStringList { QStringLiteral("0") }, 20000);

        const QList<int> sends = sendsOf(*m_sim, text);
        int fetch = -1;
        const QList<PbxSimulator::Received> received = m_sim->received();
        for (qsizetype i = receivedBefore; i < received.size() && fetch < 0; ++i) {
            if (received.at(i).message.msg_case() == ClientMessage::kGetEventsRequest)
                fetch = int(i);
        }
        QVERIFY(fetch >= 0);
        if (taken) {
            QCOMPARE(sends.size(), 1);
        } else {
            // Sent once more, and only after the fetch of the server's events began.
            QCOMPARE(sends.size(), 2);
            QVERIFY2(sends.last() > fetch, "the text went out again before the server's events were fetched");
        }
        int logged = 0;
        for (const auto& event : events->events())
            logged += QString::fromStdString(event.payload().chat_textmessage().message()) == text ? 1 : 0;
        QCOMPARE(logged, 1);
        QCOMPARE(
            testsupport::sqlite3(clientDb, rowsOfText), QStringList { QStringLiteral("0|events/event-") });
        QVERIFY2(second.quit(), second.errors());
    }
};

QTEST_GUILESS_MAIN(TestChatRestart)
#include "tst_chatrestart.moc"
