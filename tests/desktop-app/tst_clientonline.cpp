// The programs as a user runs them: the PBX simulator program and the client, whose client.db holds
// stored credentials (the legacy login), with complete message logging and debug mode on. The
// client must reach FastForward through the specified exchange, and afterwards neither log.db nor
// client.db may hold the password, a PIN or a token signature in the clear. Runs inside a private
// D-Bus session with gnome-keyring, so the client keeps its secrets in a credential store.
// A client that the desktop starts with a link to dial (no client running) dials it once it is
// online. An orderly quit leaves no write-ahead log or journal of a database behind.
#include "support/Sqlite3.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QString clientPath = QStringLiteral(QV_CLIENT_PATH);
const QString simulatorPath = QStringLiteral(QV_SIMULATOR_PATH);
const QString storeCredentials = QStringLiteral(QV_SOURCE_DIR "/scripts/store-credentials.sh");
constexpr int hostNumber = 34;
const QString host = QStringLiteral("pbx34.quvera.test");
const QString password = QStringLiteral("Pa55-w0rd-7q");
const QString pin = QStringLiteral("864213");
const QString firstFrameProbe = QStringLiteral(QV_SOURCE_DIR "/tests/desktop-app/first_frame_probe.qml");

// A child program whose merged output is collected.
class Program
{
public:
    explicit Program(const QString& path, const QStringList& arguments)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // The client program keeps its registry and services until the process ends: no leak
        // check for it (the test program itself keeps its own).
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=1"));
        m_process.setProcessEnvironment(environment);
        m_process.start(path, arguments);
    }

    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits until the output holds a match; false on time-out or exit.
    bool waitFor(const QRegularExpression& pattern, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!pattern.match(output()).hasMatch()) {
            if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
                return pattern.match(output()).hasMatch();
            m_process.waitForReadyRead(100);
        }
        return true;
    }

    QString output()
    {
        m_output += QString::fromUtf8(m_process.readAll());
        return m_output;
    }

    // The ordinary quit of a signal.
    bool terminate(int timeoutMs)
    {
        ::kill(pid_t(m_process.processId()), SIGTERM);
        const bool done = m_process.waitForFinished(timeoutMs);
        output();
        return done && m_process.exitStatus() == QProcess::NormalExit;
    }

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
    QString m_output;
};

// The whole database as SQL text; ok tells whether sqlite3 could read it.
QString dump(const QString& database, bool* ok)
{
    return testsupport::sqlite3(database, QStringLiteral(".dump"), ok).join(QLatin1Char('\n'));
}

} // namespace

class TestClientOnline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedCredentialsReachFastForwardAndNoSecretIsKept()
    {
        QTemporaryDir userDir;
        QCOMPARE(QProcess::execute(QStringLiteral("bash"),
                     { storeCredentials, userDir.path(), host, QStringLiteral("alice"),
                         QStringLiteral("quvera-test"), password }),
            0);

        Program simulator(simulatorPath,
            { QStringLiteral("--address"), QStringLiteral("127.0.0.%1").arg(hostNumber),
                QStringLiteral("--host"), host, QStringLiteral("--password"), password,
                QStringLiteral("--push-secrets"), pin });
        QVERIFY2(simulator.waitFor(QRegularExpression(QStringLiteral("^Serving instance"),
                                       QRegularExpression::MultilineOption),
                     60000),
            qPrintable(simulator.output()));

        Program client(clientPath,
            { QStringLiteral("--userDir"), userDir.path(), QStringLiteral("--debugMode"),
                QStringLiteral("--logMessages") });
        QVERIFY2(
            client.waitFor(
                QRegularExpression(QStringLiteral("New connection state: ConnectionFastForward")), 90000),
            qPrintable(client.output().right(20000)));
        // The pushed token and PIN arrive after the fast-forward point.
        QVERIFY2(client.waitFor(QRegularExpression(QStringLiteral("R <- \"getPinResponse\"")), 20000),
            qPrintable(client.output().right(5000)));
        QTest::qWait(500);
        QVERIFY(client.terminate(30000));
        const QString clientLog = client.output();
        const QString simulatorLog = simulator.output();

        // The connection states in order.
        QStringList states;
        static const QRegularExpression stateLine(QStringLiteral("New connection state: (Connection\\w+)"));
        for (auto it = stateLine.globalMatch(clientLog); it.hasNext();)
            states << it.next().captured(1);
        const QStringList expected { QStringLiteral("ConnectionConnecting"),
            QStringLiteral("ConnectionHandShake"), QStringLiteral("ConnectionSyncing"),
            QStringLiteral("ConnectionFastForward") };
        QCOMPARE(states.mid(states.indexOf(expected.first()), expected.size()), expected);

        // The simulator saw the specified authentication, the upgrade with the token, and the
        // session request as the first frame with id 3.
        QVERIFY(
            simulatorLog.contains(QStringLiteral("Authentication header Authorization: Basic <credential>")));
        QVERIFY(QRegularExpression(
            QStringLiteral(
                "Authentication header User-Agent: quvera_Client / \\S+ \\(Linux .*\\) [0-9a-f]{32}"))
                    .match(simulatorLog)
                    .hasMatch());
        QVERIFY(simulatorLog.contains(
            QStringLiteral("Authentication header Content-Type: application/x-protobuf")));
        QVERIFY(
            simulatorLog.contains(QStringLiteral("Authentication header Accept: application/x-protobuf")));
        QVERIFY(simulatorLog.contains(QStringLiteral("instance_name: \"quvera-test\"")));
        QVERIFY(simulatorLog.contains(QStringLiteral("token_durability: DURABILITY_EXTENDED")));
        QVERIFY(simulatorLog.contains(
            QStringLiteral("WebSocket upgrade of /ws with subprotocol x-ws-authorization,")));
        const qsizetype firstFrame = simulatorLog.indexOf(QStringLiteral("R <- "));
        QVERIFY(simulatorLog.mid(firstFrame)
                    .startsWith(QStringLiteral("R <- \"createSessionRequest\" id: 3 connection: 1")));

        // No secret in the clear in either database.
        QStringList signatures;
        static const QRegularExpression issued(QStringLiteral("Issued API token \\S+\\.(\\S+)"));
        for (auto it = issued.globalMatch(simulatorLog); it.hasNext();)
            signatures << it.next().captured(1);
        QCOMPARE(signatures.size(), 2);
        bool logDbRead = false;
        bool clientDbRead = false;
        const QString logDb = dump(userDir.filePath(QStringLiteral("log.db")), &logDbRead);
        const QString clientDb = dump(userDir.filePath(QStringLiteral("client.db")), &clientDbRead);
        QVERIFY(logDbRead);
        QVERIFY(clientDbRead);
        QVERIFY(logDb.contains(QStringLiteral("ConnectionFastForward")));
        QVERIFY(logDb.contains(QStringLiteral("<<PIN>>")));
        QVERIFY(logDb.contains(QStringLiteral("REDACTED:")));
        for (const QString& database : { logDb, clientDb }) {
            QVERIFY(!database.contains(password));
            QVERIFY(!database.contains(pin));
            for (const QString& signature : std::as_const(signatures))
                QVERIFY(!database.contains(signature));
        }
        // The token went to the credential store, the legacy login is gone.
        QVERIFY(!clientDb.contains(QStringLiteral("connection~apitoken")));
        QVERIFY(!clientDb.contains(QStringLiteral("loginDetails~password")));
        // The simulator program ends by the signal; the Program destructor reaps it.
        simulator.terminate(10000);
    }

    // The desktop opens a tel: link while no client runs: the client starts with the link as its
    // argument, signs in with the stored login and, once synchronised, dials the number from the
    // selected device, once.
    void linkGivenAtStartIsDialledOnceOnline()
    {
        const QString linkHost = QStringLiteral("pbx131.quvera.test");
        QTemporaryDir userDir;
        QCOMPARE(QProcess::execute(QStringLiteral("bash"),
                     { storeCredentials, userDir.path(), linkHost, QStringLiteral("alice"),
                         QStringLiteral("quvera-test"), password }),
            0);
        // The simulator writes each message it receives in full.
        qputenv("QT_LOGGING_RULES", "pbxsim.PbxSimulator.debug=true");
        Program simulator(simulatorPath,
            { QStringLiteral("--address"), QStringLiteral("127.0.0.131"), QStringLiteral("--host"), linkHost,
                QStringLiteral("--password"), password });
        qunsetenv("QT_LOGGING_RULES");
        QVERIFY2(simulator.waitFor(QRegularExpression(QStringLiteral("^Serving instance"),
                                       QRegularExpression::MultilineOption),
                     60000),
            qPrintable(simulator.output()));

        Program client(clientPath,
            { QStringLiteral("--userDir"), userDir.path(), QStringLiteral("tel:%2B49%2030%20100") });
        static const QRegularExpression dial(QStringLiteral("R <- \"dial\".*?target: \"([^\"]*)\""),
            QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(simulator.waitFor(dial, 90000), qPrintable(client.output().right(20000)));
        QCOMPARE(dial.match(simulator.output()).captured(1), QStringLiteral("004930100"));
        QVERIFY(client.terminate(30000));
        QCOMPARE(simulator.output().count(QStringLiteral("R <- \"dial\"")), 1);
        simulator.terminate(10000);
    }

    // With a stored sign-in the main window waits a moment for the account to come online before it
    // shows: a PBX that takes the connection and never answers keeps the account connecting, and
    // the window shows all the same.
    void windowShowsWhileThePbxDoesNotAnswer()
    {
        const QHostAddress address(QStringLiteral("127.0.0.133"));
        QTcpServer silent;
        QVERIFY2(silent.listen(address, 443), qPrintable(silent.errorString()));
        QTemporaryDir userDir;
        QCOMPARE(QProcess::execute(QStringLiteral("bash"),
                     { storeCredentials, userDir.path(), address.toString(), QStringLiteral("alice"),
                         QStringLiteral("quvera-test"), password }),
            0);

        Program client(clientPath,
            { QStringLiteral("--userDir"), userDir.path(), QStringLiteral("--script"), firstFrameProbe });
        static const QRegularExpression firstFrame(QStringLiteral("FIRSTFRAME online (\\w+) state (\\d+)"));
        QVERIFY2(client.waitFor(firstFrame, 60000), qPrintable(client.output().right(20000)));
        const QRegularExpressionMatch match = firstFrame.match(client.output());
        QCOMPARE(match.captured(1), QStringLiteral("false"));
        // Connecting (3) or in the handshake (8): the window did not wait for the connection to fail.
        const int state = match.captured(2).toInt();
        QVERIFY2(state == 3 || state == 8, qPrintable(client.output().right(5000)));
        QVERIFY(silent.waitForNewConnection(10000));
        QVERIFY(client.terminate(30000));
    }

    // An orderly quit after a sign-in closes every connection to the user directory's databases
    // in an order that lets the last one take the write-ahead log back into client.db: no log,
    // index or journal file of a database stays behind, and the database holds what was synced.
    void orderlyQuitLeavesNoDatabaseLog()
    {
        const QString quitHost = QStringLiteral("pbx132.quvera.test");
        QTemporaryDir userDir;
        QCOMPARE(QProcess::execute(QStringLiteral("bash"),
                     { storeCredentials, userDir.path(), quitHost, QStringLiteral("alice"),
                         QStringLiteral("quvera-test"), password }),
            0);
        Program simulator(simulatorPath,
            { QStringLiteral("--address"), QStringLiteral("127.0.0.132"), QStringLiteral("--host"), quitHost,
                QStringLiteral("--password"), password });
        QVERIFY2(simulator.waitFor(QRegularExpression(QStringLiteral("^Serving instance"),
                                       QRegularExpression::MultilineOption),
                     60000),
            qPrintable(simulator.output()));

        Program client(clientPath, { QStringLiteral("--userDir"), userDir.path() });
        QVERIFY2(
            client.waitFor(
                QRegularExpression(QStringLiteral("New connection state: ConnectionFastForward")), 90000),
            qPrintable(client.output().right(20000)));
        // The synchronisation was written through the log.
        QVERIFY(QFile::exists(userDir.filePath(QStringLiteral("client.db-wal"))));
        QVERIFY(client.terminate(30000));
        QCOMPARE(client.process().exitCode(), 0);

        const QStringList left = QDir(userDir.path())
                                     .entryList({ QStringLiteral("*.db-wal"), QStringLiteral("*.db-shm"),
                                                    QStringLiteral("*.db-journal") },
                                         QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
        bool ok = false;
        const QStringList users = testsupport::sqlite3(userDir.filePath(QStringLiteral("client.db")),
            QStringLiteral("SELECT count(*) FROM roster WHERE name LIKE 'users/user-%';"), &ok);
        QVERIFY(ok);
        QVERIFY2(users.value(0).toInt() > 1, qPrintable(users.join(QLatin1Char(' '))));
        simulator.terminate(10000);
    }
};

QTEST_GUILESS_MAIN(TestClientOnline)
#include "tst_clientonline.moc"
