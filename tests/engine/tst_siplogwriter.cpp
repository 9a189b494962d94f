// The SIP stack's log lines in Qt's logging: level and category by the stack's level, message
// dumps in "proto.sip", and only what the logging rules let through.
#include "engine/SipLogWriter.h"

#include <QLoggingCategory>
#include <QtTest>

using namespace qv;

Q_DECLARE_METATYPE(qv::SipLogLevel)

namespace {

struct Logged
{
    QtMsgType type;
    QString category;
    QString message;
};

QList<Logged> logged;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    logged.append({ type, QString::fromLatin1(context.category), message });
}

} // namespace

class TestSipLogWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void routes_data();
    void routes();
    void followsTheLoggingRules();
};

void TestSipLogWriter::init()
{
    logged.clear();
    qInstallMessageHandler(capture);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
}

void TestSipLogWriter::cleanup()
{
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules({});
}

void TestSipLogWriter::routes_data()
{
    QTest::addColumn<SipLogLevel>("level");
    QTest::addColumn<bool>("dump");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("category");

    QTest::newRow("error") << SipLogLevel::Error << false << int(QtWarningMsg) << "pjsip";
    QTest::newRow("error that looks like a dump")
        << SipLogLevel::Error << true << int(QtWarningMsg) << "pjsip";
    QTest::newRow("fatal") << SipLogLevel::Fatal << false << int(QtWarningMsg) << "pjsip";
    QTest::newRow("warning") << SipLogLevel::Warning << false << int(QtInfoMsg) << "pjsip";
    QTest::newRow("message") << SipLogLevel::Message << false << int(QtInfoMsg) << "pjsip";
    QTest::newRow("message dump") << SipLogLevel::Message << true << int(QtDebugMsg) << "proto.sip";
    QTest::newRow("debug") << SipLogLevel::Debug << false << int(QtDebugMsg) << "pjsip";
    QTest::newRow("trace dump") << SipLogLevel::Trace << true << int(QtDebugMsg) << "proto.sip";
}

void TestSipLogWriter::routes()
{
    QFETCH(SipLogLevel, level);
    QFETCH(bool, dump);
    QFETCH(int, type);
    QFETCH(QString, category);
    const QString text
        = QStringLiteral("channel [0x1]: message sent to [TLS://pbx:5061]\r\nOPTIONS sip:pbx SIP/2.0\r\n");
    SipLogWriter::write({ QStringLiteral("belle-sip"), level, text, dump });
    QCOMPARE(logged.size(), 1);
    QCOMPARE(int(logged.first().type), type);
    QCOMPARE(logged.first().category, category);
    // The text as the stack gave it: nothing added, nothing quoted.
    QCOMPARE(logged.first().message, text);
}

void TestSipLogWriter::followsTheLoggingRules()
{
    // Debug mode off: the stack's debug lines are dropped, its message dumps stay.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nproto.sip=true"));
    SipLogWriter::write(
        { QStringLiteral("liblinphone"), SipLogLevel::Debug, QStringLiteral("detail"), false });
    SipLogWriter::write({ QStringLiteral("belle-sip"), SipLogLevel::Message, QStringLiteral("dump"), true });
    SipLogWriter::write(
        { QStringLiteral("liblinphone"), SipLogLevel::Message, QStringLiteral("info"), false });
    QCOMPARE(logged.size(), 2);
    QCOMPARE(logged.at(0).message, QStringLiteral("dump"));
    QCOMPARE(logged.at(1).message, QStringLiteral("info"));
}

QTEST_GUILESS_MAIN(TestSipLogWriter)
#include "tst_siplogwriter.moc"
