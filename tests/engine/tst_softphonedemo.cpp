// The demo's softphone end to end, as the run command sets it up: the simulator with the demo data
// set, its softphone device carrying SIP credentials, kamailio as the registrar of the simulator's
// host (pbx105.quvera.test, 127.0.0.105, ports 443 and 5061) with the far end as the fallback of
// every call to a user who is not registered, and the simulator's far end (the sip-farend program).
// The client's services read the softphone from the session's location list, with no device handed
// to the engine; a call dialled on the softphone reaches the far end, and a call of the far end rings
// in the call list, is answered from it and carries the softphone's tone to the far end's recording.
// The engine keeps its state in the user directory, and the headset helper that the client starts
// during a call inherits none of its files and sockets.
#include "../service/connection/ConnectionFixture.h"
#include "DemoDataSet.h"
#include "SipFarEnd.h"
#include "SipRegistrar.h"
#include "SoftphoneFarEnd.h"
#include "areas/CallArea.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "engine/RemoteControl.h"
#include "engine/ZkSoftphone.h"
#include "platform/yealink/HelperProgramBridge.h"
#include "service/call/PhonecallService.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtEndian>

#include <cmath>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using qv::test::SipFarEnd;
using qv::test::SipRegistrar;

namespace {

constexpr int hostNumber = 105;
const QString softphone = QStringLiteral("softphone");

QString randomPassword()
{
    return QString::number(QRandomGenerator::global()->generate64(), 16);
}

// The strength of a tone of that frequency in the WAV file's samples (16-bit mono PCM), from the
// Goertzel filter over the whole file: 0 for silence.
double toneLevel(const QString& path, double frequency)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray wav = file.readAll();
    const qsizetype data = wav.indexOf("data");
    if (wav.size() < 44 || data < 0)
        return 0;
    const int rate = qFromLittleEndian<qint32>(wav.constData() + 24);
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / rate);
    double previous = 0;
    double beforePrevious = 0;
    qsizetype count = 0;
    for (qsizetype i = data + 8; i + 1 < wav.size(); i += 2, ++count) {
        const double sample = qFromLittleEndian<qint16>(wav.constData() + i) / 32768.0;
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    if (count == 0)
        return 0;
    const double power
        = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return std::sqrt(power) / double(count);
}

// The targets of a process's descriptors but its standard input, output and error, by number.
QMap<int, QString> descriptorsOf(qint64 pid)
{
    QMap<int, QString> targets;
    const QDir directory(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& name : directory.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (name.toInt() > 2)
            targets.insert(name.toInt(), QFile::symLinkTarget(directory.filePath(name)));
    }
    return targets;
}

} // namespace

class TestSoftphoneDemo : public QObject
{
    Q_OBJECT

    QTemporaryDir directory;
    QString sipPassword = randomPassword();
    SipRegistrar registrar { hostNumber };
    std::unique_ptr<ConnectionFixture> f;
    std::unique_ptr<pbxsim::SoftphoneFarEnd> farEnd;
    qv::ZkSoftphone* phone = nullptr;
    service::PhonecallService* phonecalls = nullptr;
    int connection = -1;
    qsizetype reportMark = 0;
    QStringList reports;

    QList<PhonecallPtr> listed() const { return f->account()->calls()->allCalls(); }

    // Waits for the next far-end report (after the last one waited for) that matches.
    QRegularExpressionMatch waitForReport(const QString& pattern, int timeoutMs = 20000)
    {
        const QRegularExpression expression(pattern);
        QRegularExpressionMatch found;
        (void)QTest::qWaitFor(
            [&] {
                for (; reportMark < reports.size(); ++reportMark) {
                    found = expression.match(reports.at(reportMark));
                    if (found.hasMatch()) {
                        ++reportMark;
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return found;
    }

    PhonecallPtr listedCall() const
    {
        const QList<PhonecallPtr> calls = listed();
        return calls.size() == 1 ? calls.first() : PhonecallPtr();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(directory.isValid());
        registrar.setPassword(sipPassword);
        registrar.setFallbackUser(QStringLiteral("farend"));
        QVERIFY2(registrar.start(), qPrintable(registrar.errorString()));

        // No sound card: the softphone plays a tone of its own (440 Hz) into its calls, as the
        // demo's does; the settings read the environment once.
        const QString tone = directory.filePath(QStringLiteral("softphone-tone.wav"));
        QVERIFY(SipFarEnd::writeToneFile(tone, 10000));
        qputenv("QV_CALLWAVFILE", tone.toUtf8());
        f = std::make_unique<ConnectionFixture>(hostNumber);
        QVERIFY(f->startSimulator());
        pbxsim::DemoDataSet::apply(*f->sim, QStringLiteral("alice"), QStringLiteral("secret"), sipPassword);

        pbxsim::SoftphoneFarEnd::Options options;
        options.program = QStringLiteral(QV_SIP_FAREND_PATH);
        options.directory = directory.filePath(QStringLiteral("farend"));
        options.host = registrar.hostName();
        options.password = sipPassword;
        options.softphoneUser = pbxsim::DemoDataSet::softphonePeerUser(QStringLiteral("alice"));
        options.softphoneDeviceId = QString::number(pbxsim::DemoDataSet::softphoneId);
        options.callerName = QStringLiteral("Erin Evans");
        options.callerNumber = QStringLiteral("0049891234567");
        farEnd = std::make_unique<pbxsim::SoftphoneFarEnd>(*f->sim, options);
        connect(farEnd.get(), &pbxsim::SoftphoneFarEnd::reported, this,
            [this](const QString& line) { reports.append(line); });
        QVERIFY(farEnd->start());
        QTRY_VERIFY_WITH_TIMEOUT(farEnd->isRegistered(), 20000);

        // The engine keeps its files where the running client's does: in the user directory.
        phone = f->add(new qv::ZkSoftphone, 95);
        f->add(new qv::RemoteControl, 100);
        phonecalls = f->add(new service::PhonecallService, 100);

        f->start();
        QTRY_VERIFY_WITH_TIMEOUT(f->account()->storeState() == data::Account::StoreReady, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(f->state() == QLatin1String("FailurePermanent")
                || f->state() == QLatin1String("Initial") || f->state() == QLatin1String("FastForward"),
            5000);
        if (f->state() != QLatin1String("FastForward")) {
            f->setLoginDetails();
            emit f->machine->enterConnectingState();
        }
        QTRY_COMPARE_WITH_TIMEOUT(f->state(), QStringLiteral("FastForward"), 20000);
        connection = f->sim->connections().value(0, -1);
        QVERIFY(connection >= 0);

        // The user picks the softphone, the device of the session that carries SIP credentials.
        QTRY_VERIFY_WITH_TIMEOUT(f->account()->devices()->at(softphone), 5000);
        f->account()->devices()->selectDevice(softphone);
        // What the softphone controller does when the user selects the softphone.
        phone->registerSoftphone(true);
        const QRegularExpressionMatch registration = registrar.waitForLine(
            QRegularExpression(QStringLiteral("^REGISTER user=alice-softphone proto=tls ")), 20000);
        QVERIFY2(registration.hasMatch(), qPrintable(registrar.lines().all().join(QLatin1Char('\n'))));
        QTRY_VERIFY_WITH_TIMEOUT(phone->isRegistered(), 15000);
    }

    void cleanupTestCase()
    {
        if (phone)
            phone->stop();
        farEnd.reset();
        f.reset();
        registrar.stop();
    }

    void init() { reportMark = reports.size(); }

    void cleanup()
    {
        for (const PhonecallPtr& call : listed()) {
            if (!call->isFinished())
                Q_EMIT call->doHangup();
        }
        QTRY_COMPARE_WITH_TIMEOUT(phone->countCalls(), 0, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(listed().isEmpty(), 15000);
    }

    // A number dialled with the softphone selected goes out as the softphone's INVITE; the
    // registrar hands it to the far end, which answers, and the call list shows the call connected
    // on the softphone, with the call's SIP Call-ID as its channel.
    void dialledCallReachesTheFarEnd_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("colleague") << QStringLiteral("103");
        QTest::newRow("outside") << QStringLiteral("004930555123");
    }

    void dialledCallReachesTheFarEnd()
    {
        QFETCH(QString, number);
        phonecalls->dial(number);
        QVERIFY(
            registrar.waitForLine(QRegularExpression(QStringLiteral("^FALLBACK ruri=sip:%1@").arg(number)))
                .hasMatch());
        const QRegularExpressionMatch incoming
            = waitForReport(QStringLiteral("^call (\\d+) IncomingReceived .*dir=in .*callid=(\\S+)"));
        QVERIFY(incoming.hasMatch());
        QVERIFY(waitForReport(QStringLiteral("^call %1 StreamsRunning .*enc=SRTP").arg(incoming.captured(1)))
                    .hasMatch());

        QTRY_VERIFY_WITH_TIMEOUT(listedCall() && listedCall()->state() == Phonecall::Busy, 10000);
        const PhonecallPtr call = listedCall();
        QVERIFY(call->outbound());
        QCOMPARE(call->participantNumber(), number);
        QCOMPARE(call->deviceName(), softphone);
        QCOMPARE(call->channelForPreferredDevice(), incoming.captured(2));

        // The hang-up in the list ends the SIP call at the far end.
        Q_EMIT call->doHangup();
        QVERIFY(waitForReport(QStringLiteral("^call %1 End ").arg(incoming.captured(1))).hasMatch());
    }

    // The stack's configuration, its databases and the rendered tones are the user directory's,
    // apart from every other client of the same system user.
    void softphoneStateIsInTheUserDirectory()
    {
        const QDir sip(f->dir.filePath(QStringLiteral("sip")));
        QVERIFY(sip.exists(QStringLiteral("linphonerc")));
        QVERIFY(sip.exists(QStringLiteral("linphone.db")));
        QVERIFY(!QDir(sip.filePath(QStringLiteral("tones"))).entryList(QDir::Files).isEmpty());
    }

    // The headset helper starts while a call runs (the user plugs a headset in): it holds none of
    // the softphone's files (its databases, its tones, the sound it plays into the call) and none
    // of its sockets (the registrar's connection, the call's media).
    void headsetHelperInheritsNothingOfTheSoftphone()
    {
        farEnd->callSoftphone(connection);
        const QRegularExpressionMatch outgoing
            = waitForReport(QStringLiteral("^call (\\d+) OutgoingRinging .*dir=out"));
        QVERIFY(outgoing.hasMatch());
        QTRY_VERIFY_WITH_TIMEOUT(listedCall() && listedCall()->state() == Phonecall::Ringing, 10000);
        Q_EMIT listedCall()->doAccept();
        QVERIFY(
            waitForReport(QStringLiteral("^call %1 StreamsRunning ").arg(outgoing.captured(1))).hasMatch());

        QFile control(directory.filePath(QStringLiteral("yealink-control")));
        QVERIFY(control.open(QIODevice::WriteOnly));
        control.close();
        qputenv("QV_YEALINK_FAKE_SDK", control.fileName().toUtf8());
        qputenv("QV_YEALINK_SDK_MODULE", QV_YEALINK_SCRIPTED_SDK);
        platform::yealink::HelperProgramBridge helper(nullptr, 0);
        helper.setProgramName(QStringLiteral(QV_YEALINK_ADAPTER_PATH), QStringLiteral("ylAdp"));
        QSignalSpy connected(&helper, &platform::yealink::HelperProgramBridge::connected);
        helper.start();
        QVERIFY(connected.wait(20000));

        const QMap<int, QString> inherited = descriptorsOf(helper.processId());
        QSet<QString> ownSockets;
        for (const QString& target : descriptorsOf(QCoreApplication::applicationPid())) {
            if (target.contains(QLatin1String("socket:[")))
                ownSockets.insert(target.mid(target.indexOf(QLatin1String("socket:["))));
        }
        for (auto it = inherited.cbegin(); it != inherited.cend(); ++it) {
            const QString what = QStringLiteral("%1 -> %2").arg(it.key()).arg(it.value());
            QVERIFY2(!it.value().startsWith(directory.path()) && !it.value().startsWith(f->dir.path()),
                qPrintable(what));
            const qsizetype socket = it.value().indexOf(QLatin1String("socket:["));
            QVERIFY2(socket < 0 || !ownSockets.contains(it.value().mid(socket)), qPrintable(what));
        }
        helper.stop();
        QTRY_COMPARE_WITH_TIMEOUT(helper.state(), platform::yealink::HelperProgramBridge::Stopped, 10000);
        qunsetenv("QV_YEALINK_FAKE_SDK");
        qunsetenv("QV_YEALINK_SDK_MODULE");
    }

    // The far end's own call to a user who is not registered (the softphone before it registers)
    // is not found: the registrar does not hand it back to the far end.
    void farEndCallToAnUnknownUserIsNotFound()
    {
        farEnd->send(QStringLiteral("call sip:nobody@%1").arg(registrar.hostName()));
        const QRegularExpressionMatch failed
            = waitForReport(QStringLiteral("^call (\\d+) Error code=404 dir=out "));
        QVERIFY(failed.hasMatch());
        for (const QString& line : reports.mid(0, reportMark))
            QVERIFY2(!line.contains(QLatin1String("IncomingReceived"))
                    || !line.contains(QLatin1String("remote=sip:farend@")),
                qPrintable(line));
        QVERIFY(registrar.waitForLine(QRegularExpression(QStringLiteral("^NOT-FOUND ruri=sip:nobody@")))
                    .hasMatch());
    }

    // The far end calls the softphone: the call rings in the list on the softphone, the answer from
    // the list connects it, the far end records the softphone's tone, and its hang-up ends the call.
    void farEndCallIsAnsweredFromTheList()
    {
        farEnd->callSoftphone(connection);
        const QRegularExpressionMatch outgoing
            = waitForReport(QStringLiteral("^call (\\d+) OutgoingRinging .*dir=out .*callid=(\\S+)"));
        QVERIFY(outgoing.hasMatch());
        QTRY_VERIFY_WITH_TIMEOUT(listedCall() && listedCall()->state() == Phonecall::Ringing, 10000);
        const PhonecallPtr call = listedCall();
        QVERIFY(!call->outbound());
        QCOMPARE(call->deviceName(), softphone);
        QCOMPARE(call->channelForPreferredDevice(), outgoing.captured(2));
        QCOMPARE(call->participantNumber(), QStringLiteral("0049891234567"));

        Q_EMIT call->doAccept();
        QVERIFY(waitForReport(QStringLiteral("^call %1 StreamsRunning .*enc=SRTP").arg(outgoing.captured(1)))
                    .hasMatch());
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Phonecall::Busy, 10000);
        // The softphone's audio reaches the far end. Its packet counts are a snapshot that its
        // library renews every few seconds: ask again until a second of audio (50 packets) shows.
        const QString number = outgoing.captured(1);
        const QString received = QStringLiteral("^stats %1 sent=\\d+ recv=(\\d+) ").arg(number);
        int packets = 0;
        for (QDeadlineTimer deadline(60000); packets < 50 && !deadline.hasExpired(); QTest::qWait(250)) {
            farEnd->send(QStringLiteral("stats ") + number);
            const QRegularExpressionMatch stats = waitForReport(received);
            QVERIFY(stats.hasMatch());
            packets = stats.captured(1).toInt();
        }
        QVERIFY2(packets >= 50, qPrintable(QString::number(packets)));

        farEnd->send(QStringLiteral("hangup ") + number);
        QVERIFY(waitForReport(QStringLiteral("^call %1 End ").arg(number)).hasMatch());
        QTRY_VERIFY_WITH_TIMEOUT(listed().isEmpty() || call->isFinished(), 10000);
        // The recording holds the softphone's 440 Hz tone, well above the far end's own 660 Hz.
        const double softphoneTone = toneLevel(farEnd->recordFile(), 440);
        const double ownTone = toneLevel(farEnd->recordFile(), 660);
        QVERIFY2(softphoneTone > 0.005 && softphoneTone > 4 * ownTone,
            qPrintable(QStringLiteral("440 Hz: %1, 660 Hz: %2").arg(softphoneTone).arg(ownTone)));
    }
};

QTEST_MAIN(TestSoftphoneDemo)
#include "tst_softphonedemo.moc"
