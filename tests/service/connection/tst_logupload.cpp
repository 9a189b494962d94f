// The log upload against the simulator: rows arrive in order, a refused batch is sent again, and a
// restart of the client in between loses and doubles nothing. The client runs as two child
// processes one after the other on the same user directory; the simulator is this process.
#include "ConnectionFixture.h"
#include "areas/LoggingArea.h"
#include "service/log/LoggingService.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

constexpr int hostNumber = 33;
constexpr int rowsPerPhase = 300;
Q_LOGGING_CATEGORY(lcUpload, "test.upload")

// The last transmitted rowid and the highest rowid of the test's rows, read from log.db; the latter
// is -1 until the writer has stored that many (rows) of them.
QPair<qint64, qint64> positions(const QString& userDir, int rows = 0)
{
    QPair<qint64, qint64> result { -1, -1 };
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(QDir(userDir).filePath(QStringLiteral("log.db")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT value FROM log_settings WHERE key='p~lastTransmitRowid'"))
                && query.next())
                result.first = query.value(0).toLongLong();
            if (query.exec(
                    QStringLiteral("SELECT max(rowid), count(*) FROM log WHERE category='test.upload'"))
                && query.next() && !query.value(0).isNull() && query.value(1).toInt() >= rows)
                result.second = query.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return result;
}

// One run of the client: log this phase's rows and upload; the first phase quits after its first
// batch went out, with rows still to send; the second quits when everything is sent.
int runClient(const QString& userDir, int phase)
{
    ConnectionFixture f(hostNumber, true, userDir);
    auto* logging = new service::log::LoggingService;
    logging->setUploadTimings(100, 20, 300);
    f.add(logging, 1);
    f.start();
    QElapsedTimer timeout;
    timeout.start();
    auto waitFor = [&](const std::function<bool()>& condition) {
        while (!condition()) {
            if (timeout.elapsed() > 60000)
                return false;
            QTest::qWait(10);
        }
        return true;
    };
    if (!waitFor([&] {
            return f.state() == QLatin1String("FailurePermanent")
                || f.state() == QLatin1String("FastForward");
        }))
        return 2;
    if (f.state() != QLatin1String("FastForward")) {
        f.setLoginDetails();
        emit f.machine->enterConnectingState();
    }
    if (!waitFor([&] { return f.state() == QLatin1String("FastForward"); }))
        return 3;
    const int first = (phase - 1) * rowsPerPhase;
    for (int i = first; i < first + rowsPerPhase / 2; ++i)
        qCCritical(lcUpload).noquote() << QStringLiteral("upload row %1").arg(i, 4, 10, QLatin1Char('0'));
    if (phase == 1) {
        // Quit once a first batch is delivered and the rest of the rows are still waiting.
        if (!waitFor([&] { return positions(userDir).first > 0; }))
            return 4;
        for (int i = first + rowsPerPhase / 2; i < first + rowsPerPhase; ++i)
            qCCritical(lcUpload).noquote() << QStringLiteral("upload row %1").arg(i, 4, 10, QLatin1Char('0'));
        QTest::qWait(50);
    } else {
        for (int i = first + rowsPerPhase / 2; i < first + rowsPerPhase; ++i)
            qCCritical(lcUpload).noquote() << QStringLiteral("upload row %1").arg(i, 4, 10, QLatin1Char('0'));
        if (!waitFor([&] {
                const auto [sent, last] = positions(userDir, first + rowsPerPhase);
                return last > 0 && sent >= last;
            }))
            return 5;
    }
    f.registry.stopServices();
    return 0;
}

} // namespace

class TestLogUpload : public QObject
{
    Q_OBJECT

    std::unique_ptr<pbxsim::PbxSimulator> sim;
    QTemporaryDir userDir;

    void runPhase(int phase)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setStandardOutputFile(QProcess::nullDevice());
        // The client reads its own command line: the phase goes by the environment.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QV_TEST_UPLOAD_CLIENT"),
            QString::number(phase) + QLatin1Char(':') + userDir.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QElapsedTimer timer;
        timer.start();
        while (child.state() != QProcess::NotRunning && timer.elapsed() < 120000)
            QTest::qWait(20);
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        sim = std::make_unique<pbxsim::PbxSimulator>();
        sim->addUser(QStringLiteral("alice"), QStringLiteral("secret"));
        QVERIFY2(sim->startTestHost(hostNumber), qPrintable(sim->errorString()));
    }

    void uploadAcrossRestart()
    {
        runPhase(1);
        // The restarted client's first batch is refused: it is sent again, not lost.
        sim->area<pbxsim::LoggingArea>()->refuseNextBatches(1);
        runPhase(2);
        QCOMPARE(sim->area<pbxsim::LoggingArea>()->refusedBatches(), 1);
        QStringList rows;
        for (const qv::proto::logging::LogMessage& record : sim->area<pbxsim::LoggingArea>()->records()) {
            if (!QString::fromStdString(record.category()).endsWith(QLatin1String(".test.upload")))
                continue;
            rows << QString::fromStdString(record.message()).section(QLatin1Char(' '), 0, 2);
            QCOMPARE(record.level(), qv::proto::logging::LogMessage::CRITICAL);
        }
        QStringList expected;
        for (int i = 0; i < 2 * rowsPerPhase; ++i)
            expected << QStringLiteral("upload row %1").arg(i, 4, 10, QLatin1Char('0'));
        QCOMPARE(rows.size(), expected.size());
        QCOMPARE(rows, expected);
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString client = qEnvironmentVariable("QV_TEST_UPLOAD_CLIENT");
    if (!client.isEmpty())
        return runClient(client.section(QLatin1Char(':'), 1), client.section(QLatin1Char(':'), 0, 0).toInt());
    TestLogUpload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logupload.moc"
