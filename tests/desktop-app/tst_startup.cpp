#include "support/ClientProcess.h"
#include "support/Sqlite3.h"
#include "util/ClientVersion.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QString clientPath = QStringLiteral(QV_CLIENT_PATH);
constexpr int StartTimeout = 60000;

const char* const kQuitLinesQuery = "SELECT message FROM log WHERE message = 'App is about to quit' "
                                    "OR message LIKE 'App exits with return code: %' ORDER BY rowid;";

// A running client on its own user directory.
class Client : public testsupport::ClientProcess
{
public:
    explicit Client(const QStringList& arguments, const QByteArray& loggingRules = QByteArray())
        : ClientProcess(clientPath, arguments, loggingRules)
    { }
};

// The single-instance mailbox's operation word, or -1 when there is no mailbox.
int mailboxOperation()
{
    QSharedMemory memory(clientPath);
    if (!memory.attach(QSharedMemory::ReadOnly) || !memory.lock())
        return -1;
    qint32 operation = 0;
    memcpy(&operation, static_cast<const char*>(memory.constData()) + 1020, sizeof(operation));
    memory.unlock();
    return operation;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Nothing of the test run reaches the real home directory.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    }

    void helpPrintsUsage_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("long") << "--help";
        QTest::newRow("short") << "-h";
    }

    void helpPrintsUsage()
    {
        QFETCH(QString, word);
        QTemporaryDir userDir;
        Client client({ word, "--userDir", userDir.path() });
        QVERIFY(client.finish());
        const QByteArray output = client.output();
        QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.process().exitCode(), 0);
        QVERIFY2(output.contains("Usage:"), output.constData());
        QVERIFY(output.contains("quvera Client " + util::clientVersion().toUtf8()));
        for (const char* option :
            { "--exec", "--noUpdate", "--forceTouchMode", "--logcat", "--userDir", "--debugMode" })
            QVERIFY2(output.contains(option), option);
        QVERIFY(!output.contains("--script"));
        QVERIFY(!output.contains("--crash"));
    }

    // The full help lists Qt's own options too.
    void helpAllPrintsQtOptions()
    {
        QTemporaryDir userDir;
        Client client({ "--help-all", "--userDir", userDir.path() });
        QVERIFY(client.finish());
        const QByteArray output = client.output();
        QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.process().exitCode(), 0);
        QVERIFY2(output.contains("Usage:"), output.constData());
        QVERIFY(output.contains("--userDir"));
        QVERIFY(output.contains("-platform"));
        QVERIFY(output.contains("-qmljsdebugger"));
    }

    // A debug start logs the start order, each service once in its place, and what each service
    // reads from the registry while it starts: a read marked as one of a later service names a
    // service that the order puts after the reader, an unmarked one a service before it.
    void debugStartLogsTheStartOrder()
    {
        QTemporaryDir userDir;
        Client client({ "--debugMode", "--userDir", userDir.path() }, "service.serviceregistry.debug=true");
        QVERIFY2(client.waitFor("installationid:"), client.output().constData());
        const QByteArray output = client.output();

        QHash<QByteArray, int> position;
        const QRegularExpression starts(QStringLiteral("starts (\\d+): (\\S+)$"));
        const QRegularExpression reads(QStringLiteral("\\] (\\S+) reads (\\S+?)(, which starts after it)?$"));
        int readCount = 0;
        for (const QByteArray& line : output.split('\n')) {
            const QString text = QString::fromUtf8(line).trimmed();
            const QRegularExpressionMatch start = starts.match(text);
            if (start.hasMatch()) {
                const QByteArray name = start.captured(2).toUtf8();
                QVERIFY2(!position.contains(name), name.constData());
                QCOMPARE(start.captured(1).toInt(), position.size() + 1);
                position.insert(name, position.size());
                continue;
            }
            const QRegularExpressionMatch read = reads.match(text);
            if (!read.hasMatch())
                continue;
            const QByteArray reader = read.captured(1).toUtf8();
            const QByteArray target = read.captured(2).toUtf8();
            QVERIFY2(position.contains(reader) && position.contains(target), line.constData());
            QCOMPARE(position.value(target) > position.value(reader), read.hasCaptured(3));
            ++readCount;
        }
        QVERIFY2(position.size() > 50, output.constData());
        QVERIFY2(readCount > 0, output.constData());
    }

    void rejectedOptionExitsWithOne_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("question mark") << "-?";
        QTest::newRow("unknown option") << "--noSuchOption";
    }

    void rejectedOptionExitsWithOne()
    {
        QFETCH(QString, argument);
        QTemporaryDir userDir;
        Client client({ argument, "--userDir", userDir.path() });
        QVERIFY(client.finish());
        QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.process().exitCode(), 1);
        QVERIFY2(client.output().contains("Unknown option"), client.output().constData());
    }

    void secondInstanceActivatesFirst()
    {
        QTemporaryDir userDir;
        Client first({ "--userDir", userDir.path() });
        QVERIFY2(first.waitFor("installationid:"), first.output().constData());

        Client second({ "--userDir", userDir.path() });
        QVERIFY(second.finish());
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY2(second.output().contains("Client is already running, activating main window"),
            second.output().constData());
        QVERIFY(second.output().contains("Put operation to IPC memory: activate"));
        // The running client takes the request out of the mailbox.
        QTRY_COMPARE_WITH_TIMEOUT(mailboxOperation(), 0, 10000);
        QCOMPARE(first.process().state(), QProcess::Running);

        // A dial request reaches the running client; the number stays out of the log above debug level.
        Client dial({ "--exec", "dial,5550123", "--userDir", userDir.path() }, "*.debug=false");
        QVERIFY(dial.finish());
        QCOMPARE(dial.process().exitCode(), 0);
        QVERIFY2(dial.output().contains("Put operation to IPC memory: dial"), dial.output().constData());
        QVERIFY2(!dial.output().contains("5550123"), dial.output().constData());
        QTRY_COMPARE_WITH_TIMEOUT(mailboxOperation(), 0, 10000);

        // Help is printed even while the user directory is locked.
        Client help({ "--help", "--userDir", userDir.path() });
        QVERIFY(help.finish());
        QCOMPARE(help.process().exitCode(), 0);
        QVERIFY(help.output().contains("Usage:"));

        first.process().terminate();
        QVERIFY(first.finish());
        QCOMPARE(first.process().exitCode(), 0);

        // The mailbox went with the client: a request now reaches nobody.
        Client open({ "--exec", "open", "--userDir", userDir.path() });
        QVERIFY(open.finish());
        QCOMPARE(open.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(open.process().exitCode(), 1);
        QVERIFY2(open.output().contains("No running client received the request"), open.output().constData());
    }

    // A command for the running client needs no display: it is carried out, or refused, without
    // the views' application object, which would end the program on an X platform without one.
    void execWithoutADisplay_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("dial") << "dial,5550123" << 0 << QByteArray("Put operation to IPC memory: dial");
        QTest::newRow("open") << "open" << 0 << QByteArray("Put operation to IPC memory: activate");
        QTest::newRow("dial without a number") << "dial," << 1 << QByteArray("Invalid commandline");
    }

    void execWithoutADisplay()
    {
        QFETCH(QString, command);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, said);
        QTemporaryDir userDir;
        Client running({ "--userDir", userDir.path() });
        QVERIFY2(running.waitFor("installationid:"), running.output().constData());

        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        const QByteArray display = qgetenv("DISPLAY");
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("DISPLAY");
        Client exec({ "--exec", command, "--userDir", userDir.path() });
        qputenv("QT_QPA_PLATFORM", platform);
        if (!display.isNull())
            qputenv("DISPLAY", display);
        QVERIFY(exec.finish());
        QCOMPARE(exec.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(exec.process().exitCode(), exitCode);
        QVERIFY2(exec.output().contains(said), exec.output().constData());
        // What was posted, the running client takes.
        QTRY_COMPARE_WITH_TIMEOUT(mailboxOperation(), 0, 10000);
        QCOMPARE(running.process().state(), QProcess::Running);
    }

    // Two starts at once on one user directory: one of them runs, and the other hands over to it
    // as a later start does, also when it finds the running one still starting (it has no
    // mailbox yet) or loses the race for the user directory's lock. Several rounds, so that the
    // starts meet at different moments.
    void concurrentStartsHandOver()
    {
        for (int round = 0; round < 4; ++round) {
            QTemporaryDir userDir;
            Client first({ "--userDir", userDir.path() });
            Client second({ "--userDir", userDir.path() });
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return first.process().state() == QProcess::NotRunning
                        || second.process().state() == QProcess::NotRunning;
                },
                StartTimeout));
            Client& ended = first.process().state() == QProcess::NotRunning ? first : second;
            Client& running = &ended == &first ? second : first;
            // It has ended: this takes in the rest of what it wrote.
            ended.finish();
            const QByteArray said = ended.output();
            QCOMPARE(ended.process().exitStatus(), QProcess::NormalExit);
            QVERIFY2(ended.process().exitCode() == 0, said.constData());
            QVERIFY2(said.contains("Client is already running, activating main window"), said.constData());
            QVERIFY2(said.contains("Put operation to IPC memory: activate"), said.constData());
            QVERIFY2(running.waitFor("installationid:"), running.output().constData());
            QTRY_COMPARE_WITH_TIMEOUT(mailboxOperation(), 0, 10000);
            QCOMPARE(running.process().state(), QProcess::Running);
        }
    }

    // A quit signal at any moment of start-up ends the client in the ordinary way: the quit lines
    // are in the log database and no journal of an unfinished transaction is left. The moments are
    // the lines that a start prints: after the first line, and after one drawn at random for each
    // of four more starts.
    void quitSignalDuringStartUpKeepsTheLog()
    {
        qsizetype startLines = 0;
        {
            QTemporaryDir userDir;
            Client client({ "--userDir", userDir.path() });
            QVERIFY2(client.waitFor("installationid:"), client.output().constData());
            startLines = client.output().count('\n');
        }
        QVERIFY(startLines > 3);

        for (int run = 0; run < 5; ++run) {
            const int lines = run == 0 ? 1 : 1 + QRandomGenerator::global()->bounded(int(startLines));
            qInfo() << "Quit signal after start line" << lines << "of" << startLines;
            QTemporaryDir userDir;
            Client client({ "--userDir", userDir.path() });
            QVERIFY2(client.waitForLines(lines), client.output().constData());
            const QString moment = QString::fromUtf8(client.output()).section(u'\n', lines - 1, lines - 1);
            ::kill(static_cast<pid_t>(client.process().processId()), SIGTERM);
            QVERIFY2(client.finish(), qPrintable(moment));
            QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(client.process().exitCode(), 0);

            bool ok = false;
            const QStringList rows = testsupport::sqlite3(userDir.filePath("log.db"), kQuitLinesQuery, &ok);
            QVERIFY2(ok, qPrintable(moment));
            QVERIFY2(rows == QStringList({ "App is about to quit", "App exits with return code: 0" }),
                qPrintable(moment + ": " + rows.join(", ")));
            QVERIFY2(!QFile::exists(userDir.filePath("log.db-journal")), qPrintable(moment));
        }
    }

    void userScriptIsLoaded_data()
    {
        QTest::addColumn<bool>("scriptExists");
        QTest::addColumn<bool>("fromEnvironment");
        QTest::newRow("option") << true << false;
        QTest::newRow("environment") << true << true;
        QTest::newRow("missing file") << false << false;
    }

    void userScriptIsLoaded()
    {
        QFETCH(bool, scriptExists);
        QFETCH(bool, fromEnvironment);
        QTemporaryDir userDir;
        const QString script = userDir.filePath("script.qml");
        if (scriptExists) {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(
                "import QtQuick\nItem { Component.onCompleted: console.info(\"user script loaded\") }\n");
        }
        QStringList arguments { "--userDir", userDir.filePath("user") };
        if (fromEnvironment)
            qputenv("QV_SCRIPT", script.toLocal8Bit());
        else
            arguments << "--script" << script;
        Client client(arguments);
        qunsetenv("QV_SCRIPT");
        QVERIFY2(client.waitFor("installationid:"), client.output().constData());
        // The script, when there is one, is loaded with the main view.
        QCOMPARE(client.waitFor("user script loaded", scriptExists ? StartTimeout : 3000), scriptExists);
        client.process().terminate();
        QVERIFY(client.finish());
        QCOMPARE(client.process().exitCode(), 0);
    }

    void quitSignalEndsCleanly_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void quitSignalEndsCleanly()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir userDir;
        Client client({ "--userDir", userDir.path() });
        QVERIFY2(client.waitFor("installationid:"), client.output().constData());
        // Two signals in a row still quit once.
        ::kill(static_cast<pid_t>(client.process().processId()), signalNumber);
        ::kill(static_cast<pid_t>(client.process().processId()), signalNumber);
        QVERIFY(client.finish());
        const QByteArray output = client.output();
        QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.process().exitCode(), 0);
        QCOMPARE(output.count("App is about to quit"), 1);
        QVERIFY2(output.contains("App exits with return code: 0"), output.constData());

        QLockFile lock(userDir.filePath("client.lock"));
        QVERIFY(lock.tryLock(0));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
