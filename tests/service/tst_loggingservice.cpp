#include "adapter.pb.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/log/LogWriteWorker.h"
#include "service/log/LoggingService.h"
#include "service/store/registry/Registry.h"
#include "support/Sqlite3.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <unistd.h>

using service::log::LoggingService;

namespace {

const char* const kChildVariable = "LOGGING_TEST_CHILD";

Q_LOGGING_CATEGORY(lcTest, "test.logging")
Q_LOGGING_CATEGORY(lcTrace, "vdtrace.test")
Q_LOGGING_CATEGORY(lcQtInternal, "qt.test.internal")

qv::proto::adapter::LogMessage adapterRecord(int level, const char* category, const char* message)
{
    qv::proto::adapter::LogMessage record;
    record.set_level(static_cast<qv::proto::adapter::LogMessage::LogLevel>(level));
    record.set_threadid("5");
    record.set_category(category);
    record.set_message(message);
    record.mutable_time()->set_seconds(1700000000);
    record.mutable_time()->set_nanos(250000000);
    return record;
}

// The client's logging in miniature: the logging service alone in a registry, a fixed
// sequence of messages, then exit.
int runChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quvera"));
    service::Registry registry;
    auto* logging = new LoggingService;
    logging->setPriority(1);
    registry.add(logging);
    logging->setRegistry(&registry);
    logging->init();
    data::Environment* environment = registry.accountShared()->environment();

    qCInfo(lcTest) << "plain info";
    qCDebug(lcTest) << "hidden debug";
    QMessageLogger("qrc:/Main.qml", 3, nullptr, "default").warning("qml warning");
    qWarning("own default warning");
    qCWarning(lcTrace) << "trace warning";
    qCCritical(lcTrace) << "trace critical";
    qCWarning(lcQtInternal) << "internal warning";
    qCInfo(lcTest).noquote() << "two\\nlines";
    environment->setClientSideDebugMode(true);
    qCDebug(lcTest) << "shown debug";
    environment->setClientSideDebugMode(false);
    LoggingService::logAdapter("yealinkAdapter", "77", adapterRecord(0, "YealinkSDK", "adapter hidden"));
    LoggingService::logAdapter("yealinkAdapter", "77", adapterRecord(9, "YealinkSDK", "adapter unknown"));
    LoggingService::logAdapter("yealinkAdapter", "77", adapterRecord(1, "YealinkSDK", "adapter info"));

    // The quit: the services stop, the program logs its last lines, then the writer ends.
    logging->stop();
    qCInfo(lcTest) << "last line";
    logging->stopWriter();
    qCInfo(lcTest) << "late";
    LoggingService::logAdapter("yealinkAdapter", "77", adapterRecord(1, "YealinkSDK", "late adapter"));
    LoggingService::logAdapter("yealinkAdapter", "77", adapterRecord(1, "", "late anonymous"));
    // Ends without tearing anything down: what is in the file now is all there is.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
}

} // namespace

class TestLoggingService : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_stdout;
    QString m_stderr;
    qint64 m_pid = 0;
    QStringList m_rows;

private Q_SLOTS:
    void initTestCase()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildVariable, "1");
        env.insert("QV_USERDIR", m_dir.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        m_pid = child.processId();
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        m_stdout = QString::fromUtf8(child.readAllStandardOutput());
        m_stderr = QString::fromUtf8(child.readAllStandardError());
        m_rows = testsupport::sqlite3(m_dir.filePath("log.db"),
            "SELECT app, pid, tid, level, category, message FROM log WHERE category IN "
            "('test.logging', 'default', 'vdtrace.test', 'qt.test.internal', 'YealinkSDK') ORDER BY rowid;");
    }

    void lineFormat()
    {
        static const QRegularExpression line(
            QStringLiteral(
                "^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] \\[P%1\\] \\[T\\d+\\] \\[info\\] "
                "\\[test\\.logging\\] plain info$")
                .arg(m_pid),
            QRegularExpression::MultilineOption);
        QVERIFY2(line.match(m_stdout).hasMatch(), qPrintable(m_stdout));
        QVERIFY(
            m_rows.contains(QStringLiteral("quvera|%1|%2|4|test.logging|plain info").arg(m_pid).arg(m_pid)));
    }

    void messagesPrintedAndStored_data()
    {
        QTest::addColumn<QString>("printed"); // a line of standard output, empty for none
        QTest::addColumn<QString>("stored"); // level|category|message of a row, empty for none
        QTest::addColumn<QString>("text");

        QTest::newRow("info") << "[info] [test.logging] plain info"
                              << "4|test.logging|plain info"
                              << "plain info";
        QTest::newRow("debug outside debug mode") << ""
                                                  << ""
                                                  << "hidden debug";
        QTest::newRow("debug in debug mode") << "[debug] [test.logging] shown debug"
                                             << "0|test.logging|shown debug"
                                             << "shown debug";
        QTest::newRow("qml default category") << ""
                                              << ""
                                              << "qml warning";
        QTest::newRow("own default category") << "[warning] [default] own default warning"
                                              << "1|default|own default warning"
                                              << "own default warning";
        QTest::newRow("trace warning") << ""
                                       << ""
                                       << "trace warning";
        QTest::newRow("trace critical") << ""
                                        << ""
                                        << "trace critical";
        QTest::newRow("qt internal warning") << ""
                                             << ""
                                             << "internal warning";
        QTest::newRow("backslash n") << "[info] [test.logging] two\nlines"
                                     << "4|test.logging|two\\nlines"
                                     << "two";
        QTest::newRow("adapter debug outside debug mode") << ""
                                                          << ""
                                                          << "adapter hidden";
        QTest::newRow("adapter unknown level")
            << "[AP77] [AT5] [critical] [yealinkAdapter] [YealinkSDK] adapter unknown"
            << "2|YealinkSDK|adapter unknown"
            << "adapter unknown";
        QTest::newRow("adapter info") << "[AP77] [AT5] [info] [yealinkAdapter] [YealinkSDK] adapter info"
                                      << "4|YealinkSDK|adapter info"
                                      << "adapter info";
        QTest::newRow("after the services stopped") << "[info] [test.logging] last line"
                                                    << "4|test.logging|last line"
                                                    << "last line";
        QTest::newRow("after the writer stopped") << ""
                                                  << ""
                                                  << "late";
    }

    void messagesPrintedAndStored()
    {
        QFETCH(QString, printed);
        QFETCH(QString, stored);
        QFETCH(QString, text);
        if (printed.isEmpty())
            QVERIFY2(!m_stdout.contains(text), qPrintable(text));
        else
            QVERIFY2(m_stdout.contains(printed + "\n"), qPrintable(printed));
        bool found = false;
        for (const QString& row : std::as_const(m_rows)) {
            if (row.section('|', 3) == stored)
                found = true;
            if (stored.isEmpty())
                QVERIFY2(!row.contains(text), qPrintable(row));
        }
        QCOMPARE(found, !stored.isEmpty());
    }

    void adapterRowsCarryTheHelpersIds()
    {
        QVERIFY(m_rows.contains("yealinkAdapter|77|5|4|YealinkSDK|adapter info"));
        const QString time
            = QDateTime::fromMSecsSinceEpoch(1700000000250).toString("yyyy-MM-dd hh:mm:ss.zzz");
        QVERIFY(m_stdout.contains(QStringLiteral("[%1] [AP77]").arg(time)));
    }

    // The writer closed the file: no journal of an open transaction is left beside it.
    void noJournalLeft()
    {
        QVERIFY(QFile::exists(m_dir.filePath("log.db")));
        QVERIFY(!QFile::exists(m_dir.filePath("log.db-journal")));
        QVERIFY(!QFile::exists(m_dir.filePath("log.db-wal")));
    }

    void afterWriterStopOnlyStandardError()
    {
        QVERIFY2(m_stderr.contains("[test.logging] late\n"), qPrintable(m_stderr));
        QVERIFY(m_stderr.contains("[adapter:YealinkSDK] late adapter\n"));
        QVERIFY(m_stderr.contains("[adapter:adapter] late anonymous\n"));
        QVERIFY(!m_stdout.contains("late"));
    }

    void loggingRules_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QtMsgType>("type");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("debug off: own debug") << false << "service.Any" << QtDebugMsg << false;
        QTest::newRow("debug off: proto.ws debug") << false << "proto.ws" << QtDebugMsg << true;
        QTest::newRow("debug off: sysinfo debug") << false << "_stats.sysinfo" << QtDebugMsg << true;
        QTest::newRow("debug on: own debug") << true << "service.Any" << QtDebugMsg << true;
        QTest::newRow("debug on: qt debug") << true << "qt.network.ssl" << QtDebugMsg << false;
        QTest::newRow("qt warning") << true << "qt.network.ssl" << QtWarningMsg << false;
        QTest::newRow("qt critical") << true << "qt.network.ssl" << QtCriticalMsg << true;
        QTest::newRow("qml connections warning") << true << "qt.qml.connections" << QtWarningMsg << false;
        QTest::newRow("vdtrace critical") << true << "vdtrace.media" << QtCriticalMsg << false;
        QTest::newRow("own info") << false << "service.Any" << QtInfoMsg << true;
    }

    void loggingRules()
    {
        QFETCH(bool, debug);
        QFETCH(QString, category);
        QFETCH(QtMsgType, type);
        QFETCH(bool, enabled);
        LoggingService::configureLoggingRules(debug);
        const QByteArray name = category.toUtf8();
        QLoggingCategory probe(name.constData());
        QCOMPARE(probe.isEnabled(type), enabled);
        QLoggingCategory::setFilterRules(QString());
    }

    void levelWords()
    {
        QCOMPARE(LoggingService::qtLoglevelToString(QtDebugMsg), "debug");
        QCOMPARE(LoggingService::qtLoglevelToString(QtInfoMsg), "info");
        QCOMPARE(LoggingService::qtLoglevelToString(QtFatalMsg), "fatal");
        QCOMPARE(LoggingService::qtLoglevelToString(static_cast<QtMsgType>(5)), "critical");
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestLoggingService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_loggingservice.moc"
