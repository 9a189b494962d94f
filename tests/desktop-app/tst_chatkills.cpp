// The built client killed (SIGKILL) again and again while it sends a stream of chat texts, against
// the simulator on 127.0.0.126 in this process, and started again on the same user directory. Its
// user script sends numbered texts to a colleague while the client is online, from the number
// after the last one stored in client.db. Each start ends at a point of its own: as the server
// takes the n-th text of the start (its answer lost), as the n-th text reaches the server without
// being taken, as the client asks for the server's events, or at a random moment after the start's
// first text. A last start sends a few more texts and quits. Afterwards every text is at the server
// exactly once and stored once in client.db, as the server's.
//
// QV_CHAT_KILLS sets the number of kills (tools/chat-kills.sh runs 30), QV_CHAT_KILL_SEED repeats
// a run (the seed is printed), QV_TEST_CLIENT_LOG names a file for the clients' logs.
#include "../service/chat/ChatPeers.h"
#include "areas/EventArea.h"
#include "support/ClientProcess.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <memory>

using pbxsim::PbxSimulator;
using qv::proto::message::ClientMessage;
using testsupport::ClientProcess;

namespace {

const QString clientPath = QStringLiteral(QV_CLIENT_PATH);
const QString storeCredentials = QStringLiteral(QV_SOURCE_DIR "/scripts/store-credentials.sh");
constexpr int hostNumber = 126;
constexpr int defaultKills = 12;
constexpr int lastStartTexts = 5;
constexpr int startCeilingMs = 120000;
const QString prefix = QStringLiteral("chat-kills ");
const QString bob = QStringLiteral("users/user-1");

// Where a start ends.
enum class KillPoint {
    TextTaken, // the server takes the start's n-th text; the client dies before its answer
    TextNotTaken, // the start's n-th text reaches the server, which does not take it
    EventFetch, // the client asks for the server's events (the catch-up after signing in)
    Anytime, // a random moment after the start's first text reached the server
};

const char* nameOf(KillPoint point)
{
    switch (point) {
    case KillPoint::TextTaken:
        return "text taken";
    case KillPoint::TextNotTaken:
        return "text not taken";
    case KillPoint::EventFetch:
        return "event fetch";
    case KillPoint::Anytime:
        return "any time";
    }
    return "?";
}

// The user script of a start: the texts from first on, count of them, one every 20 ms while the
// client is synchronised (its connection in FastForward), each to Bob.
QString script(int first, int count)
{
    return QStringLiteral(R"(import QtQuick
import net.quvera.shell

Item {
    property int next: %1
    readonly property int last: %1 + %2 - 1
    Timer {
        interval: 20
        repeat: true
        running: parent.next <= parent.last
        onTriggered: {
            if (CurrentAccount.connectionState !== 10)
                return
            CurrentAccount.conversation.doSendMessage("%3", "%4" + ("0000" + parent.next).slice(-4))
            parent.next += 1
        }
    }
}
)")
        .arg(first)
        .arg(count)
        .arg(bob, prefix);
}

// The texts of the stream that client.db holds, "<number>|<type>" each, in the order of their
// numbers, read over a connection of its own that waits while the client writes.
QStringList storedTexts(const QString& file)
{
    QStringList rows;
    const QString name = QStringLiteral("chat-kills");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(
                QStringLiteral("SELECT CAST(substr(content, %1) AS INTEGER) AS n, type FROM chatmessage "
                               "WHERE content LIKE '%2%' ORDER BY n, type;")
                    .arg(prefix.size() + 1)
                    .arg(prefix));
            while (query.next())
                rows.append(query.value(0).toString() + QLatin1Char('|') + query.value(1).toString());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

int lastNumber(const QStringList& rows)
{
    return rows.isEmpty() ? 0 : rows.last().section(QLatin1Char('|'), 0, 0).toInt();
}

} // namespace

class TestChatKills : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PbxSimulator> m_sim;
    QTemporaryDir m_dir;

    QString userDir() const { return m_dir.filePath(QStringLiteral("user")); }
    QString clientDb() const { return userDir() + QStringLiteral("/client.db"); }

    std::unique_ptr<ClientProcess> startClient(int first, int count)
    {
        const QString path = m_dir.filePath(QStringLiteral("script-%1.qml").arg(first));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(script(first, count).toUtf8()) < 0)
            return {};
        file.close();
        return std::make_unique<ClientProcess>(clientPath,
            QStringList { QStringLiteral("--userDir"), userDir(), QStringLiteral("--noUpdate"),
                QStringLiteral("--script"), path });
    }

    static void keepLog(ClientProcess& client, const QString& title)
    {
        client.collect(0);
        const QString kept = qEnvironmentVariable("QV_TEST_CLIENT_LOG");
        if (kept.isEmpty())
            return;
        QFile log(kept);
        if (log.open(QIODevice::Append))
            log.write("==== " + title.toUtf8() + "\n" + client.output());
    }

    // The numbers of the stream's texts in the server's event log, each as often as it is there.
    QList<int> textsAtTheServer() const
    {
        QList<int> numbers;
        for (const auto& event : m_sim->area<pbxsim::EventArea>()->events()) {
            const QString text = QString::fromStdString(event.payload().chat_textmessage().message());
            if (event.payload().has_chat_textmessage() && text.startsWith(prefix))
                numbers.append(text.mid(prefix.size()).toInt());
        }
        return numbers;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("pbxsim.*.info=false\npbxsim.*.debug=false"));
        QVERIFY(m_dir.isValid());
        m_sim = std::make_unique<PbxSimulator>();
        setUpAliceAndBob(m_sim.get());
        m_sim->addUser(QStringLiteral("alice"), QStringLiteral("secret"));
        QVERIFY2(m_sim->startTestHost(hostNumber), qPrintable(m_sim->errorString()));
        QCOMPARE(QProcess::execute(QStringLiteral("bash"),
                     { storeCredentials, userDir(), m_sim->hostName(), QStringLiteral("alice"),
                         m_sim->instanceName(), QStringLiteral("secret") }),
            0);
    }

    void cleanupTestCase() { m_sim.reset(); }

    void everyTextReachesTheServerOnceThroughTheKills()
    {
        const int kills = qEnvironmentVariableIsSet("QV_CHAT_KILLS")
            ? qEnvironmentVariableIntValue("QV_CHAT_KILLS")
            : defaultKills;
        quint32 seed = QRandomGenerator::global()->generate();
        if (qEnvironmentVariableIsSet("QV_CHAT_KILL_SEED"))
            seed = qEnvironmentVariable("QV_CHAT_KILL_SEED").toUInt();
        qInfo() << "seed" << seed << "kills" << kills;
        QRandomGenerator random(seed);

        // The plan of the start that runs: where it ends, and what the server saw of it so far.
        struct Plan
        {
            bool armed = false;
            KillPoint point = KillPoint::Anytime;
            int n = 0; // the text that ends it, or the milliseconds after the first text
            int texts = 0;
            qint64 pid = 0;
        } plan;
        QTimer anytime;
        anytime.setSingleShot(true);
        const auto killNow = [&plan] {
            if (!plan.armed)
                return;
            plan.armed = false;
            ::kill(pid_t(plan.pid), SIGKILL);
        };
        connect(&anytime, &QTimer::timeout, this, killNow);
        // The rule goes before what it refers to.
        const auto ruleGoes = qScopeGuard([this] { m_sim->setIntakeRule({}); });
        m_sim->setIntakeRule([&](int, const ClientMessage& message) {
            if (!plan.armed)
                return PbxSimulator::Intake::Take;
            if (message.msg_case() == ClientMessage::kGetEventsRequest
                && plan.point == KillPoint::EventFetch) {
                killNow();
                return PbxSimulator::Intake::Take;
            }
            if (message.msg_case() != ClientMessage::kSendMessageRequest)
                return PbxSimulator::Intake::Take;
            ++plan.texts;
            if (plan.point == KillPoint::Anytime && plan.texts == 1)
                anytime.start(plan.n);
            if ((plan.point == KillPoint::TextTaken || plan.point == KillPoint::TextNotTaken)
                && plan.texts == plan.n) {
                killNow();
                return plan.point == KillPoint::TextTaken ? PbxSimulator::Intake::Take
                                                          : PbxSimulator::Intake::CutBefore;
            }
            return PbxSimulator::Intake::Take;
        });

        // Every kind of point comes in turn, from a random one on.
        const int firstPoint = int(random.bounded(4));
        QHash<QString, int> byPoint;
        for (int kill = 0; kill < kills; ++kill) {
            plan = Plan();
            plan.point = KillPoint((firstPoint + kill) % 4);
            plan.n
                = plan.point == KillPoint::Anytime ? int(random.bounded(2000)) : 1 + int(random.bounded(6));
            const int first = lastNumber(storedTexts(clientDb())) + 1;
            std::unique_ptr<ClientProcess> client = startClient(first, 100000);
            QVERIFY(client);
            plan.pid = client->process().processId();
            plan.armed = true;
            const bool ended = QTest::qWaitFor(
                [&] {
                    client->collect(0);
                    return client->process().state() == QProcess::NotRunning;
                },
                startCeilingMs);
            keepLog(*client,
                QStringLiteral("start %1 (%2 %3)").arg(kill + 1).arg(nameOf(plan.point)).arg(plan.n));
            QVERIFY2(ended && !plan.armed,
                qPrintable(QStringLiteral("start %1 (%2) did not end at its point: %3")
                               .arg(kill + 1)
                               .arg(nameOf(plan.point))
                               .arg(QString::fromUtf8(client->output().right(4000)))));
            QCOMPARE(client->process().exitStatus(), QProcess::CrashExit);
            ++byPoint[QLatin1String(nameOf(plan.point))];
            anytime.stop();
        }

        // The last start sends a few more texts, and quits once the last is stored as the server's:
        // the queue sends oldest first, so any text sent twice went out before it.
        const int first = lastNumber(storedTexts(clientDb())) + 1;
        const int last = first + lastStartTexts - 1;
        std::unique_ptr<ClientProcess> client = startClient(first, lastStartTexts);
        QVERIFY(client);
        const QString done = QStringLiteral("%1|0").arg(last);
        const bool sent = QTest::qWaitFor(
            [&] {
                client->collect(0);
                const QStringList rows = storedTexts(clientDb());
                return (!rows.isEmpty() && rows.last() == done
                           && std::none_of(rows.cbegin(), rows.cend(),
                               [](const QString& row) { return row.endsWith(QLatin1String("|5")); }))
                    || client->process().state() == QProcess::NotRunning;
            },
            startCeilingMs);
        keepLog(*client, QStringLiteral("last start"));
        QVERIFY2(sent && client->process().state() == QProcess::Running,
            qPrintable(QStringLiteral("the last start did not send its texts: %1 / %2")
                           .arg(storedTexts(clientDb()).join(QLatin1Char(' ')),
                               QString::fromUtf8(client->output().right(4000)))));
        QCOMPARE(client->quit(), 0);
        qInfo() << last << "texts through" << kills << "kills:" << byPoint;

        // Each text once at the server, and once in client.db as the server's.
        QList<int> atServer = textsAtTheServer();
        std::sort(atServer.begin(), atServer.end());
        QStringList twice;
        for (qsizetype i = 1; i < atServer.size(); ++i) {
            if (atServer.at(i) == atServer.at(i - 1))
                twice.append(QString::number(atServer.at(i)));
        }
        QVERIFY2(twice.isEmpty(),
            qPrintable(QStringLiteral("at the server more than once: ") + twice.join(QLatin1Char(' '))));
        QList<int> expected;
        for (int n = 1; n <= last; ++n)
            expected.append(n);
        QCOMPARE(atServer, expected);
        QStringList stored;
        for (int n = 1; n <= last; ++n)
            stored.append(QStringLiteral("%1|0").arg(n));
        QCOMPARE(storedTexts(clientDb()), stored);
    }
};

QTEST_GUILESS_MAIN(TestChatKills)
#include "tst_chatkills.moc"
