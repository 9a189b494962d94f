// A two-client chat of 1,000 texts against the simulator on 127.0.0.124, with the connection
// cut at 200 random points: before the server takes a request, or right after it took it (its
// answer lost). Afterwards both client databases hold the same 1,000 texts, none lost, none
// doubled, in the same order, each sender's in the order written. The seed is printed; set
// QV_CHAT_FAULT_SEED to run one again.
#include "ChatPeerProcess.h"
#include "areas/EventArea.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <set>

using pbxsim::PbxSimulator;
using qv::proto::message::ClientMessage;

namespace {

constexpr int hostNumber = 124;
constexpr int textsPerUser = 500;
constexpr int cuts = 200;
constexpr int timeoutMs = 480000;

// The stored texts (and offline rows) in the order of their event numbers, as
// "event|sender|text", read from the file with a connection of its own.
QStringList storedTexts(const QString& file)
{
    QStringList rows;
    const QString name = QStringLiteral("faults-") + file;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral(
                "SELECT m.event_id, s.name, m.content FROM chatmessage m JOIN roster s ON s.id = m.sender_id "
                "WHERE m.type IN (0, 5) ORDER BY CAST(substr(m.event_id, 14) AS INTEGER), m.event_id;"));
            while (query.next())
                rows.append(QStringList {
                    query.value(0).toString(), query.value(1).toString(), query.value(2).toString() }
                                .join(QLatin1Char('|')));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

} // namespace

class TestChatFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thousandTextsSurviveTwoHundredCuts()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("pbxsim.*.info=false\npbxsim.*.debug=false"));
        quint32 seed = QRandomGenerator::global()->generate();
        if (qEnvironmentVariableIsSet("QV_CHAT_FAULT_SEED"))
            seed = qEnvironmentVariable("QV_CHAT_FAULT_SEED").toUInt();
        qInfo() << "seed" << seed;
        QRandomGenerator random(seed);

        PbxSimulator sim;
        setUpTwoUsers(&sim);
        QVERIFY2(sim.startTestHost(hostNumber), qPrintable(sim.errorString()));
        ChatPeerProcess alice(hostNumber, kAlice);
        ChatPeerProcess bob(hostNumber, kBob);
        QTRY_VERIFY2_WITH_TIMEOUT(alice.online && bob.online, alice.errors() + bob.errors(), 60000);

        // The cut points: among the first requests of the chat (texts sent, events fetched after
        // each reconnect), each cut before or after the server took the request.
        const int requests = 2 * textsPerUser + cuts;
        std::set<int> points;
        while (int(points.size()) < cuts)
            points.insert(1 + int(random.bounded(requests)));
        QHash<int, PbxSimulator::Intake> plan;
        for (const int point : points)
            plan.insert(
                point, random.bounded(2) ? PbxSimulator::Intake::CutAfter : PbxSimulator::Intake::CutBefore);
        int seen = 0;
        int done = 0;
        sim.setIntakeRule([&](int, const ClientMessage& message) {
            if (message.msg_case() != ClientMessage::kSendMessageRequest
                && message.msg_case() != ClientMessage::kGetEventsRequest)
                return PbxSimulator::Intake::Take;
            const PbxSimulator::Intake intake = plan.value(++seen, PbxSimulator::Intake::Take);
            if (intake != PbxSimulator::Intake::Take)
                ++done;
            return intake;
        });

        QElapsedTimer timer;
        timer.start();
        for (int i = 1; i <= textsPerUser; ++i) {
            alice.command(
                QStringLiteral("send %1 alice %2").arg(kBob.resource).arg(i, 4, 10, QLatin1Char('0')));
            bob.command(
                QStringLiteral("send %1 bob %2").arg(kAlice.resource).arg(i, 4, 10, QLatin1Char('0')));
        }
        const int total = 2 * textsPerUser;
        QTimer progress;
        progress.setInterval(10000);
        connect(&progress, &QTimer::timeout, this, [&] {
            qInfo().noquote() << QStringLiteral(
                "after %1 s: alice %2 sent, %3 queued; bob %4 sent, %5 queued; %6 cuts")
                                     .arg(timer.elapsed() / 1000)
                                     .arg(alice.sent)
                                     .arg(alice.offline)
                                     .arg(bob.sent)
                                     .arg(bob.offline)
                                     .arg(done);
        });
        progress.start();
        QTRY_VERIFY2_WITH_TIMEOUT(
            alice.sent == total && bob.sent == total && alice.offline == 0 && bob.offline == 0,
            qPrintable(QStringLiteral("alice %1/%2, bob %3/%4 after %5 cuts")
                           .arg(alice.sent)
                           .arg(alice.offline)
                           .arg(bob.sent)
                           .arg(bob.offline)
                           .arg(done)),
            timeoutMs);
        qInfo() << "the chat took" << timer.elapsed() << "ms with" << done << "cuts;" << alice.onlineCount
                << "and" << bob.onlineCount << "connections";
        QCOMPARE(done, cuts);
        QVERIFY2(alice.quit(), alice.errors());
        QVERIFY2(bob.quit(), bob.errors());

        // The server took each text once.
        int logged = 0;
        for (const auto& event : sim.area<pbxsim::EventArea>()->events())
            logged += event.payload().has_chat_textmessage() ? 1 : 0;
        QCOMPARE(logged, total);

        const QStringList aliceRows = storedTexts(alice.clientDb());
        const QStringList bobRows = storedTexts(bob.clientDb());
        QCOMPARE(aliceRows.size(), total);
        QCOMPARE(aliceRows, bobRows);
        QHash<QString, int> last { { kAlice.resource, 0 }, { kBob.resource, 0 } };
        QSet<QString> texts;
        for (const QString& row : aliceRows) {
            QVERIFY2(row.startsWith(QLatin1String("events/event-")), qPrintable(row));
            const QString sender = row.section(QLatin1Char('|'), 1, 1);
            const QString text = row.section(QLatin1Char('|'), 2);
            QVERIFY2(!texts.contains(text), qPrintable("doubled: " + row));
            texts.insert(text);
            const int number = text.section(QLatin1Char(' '), 1).toInt();
            QVERIFY2(number == last.value(sender) + 1, qPrintable("out of order: " + row));
            last[sender] = number;
        }
    }
};

QTEST_GUILESS_MAIN(TestChatFaults)
#include "tst_chatfaults.moc"
