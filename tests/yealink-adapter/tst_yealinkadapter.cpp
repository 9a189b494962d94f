// The Yealink helper program. In-process: its worker on a thread of its own over the scripted SDK,
// which fires its callbacks from its own thread (buttons and the dial buffer, the state the client
// sets, attach, initialisation, the masked log). As a process: the program run against a WebSocket
// server of the test on 127.0.0.106 (in a process of its own where the test kills it) with the
// scripted SDK loaded as a module, without it (command line, log records on standard output,
// messages both ways, exit codes), and with its own hidraw SDK over a stand-in headset (a call
// from ringing to hang-up, the headset's buttons, headsets plugged in and unplugged).
#include "FakeYealinkSdk.h"
#include "YealinkWorker.h"
#include "adapter.pb.h"
#include "platform/hid/HidUsage.h"
#include "support/HidrawStandIn.h"
#include "support/LogCapture.h"
#include "yealink.pb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;
using qv::proto::adapter::LogMessage;
using qv::proto::yealink::ClientToYealink;
using qv::proto::yealink::YealinkToClient;
using yealink::FakeYealinkSdk;

namespace {

const QHostAddress serverAddress(u"127.0.0.106"_s);
// The connection's token that the helpers of this test find in their environment.
const QByteArray kToken = "test-token-5f1d2c";

// Set in the environment of this program started again as the helper's server (serve()).
const char* const kServeVariable = "QV_YEALINK_TEST_SERVE";

// The helper's server in a process of its own, so that a test can kill it: a WebSocket server on
// the test's address that prints its port, then "connected" for each connection, and runs until it
// is killed.
int serve(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QWebSocketServer server(u"test"_s, QWebSocketServer::NonSecureMode);
    if (!server.listen(serverAddress))
        return 2;
    std::printf("%u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    QObject::connect(&server, &QWebSocketServer::newConnection, &server, [&server] {
        while (QWebSocket* socket = server.nextPendingConnection()) {
            socket->setParent(&server);
            std::printf("connected\n");
            std::fflush(stdout);
        }
    });
    return app.exec();
}

// A worker on its own thread over the scripted SDK, with every signal it emits as a line of text
// ("dial 2 1") and whether each came from the worker's thread.
struct WorkerRig
{
    FakeYealinkSdk* sdk = nullptr;
    YealinkWorker* worker = nullptr;
    QThread thread;
    mutable QMutex mutex;
    QStringList events;
    bool offThread = false;

    // dialTimeoutMs: the dial buffer's wait, the program's 1000 ms unless a test waits for it.
    explicit WorkerRig(bool withSdk = true, bool initializes = true, int dialTimeoutMs = 1000)
    {
        auto fake = withSdk ? std::make_unique<FakeYealinkSdk>() : nullptr;
        sdk = fake.get();
        if (sdk)
            sdk->setInitializes(initializes);
        worker = new YealinkWorker(std::move(fake));
        worker->setDialTimeout(dialTimeoutMs);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        const auto on = [this](auto signal, auto text) {
            QObject::connect(worker, signal, worker, text, Qt::DirectConnection);
        };
        on(&YealinkWorker::deviceAttached,
            [this](quint16 id, const QString& name) { add(u"attached %1 %2"_s.arg(id).arg(name)); });
        on(&YealinkWorker::deviceDetached, [this](quint16 id) { add(u"detached %1"_s.arg(id)); });
        on(&YealinkWorker::offHookPressed,
            [this](quint16 id, bool in) { add(u"offhook %1 %2"_s.arg(id).arg(in)); });
        on(&YealinkWorker::mutePressed,
            [this](quint16 id, bool in) { add(u"mute %1 %2"_s.arg(id).arg(in)); });
        on(&YealinkWorker::flashPressed,
            [this](quint16 id, bool in) { add(u"flash %1 %2"_s.arg(id).arg(in)); });
        on(&YealinkWorker::rejectPressed,
            [this](quint16 id, bool in) { add(u"reject %1 %2"_s.arg(id).arg(in)); });
        on(&YealinkWorker::dial,
            [this](quint16 id, const QString& number) { add(u"dial %1 %2"_s.arg(id).arg(number)); });
        on(&YealinkWorker::initFailed, [this] { add(u"initFailed"_s); });
        thread.start();
        QMetaObject::invokeMethod(worker, &YealinkWorker::init, Qt::BlockingQueuedConnection);
    }

    ~WorkerRig()
    {
        thread.quit();
        thread.wait();
    }

    void add(const QString& event)
    {
        const QMutexLocker lock(&mutex);
        events << event;
        offThread = offThread || QThread::currentThread() != &thread;
    }

    QStringList taken()
    {
        const QMutexLocker lock(&mutex);
        return std::exchange(events, {});
    }

    // Waits for the marker (a mute press of device 99) behind everything sent before; the events
    // before it.
    QStringList eventsUpToMarker()
    {
        sdk->press(99, yealink::Mute, false);
        if (!QTest::qWaitFor(
                [this] {
                    const QMutexLocker lock(&mutex);
                    return events.contains(u"mute 99 0"_s);
                },
                5000))
            return { u"no marker"_s };
        QStringList list = taken();
        list.removeAll(u"mute 99 0"_s);
        return list;
    }

    // Runs the slot on the worker's thread and waits for it.
    template<typename... Args>
    void call(void (YealinkWorker::*slot)(Args...), std::decay_t<Args>... args)
    {
        QMetaObject::invokeMethod(
            worker, [=, this] { (worker->*slot)(args...); }, Qt::BlockingQueuedConnection);
    }
};

// A button input: device, input, buttonInData.
struct Press
{
    quint16 device;
    int input;
    bool inData;
};

// One record line of the helper's standard output, or nothing when it does not decode.
std::optional<LogMessage> decodeRecord(const QByteArray& line)
{
    const auto bytes
        = QByteArray::fromBase64Encoding(line.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    LogMessage record;
    if (!bytes || bytes.decoded.isEmpty()
        || !record.ParseFromArray(bytes.decoded.constData(), int(bytes.decoded.size())))
        return std::nullopt;
    return record;
}

// Waits for the helper's end while this program's event loop runs (its server must answer).
bool ended(QProcess& helper)
{
    return helper.state() == QProcess::NotRunning
        || QTest::qWaitFor([&] { return helper.state() == QProcess::NotRunning; }, 20000);
}

QByteArray serialised(const google::protobuf::Message& message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

Q_DECLARE_METATYPE(QList<Press>)

class TestYealinkAdapter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The helper program with the scripted SDK module following the control file; records its SDK
    // calls. module: the SDK module to load instead, none for the program's own hidraw SDK over
    // the stand-in tree hidrawRoot.
    std::unique_ptr<QProcess> startHelper(const QStringList& arguments, const QString& control = QString(),
        const QString& module = qEnvironmentVariable("QV_YEALINK_SCRIPTED_SDK"),
        const QString& hidrawRoot = QString())
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"QV_YEALINK_SDK_MODULE"_s);
        environment.remove(u"QV_HIDRAW_ROOT"_s);
        if (!module.isEmpty())
            environment.insert(u"QV_YEALINK_SDK_MODULE"_s, module);
        if (!hidrawRoot.isEmpty())
            environment.insert(u"QV_HIDRAW_ROOT"_s, hidrawRoot);
        environment.insert(u"QV_YEALINK_FAKE_SDK"_s, control.isEmpty() ? controlPath() : control);
        environment.insert(u"QV_YEALINK_FAKE_SDK_RECORD"_s, recordPath());
        environment.insert(u"QV_HELPER_TOKEN"_s, QString::fromLatin1(kToken));
        process->setProcessEnvironment(environment);
        process->start(qEnvironmentVariable("QV_YEALINK_ADAPTER"), arguments);
        return process;
    }
    QString controlPath() const { return m_dir.filePath(u"control"_s); }
    QString recordPath() const { return m_dir.filePath(u"record"_s); }
    void control(const QByteArray& line)
    {
        QFile file(controlPath());
        QVERIFY(file.open(QIODevice::Append));
        file.write(line + '\n');
    }
    QStringList recorded() const
    {
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(controlPath());
        QFile::remove(recordPath());
        QFile(controlPath()).open(QIODevice::WriteOnly);
    }

    // Buttons become signals on the worker's thread; digits collect in one buffer for every
    // headset until the hook button dials them.
    void buttons_data()
    {
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("hook") << QList<Press> { { 1, yealink::OffHook, true } }
                              << QStringList { u"offhook 1 1"_s };
        QTest::newRow("digits then hook dial") << QList<Press> { { 1, 15, false }, { 1, 16, false },
            { 1, 17, true }, { 1, yealink::OffHook, true }, { 1, yealink::OffHook, false } }
                                               << QStringList { u"dial 1 123"_s, u"offhook 1 0"_s };
        QTest::newRow("star, pound and zero") << QList<Press> { { 3, yealink::KeyStar, false },
            { 3, yealink::Key0, false }, { 3, yealink::KeyPound, false }, { 3, yealink::OffHook, false } }
                                              << QStringList { u"dial 3 *0#"_s };
        QTest::newRow("one buffer for all headsets") << QList<Press> { { 1, 15, false },
            { 2, yealink::OffHook, true } } << QStringList { u"dial 2 1"_s };
        QTest::newRow("mute, flash, reject") << QList<Press> {
            { 1, yealink::Mute, true }, { 1, yealink::Flash, false }, { 1, yealink::Reject, true }
        } << QStringList { u"mute 1 1"_s, u"flash 1 0"_s, u"reject 1 1"_s };
        QList<Press> silent;
        for (int input : { 0, 4, 5, 6, 7, 8, 10, 11, 12, 13, 26, 30, 34, 35, 200 })
            silent << Press { 1, input, true };
        QTest::newRow("inputs without action") << silent << QStringList();
    }

    void buttons()
    {
        QFETCH(QList<Press>, presses);
        QFETCH(QStringList, expected);
        WorkerRig rig;
        QVERIFY(rig.worker->sdkInitialized());
        for (const Press& press : presses)
            rig.sdk->press(press.device, press.input, press.inData);
        QCOMPARE(rig.eventsUpToMarker(), expected);
        QVERIFY(!rig.offThread);
    }

    // The digits wait 100 ms (the test's timeout) for the next one; then they are dropped, and the
    // hook button is a hook press again.
    void dialTimeout()
    {
        LogCapture log;
        WorkerRig rig(true, true, 100);
        rig.sdk->press(1, 19, false);
        QTRY_VERIFY(log.contains(u"YealinkWorker: dial timeout, clearing buffer[buffer:\"5\"]"_s));
        rig.sdk->press(1, yealink::OffHook, true);
        QCOMPARE(rig.eventsUpToMarker(), QStringList { u"offhook 1 1"_s });
    }

    void names()
    {
        QCOMPARE(YealinkWorker::convert(1), u"OffHook(1)"_s);
        QCOMPARE(YealinkWorker::convert(25), u"KeyPound(25)"_s);
        QCOMPARE(YealinkWorker::convert(34), u"KeyPlayPause(34)"_s);
        QCOMPARE(YealinkWorker::convert(35), u"Unknown"_s);
        QCOMPARE(YealinkWorker::convert(-1), u"Unknown"_s);
        QCOMPARE(YealinkWorker::convertKeyToDigit(13), QString());
        QCOMPARE(YealinkWorker::convertKeyToDigit(26), QString());
    }

    // Each state by the headset's own support for it; the busylight from ring, mute and hook.
    void setState_data()
    {
        QTest::addColumn<QList<bool>>("flags"); // ring, offhook, mute, hold
        QTest::addColumn<QStringList>("unsupported");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ring and mute")
            << QList<bool> { true, false, true, false } << QStringList()
            << QStringList { u"setRing 1 on"_s, u"setOffHook 1 off"_s, u"setMute 1 on"_s, u"setHold 1 off"_s,
                   u"setBusylightStatus 1 1"_s };
        QTest::newRow("mute and hook")
            << QList<bool> { false, true, true, false } << QStringList()
            << QStringList { u"setRing 1 off"_s, u"setOffHook 1 on"_s, u"setMute 1 on"_s, u"setHold 1 off"_s,
                   u"setBusylightStatus 1 4"_s };
        QTest::newRow("hook") << QList<bool> { false, true, false, false } << QStringList()
                              << QStringList { u"setRing 1 off"_s, u"setOffHook 1 on"_s, u"setMute 1 off"_s,
                                     u"setHold 1 off"_s, u"setBusylightStatus 1 2"_s };
        QTest::newRow("hold only") << QList<bool> { false, false, false, true } << QStringList()
                                   << QStringList { u"setRing 1 off"_s, u"setOffHook 1 off"_s,
                                          u"setMute 1 off"_s, u"setHold 1 on"_s,
                                          u"setBusylightStatus 1 6"_s };
        QTest::newRow("no mute, but hold")
            << QList<bool> { false, true, true, true } << QStringList { u"mute"_s }
            << QStringList { u"setRing 1 off"_s, u"setOffHook 1 on"_s, u"setHold 1 on"_s,
                   u"setBusylightStatus 1 4"_s };
        QTest::newRow("no hold, but mute")
            << QList<bool> { false, true, true, true } << QStringList { u"hold"_s }
            << QStringList { u"setRing 1 off"_s, u"setOffHook 1 on"_s, u"setMute 1 on"_s,
                   u"setBusylightStatus 1 4"_s };
        QTest::newRow("no busylight")
            << QList<bool> { true, false, false, false } << QStringList { u"busylight"_s }
            << QStringList { u"setRing 1 on"_s, u"setOffHook 1 off"_s, u"setMute 1 off"_s,
                   u"setHold 1 off"_s };
    }

    void setState()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(QStringList, unsupported);
        QFETCH(QStringList, expected);
        LogCapture log;
        WorkerRig rig;
        for (const QString& feature : unsupported)
            rig.sdk->setUnsupported(1, feature);
        rig.sdk->takeCalls();
        rig.call(&YealinkWorker::onSetState, quint16(1), flags[0], flags[1], flags[2], flags[3]);
        QCOMPARE(rig.sdk->takeCalls(), expected);
        for (const QString& feature : unsupported)
            QVERIFY(log.contains(u"YealinkWorker: %1 not supported [deviceID:1]"_s.arg(feature)));
    }

    // A failing setter is logged with its code and the next steps still run.
    void failingSetter()
    {
        LogCapture log;
        WorkerRig rig;
        rig.sdk->setError(1, u"setRing"_s, 7);
        rig.sdk->setError(1, u"setMediaAudioStatus"_s, 3);
        rig.sdk->takeCalls();
        rig.call(&YealinkWorker::onSetState, quint16(1), true, false, false, false);
        rig.call(&YealinkWorker::onSetMediaAudioStatus, quint16(1), true);
        QCOMPARE(rig.sdk->takeCalls().size(), 6);
        QVERIFY(log.contains(u"YealinkWorker: unable to ring [deviceID:1, errorCode:7]"_s));
        QVERIFY(log.contains(u"YealinkWorker: mediaAudioStatus savepower not supported [deviceID:1]"_s));
    }

    // An attached headset gets the idle busylight before the client hears of it, and its record
    // is handed back last.
    void attach()
    {
        LogCapture log;
        WorkerRig rig;
        rig.sdk->takeCalls();
        QStringList callsAtSignal;
        QObject::connect(
            rig.worker, &YealinkWorker::deviceAttached, rig.worker,
            [&] {
                if (callsAtSignal.isEmpty())
                    callsAtSignal = rig.sdk->calls();
            },
            Qt::DirectConnection);
        yealink::DeviceInfo info;
        info.deviceId = 0x12;
        info.vendorId = 0x6993;
        info.name = "WH62";
        info.variant = "WH62 Mono";
        rig.sdk->attach(info);
        yealink::DeviceInfo nameless;
        nameless.deviceId = 3;
        nameless.viaDongle = true;
        nameless.connectionType = 1;
        rig.sdk->attach(nameless);
        QCOMPARE(rig.eventsUpToMarker(), (QStringList { u"attached 18 WH62"_s, u"attached 3 "_s }));
        QCOMPARE(callsAtSignal, (QStringList { u"firmwareVersion 18"_s, u"setBusylightStatus 18 6"_s }));
        QCOMPARE(rig.sdk->takeCalls().mid(0, 3),
            (QStringList { u"firmwareVersion 18"_s, u"setBusylightStatus 18 6"_s, u"freeDeviceInfo 18"_s }));
        QVERIFY(
            log.contains(u"YealinkWorker: headset attached [name:WH62, variant:WH62 Mono, connection:direct, "
                         "connectionType:USB, parentDeviceId:0, firmwareVersion:1.2.3, vendorID:0x6993, "
                         "deviceID:0x12, errorStatus:0]"_s));
        QVERIFY(log.contains(
            u"YealinkWorker: headset attached [name:N/A, connection:dongle:unknown, connectionType:BT"_s));
        rig.sdk->detach(3);
        QCOMPARE(rig.eventsUpToMarker(), QStringList { u"detached 3"_s });
    }

    // Before a successful init and after the uninitialisation nothing reaches the SDK or the log;
    // the SDK is uninitialised once.
    void initialisation()
    {
        {
            LogCapture log;
            WorkerRig rig(true, false);
            QCOMPARE(rig.taken(), QStringList { u"initFailed"_s });
            QVERIFY(log.contains(u"YealinkWorker: Yealink API failed initialization"_s));
            rig.sdk->takeCalls();
            rig.call(&YealinkWorker::onSetState, quint16(1), true, true, true, true);
            rig.call(&YealinkWorker::onSetCurrentTalkContact, quint16(1), u"A"_s, u"1"_s);
            QCOMPARE(rig.sdk->takeCalls(), QStringList());
        }
        {
            LogCapture log;
            WorkerRig rig(false);
            QCOMPARE(rig.taken(), QStringList { u"initFailed"_s });
            QVERIFY(log.contains(u"YealinkWorker: no Yealink SDK on this computer"_s));
        }
        LogCapture log;
        WorkerRig rig;
        QCOMPARE(rig.sdk->takeCalls(),
            (QStringList { u"setAppId \"quvera Client\""_s, u"initialize"_s, u"setSoftphoneReady on"_s,
                u"setStdHidEventsFromYealinkDevices on"_s, u"registerSdkLogCallback"_s }));
        rig.sdk->sdkLog(5, "sdk says hello");
        rig.eventsUpToMarker();
        QVERIFY(log.contains(u"YealinkSDK: [5] sdk says hello"_s));
        rig.thread.quit();
        rig.thread.wait();
        // The worker went with its thread, and uninitialised the SDK on the way.
        QVERIFY(log.contains(u"YealinkWorker: Yealink API uninitialized with result: success"_s));
    }

    // The call partner reaches the headset whole and the log masked.
    void talkContactIsMasked()
    {
        LogCapture log;
        WorkerRig rig;
        rig.sdk->takeCalls();
        rig.call(&YealinkWorker::onSetCurrentTalkContact, quint16(2), u"Bob Baker"_s, u"0301234567"_s);
        QCOMPARE(
            rig.sdk->takeCalls(), QStringList { u"setCurrentTalkContact 2 \"Bob Baker\" \"0301234567\""_s });
        for (int key : { 14 + 0, 14 + 3, 14 + 0, 14 + 1, 14 + 2, 14 + 3, 14 + 4, 14 + 5, 14 + 6, 14 + 7 })
            rig.sdk->press(1, key, false);
        rig.sdk->press(1, yealink::OffHook, false);
        QCOMPARE(rig.eventsUpToMarker(), QStringList { u"dial 1 0301234567"_s });
        QVERIFY(log.contains(u"set current talk contact to  \"B** B****\" \"********67\""_s));
        for (const QString& line : log.lines()) {
            QVERIFY2(
                !line.contains(u"Baker"_s) && !line.contains(u"0301234567"_s) && !line.contains(u"030123"_s),
                qPrintable(line));
        }
    }

    // The command line: the wrong count ends the program with the help text; an address that is
    // no WebSocket address or where nothing listens ends it with 234 once its loop runs; a log
    // file that cannot be opened ends it at the first line.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: ended abnormally
        QTest::addColumn<QString>("errorText");
        QTest::newRow("two arguments") << QStringList { u"4"_s, u"stdout"_s } << -1
                                       << u"ERROR: Not all required startup parameters given!"_s;
        QTest::newRow("four arguments") << QStringList { u"4"_s, u"stdout"_s, u"ws://127.0.0.106:1"_s,
            u"x"_s } << -1 << u"ERROR: Not all required startup parameters given!"_s;
        QTest::newRow("not an address")
            << QStringList { u"2"_s, u"stdout"_s, u"no address at all"_s } << 234 << QString();
        QTest::newRow("nothing listens")
            << QStringList { u"2"_s, u"stdout"_s, u"ws://127.0.0.106:9/x"_s } << 234 << QString();
        QTest::newRow("log file in a missing folder")
            << QStringList { u"2"_s, u"/nonexistent/folder/yealinkAdapter.log"_s, u"ws://127.0.0.106:9/x"_s }
            << -1 << u"ERROR: Can't open log file!"_s;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errorText);
        auto helper = startHelper(arguments);
        QVERIFY(ended(*helper));
        if (exitCode < 0) {
            QVERIFY(helper->exitStatus() == QProcess::CrashExit || helper->exitCode() != 0);
            QVERIFY2(helper->readAllStandardError().contains(errorText.toUtf8()), qPrintable(errorText));
        } else {
            QCOMPARE(helper->exitStatus(), QProcess::NormalExit);
            QCOMPARE(helper->exitCode(), exitCode);
        }
        const QByteArray output = helper->readAllStandardOutput();
        if (arguments.size() != 3)
            QVERIFY(output.startsWith(
                "quveraClient Yealink Adapter - helper process for Yealink headset integration\n"));
        else if (exitCode == 234)
            QVERIFY(output.size() > 0 && decodeRecord(output.split('\n').first()));
    }

    // One session: the helper connects to the address it was given with the token of its
    // environment, reports the headsets and buttons of the SDK, hands the client's state to the SDK
    // in order, logs only records on standard output (debug ones at log level 4, numbers masked, no
    // token), and "bye" ends it with 0.
    void session()
    {
        QWebSocketServer server(u"test"_s, QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(serverAddress));
        auto helper
            = startHelper({ u"4"_s, u"stdout"_s, u"ws://127.0.0.106:%1/helper"_s.arg(server.serverPort()) });
        QVERIFY(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 20000));
        std::unique_ptr<QWebSocket> socket(server.nextPendingConnection());
        QCOMPARE(socket->requestUrl().path(), u"/helper"_s);
        QCOMPARE(socket->request().rawHeader("Authorization"), "Bearer " + kToken);
        QList<YealinkToClient> received;
        connect(socket.get(), &QWebSocket::binaryMessageReceived, this, [&](const QByteArray& bytes) {
            YealinkToClient message;
            QVERIFY(message.ParseFromArray(bytes.constData(), int(bytes.size())));
            received << message;
        });

        control("attach 65535 Yealink WH62");
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);
        QCOMPARE(received.at(0).deviceid(), 65535u);
        QCOMPARE(received.at(0).device_attached().devicename(), "Yealink WH62");

        // The state of a ringing call, then its partner (device 65535 given as 131071: its low 16
        // bits count), then the media-audio status; an empty frame and a garbled one in between.
        ClientToYealink state;
        state.set_deviceid(131071);
        state.mutable_set_state()->set_bring(true);
        socket->sendBinaryMessage(serialised(state));
        socket->sendBinaryMessage(QByteArray());
        socket->sendBinaryMessage(QByteArray("\xff\xff\xff", 3));
        socket->sendTextMessage(u"ignored"_s);
        ClientToYealink contact;
        contact.set_deviceid(65535);
        contact.mutable_set_current_talk_contact()->set_name("Bob Baker");
        contact.mutable_set_current_talk_contact()->set_number("0301234567");
        socket->sendBinaryMessage(serialised(contact));
        ClientToYealink media;
        media.set_deviceid(65535);
        media.mutable_set_media_audio_status()->set_bvalue(true);
        socket->sendBinaryMessage(serialised(media));
        const QStringList expectedCalls { u"setRing 65535 on"_s, u"setOffHook 65535 off"_s,
            u"setMute 65535 off"_s, u"setHold 65535 off"_s, u"setBusylightStatus 65535 1"_s,
            u"setCurrentTalkContact 65535 \"Bob Baker\" \"0301234567\""_s,
            u"setMediaAudioStatus 65535 on"_s };
        QTRY_VERIFY_WITH_TIMEOUT(recorded().size() >= 8 + expectedCalls.size(), 10000);
        QCOMPARE(recorded().mid(8), expectedCalls);

        control("button 65535 1 1");
        control("button 65535 2 0");
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 3, 10000);
        QCOMPARE(received.at(1).off_hook_button_pressed().buttonindata(), true);
        QVERIFY(received.at(2).has_mute_button_pressed());

        QSignalSpy closed(socket.get(), &QWebSocket::disconnected);
        ClientToYealink bye;
        bye.mutable_bye();
        socket->sendBinaryMessage(serialised(bye));
        QVERIFY(closed.wait(10000));
        QCOMPARE(socket->closeCode(), QWebSocketProtocol::CloseCodeNormal);
        QCOMPARE(socket->closeReason(), u"Normal closure"_s);
        QVERIFY(ended(*helper));
        QCOMPARE(helper->exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper->exitCode(), 0);
        QCOMPARE(recorded().last(), u"uninitialize"_s);

        QSet<QString> categories;
        QStringList messages;
        const QList<QByteArray> lines = helper->readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            if (line.isEmpty())
                continue;
            const auto record = decodeRecord(line);
            QVERIFY2(record, line.constData());
            QVERIFY(QString::fromStdString(record->threadid()).toULongLong() > 0);
            QVERIFY(record->time().seconds() > 1700000000);
            categories << QString::fromStdString(record->category());
            messages << QString::fromStdString(record->message());
        }
        // Debug records of every category at log level 4, Qt's own among them.
        QVERIFY(categories.contains(u"QuveraClientYealinkAdapter"_s));
        QVERIFY(categories.contains(u"YealinkWorker"_s));
        const QString all = messages.join(u'\n');
        QVERIFY(all.contains(u"Starting quveraClientYealinkAdapter"_s));
        QVERIFY(all.contains(u"Could not parse protobuf bytes into yealink:Message!"_s));
        QVERIFY(all.contains(u"Unknown command for yealink adapter:"_s));
        QVERIFY(all.contains(u"set headset to ring [deviceID:65535, ring:ON]"_s));
        // The client's token for this helper is never logged.
        QVERIFY(all.contains(u"try to connect to: \"ws://127.0.0.106:%1\""_s.arg(server.serverPort())));
        QVERIFY(!all.contains(QString::fromLatin1(kToken)));
        QVERIFY(!all.contains(u"0301234567"_s) && !all.contains(u"Baker"_s));
    }

    // How a session ends: a server that breaks the connection off, or whose process is killed,
    // ends the helper with 234; a headset SDK that does not initialise (the scripted one told so,
    // or the hidraw SDK where the nodes cannot be followed), or none (a module that does not
    // load), with 1. At log level 2 it writes no debug record.
    void connectionEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("logged");
        const QString socketError
            = u"Error on the WebSocket connection occured, SocketError: RemoteHostClosedError"_s;
        QTest::newRow("server breaks the connection off") << u"abort"_s << 234 << socketError;
        QTest::newRow("server process killed") << u"kill"_s << 234 << socketError;
        QTest::newRow("SDK does not initialise")
            << u"fail-init"_s << 1 << u"Yealink API failed initialization"_s;
        QTest::newRow("no SDK: the module does not load")
            << u"no SDK"_s << 1 << u"no Yealink SDK on this computer"_s;
        QTest::newRow("hidraw SDK: nodes that cannot be followed")
            << u"no hidraw"_s << 1 << u"cannot follow the hidraw devices of /nonexistent/sys"_s;
    }

    void connectionEnds()
    {
        QFETCH(QString, end);
        QFETCH(int, exitCode);
        QFETCH(QString, logged);
        if (end == u"fail-init"_s)
            control("fail-init");
        QWebSocketServer server(u"test"_s, QWebSocketServer::NonSecureMode);
        QProcess serverProcess;
        quint16 port = 0;
        if (end == u"kill"_s) {
            // The server in a process of its own, which goes away at once when it is killed.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(kServeVariable), u"1"_s);
            serverProcess.setProcessEnvironment(environment);
            serverProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            serverProcess.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(QTest::qWaitFor([&] { return serverProcess.canReadLine(); }, 20000));
            port = quint16(serverProcess.readLine().trimmed().toUInt());
        } else {
            QVERIFY(server.listen(serverAddress));
            port = server.serverPort();
        }
        QVERIFY(port != 0);
        const QString module = end == u"no SDK"_s ? u"/nonexistent/libquvera-yealink-none.so"_s
            : end == u"no hidraw"_s               ? QString()
                                                  : qEnvironmentVariable("QV_YEALINK_SCRIPTED_SDK");
        auto helper = startHelper({ u"2"_s, u"stdout"_s, u"ws://127.0.0.106:%1/t"_s.arg(port) }, QString(),
            module, end == u"no hidraw"_s ? u"/nonexistent"_s : QString());
        std::unique_ptr<QWebSocket> socket;
        if (end == u"kill"_s) {
            QVERIFY(QTest::qWaitFor([&] { return serverProcess.canReadLine(); }, 20000));
            QCOMPARE(serverProcess.readLine().trimmed(), QByteArray("connected"));
        } else {
            QVERIFY(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 20000));
            socket.reset(server.nextPendingConnection());
        }
        if (exitCode == 234) {
            // The connection stands: the helper has started its worker on the headset SDK.
            QTRY_VERIFY_WITH_TIMEOUT(recorded().contains(u"registerSdkLogCallback"_s), 10000);
            if (socket)
                socket->abort();
            else
                ::kill(pid_t(serverProcess.processId()), SIGKILL);
        }
        QVERIFY(ended(*helper));
        QCOMPARE(helper->exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper->exitCode(), exitCode);
        QStringList messages;
        for (const QByteArray& line : helper->readAllStandardOutput().split('\n')) {
            if (line.isEmpty())
                continue;
            const auto record = decodeRecord(line);
            QVERIFY2(record, line.constData());
            QVERIFY2(record->level() != LogMessage::DEBUG, record->message().c_str());
            messages << QString::fromStdString(record->message());
        }
        QVERIFY2(messages.join(u'\n').contains(logged), qPrintable(messages.join(u'\n')));
        serverProcess.kill();
        serverProcess.waitForFinished();
    }

    // The client's frames and messages are small: one of the largest size goes to the helper, one
    // byte more (in one frame, or in many small ones) ends the connection, closed by the helper as
    // too large, and the helper with 234, so that the client counts it as a failed connection.
    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("frameSize"); // 0: the message in one frame
        QTest::addColumn<bool>("taken");
        QTest::newRow("the largest message") << qint64(64 * 1024) << 0 << true;
        QTest::newRow("a frame one byte larger") << qint64(64 * 1024 + 1) << 0 << false;
        QTest::newRow("a message one byte larger in small frames") << qint64(64 * 1024 + 1) << 4096 << false;
    }

    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(int, frameSize);
        QFETCH(bool, taken);
        QWebSocketServer server(u"test"_s, QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(serverAddress));
        auto helper
            = startHelper({ u"2"_s, u"stdout"_s, u"ws://127.0.0.106:%1/helper"_s.arg(server.serverPort()) });
        QVERIFY(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 20000));
        std::unique_ptr<QWebSocket> socket(server.nextPendingConnection());
        QTRY_VERIFY_WITH_TIMEOUT(recorded().contains(u"registerSdkLogCallback"_s), 10000);
        if (frameSize > 0)
            socket->setOutgoingFrameSize(quint64(frameSize));
        QSignalSpy closed(socket.get(), &QWebSocket::disconnected);
        socket->sendBinaryMessage(QByteArray(size, '\x08'));
        if (taken) {
            // The marker behind it: a state that reaches the headset.
            ClientToYealink state;
            state.set_deviceid(7);
            state.mutable_set_state()->set_bring(true);
            socket->sendBinaryMessage(serialised(state));
            QTRY_VERIFY_WITH_TIMEOUT(recorded().contains(u"setRing 7 on"_s), 10000);
            QCOMPARE(closed.count(), 0);
            ClientToYealink bye;
            bye.mutable_bye();
            socket->sendBinaryMessage(serialised(bye));
        }
        QVERIFY(closed.count() > 0 || closed.wait(10000));
        QCOMPARE(socket->closeCode(),
            taken ? QWebSocketProtocol::CloseCodeNormal : QWebSocketProtocol::CloseCodeTooMuchData);
        QVERIFY(ended(*helper));
        QCOMPARE(helper->exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper->exitCode(), taken ? 0 : 234);
    }

    // A server that takes the connection and never answers the handshake: the helper gives up
    // after its handshake time-out and ends with 234, as for a failed connection.
    void handshakeThatNeverCompletes()
    {
        QTcpServer server;
        QVERIFY(server.listen(serverAddress));
        QList<QTcpSocket*> held;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* connection = server.nextPendingConnection())
                held << connection;
        });
        QElapsedTimer timer;
        timer.start();
        auto helper
            = startHelper({ u"2"_s, u"stdout"_s, u"ws://127.0.0.106:%1/helper"_s.arg(server.serverPort()) });
        QVERIFY(ended(*helper));
        QVERIFY(!held.isEmpty());
        QVERIFY(timer.elapsed() >= 9000);
        QCOMPARE(helper->exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper->exitCode(), 234);
        QStringList messages;
        for (const QByteArray& line : helper->readAllStandardOutput().split('\n')) {
            if (const auto record = decodeRecord(line))
                messages << QString::fromStdString(record->message());
        }
        QVERIFY2(messages.join(u'\n').contains(u"The WebSocket handshake did not complete within 10000 ms"_s),
            qPrintable(messages.join(u'\n')));
        QVERIFY(recorded().isEmpty());
    }

    // The program with its hidraw SDK over a stand-in Yealink headset, as the client drives it: the
    // headset is reported, a ringing call lights its ring LED and its hook switch answers it, mute,
    // a second call's flash, line busy (reject) and the hook switch again (hang up) reach the client;
    // a headset of another vendor is left alone, a second Yealink headset is reported, and each
    // one's end (its node closes mid-call, its entry goes) is reported detached.
    void hidrawSession()
    {
        using namespace platform::hid;
        const QByteArray descriptor
            = HidrawStandIn::readDescriptor(QStringLiteral(QV_FIXTURES "/hid/yealink-wh6x.rdesc"));
        HidrawStandIn standIn;
        HidrawStandIn::Node* headset
            = standIn.plugIn(u"hidraw3"_s, descriptor, 0x6993, 0xb0a9, u"Yealink WH64 Hybrid"_s);
        QVERIFY(headset->isValid());
        QWebSocketServer server(u"test"_s, QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(serverAddress));
        auto helper
            = startHelper({ u"4"_s, u"stdout"_s, u"ws://127.0.0.106:%1/helper"_s.arg(server.serverPort()) },
                QString(), QString(), standIn.root());
        QVERIFY(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 20000));
        std::unique_ptr<QWebSocket> socket(server.nextPendingConnection());
        QList<YealinkToClient> received;
        connect(socket.get(), &QWebSocket::binaryMessageReceived, this, [&](const QByteArray& bytes) {
            YealinkToClient message;
            QVERIFY(message.ParseFromArray(bytes.constData(), int(bytes.size())));
            received << message;
        });
        const auto next = [&](YealinkToClient::MessageCase payload) -> std::optional<YealinkToClient> {
            if (!QTest::qWaitFor([&] { return !received.isEmpty(); }, 10000))
                return std::nullopt;
            YealinkToClient message = received.takeFirst();
            if (message.message_case() != payload) {
                qWarning() << "unexpected" << message.ShortDebugString().c_str();
                return std::nullopt;
            }
            return message;
        };
        const auto setState = [&](bool ring, bool offHook, bool mute) {
            ClientToYealink state;
            state.set_deviceid(1);
            state.mutable_set_state()->set_bring(ring);
            state.mutable_set_state()->set_boffhook(offHook);
            state.mutable_set_state()->set_bmute(mute);
            socket->sendBinaryMessage(serialised(state));
        };
        const auto ledsAre = [&](const QString& leds) {
            const bool shown = QTest::qWaitFor([&] { return headset->leds() == leds; }, 10000);
            headset->followLeds();
            return shown;
        };

        auto attached = next(YealinkToClient::kDeviceAttached);
        QVERIFY(attached);
        QCOMPARE(attached->deviceid(), 1u);
        QCOMPARE(attached->device_attached().devicename(), "Yealink WH64 Hybrid");

        setState(true, false, false);
        QVERIFY(ledsAre(u"ring"_s));
        headset->press(usages::HookSwitch);
        auto answer = next(YealinkToClient::kOffHookButtonPressed);
        QVERIFY(answer);
        QCOMPARE(answer->off_hook_button_pressed().buttonindata(), true);
        setState(false, true, false);
        QVERIFY(ledsAre(u"offhook"_s));

        headset->press(usages::PhoneMute);
        auto mute = next(YealinkToClient::kMuteButtonPressed);
        QVERIFY(mute);
        QCOMPARE(mute->mute_button_pressed().buttonindata(), true);
        setState(false, true, true);
        QVERIFY(ledsAre(u"offhook mute"_s));

        // A second call rings during the first.
        setState(true, true, true);
        QVERIFY(ledsAre(u"offhook ring mute"_s));
        headset->press(usages::Flash);
        QVERIFY(next(YealinkToClient::kFlashButtonPressed));
        headset->press(usages::LineBusyTone);
        QVERIFY(next(YealinkToClient::kRejectButtonPressed));
        setState(false, true, false);
        QVERIFY(ledsAre(u"offhook"_s));
        headset->press(usages::HookSwitch);
        auto hangUp = next(YealinkToClient::kOffHookButtonPressed);
        QVERIFY(hangUp);
        QCOMPARE(hangUp->off_hook_button_pressed().buttonindata(), false);
        setState(false, false, false);
        QVERIFY(ledsAre(QString()));

        // Another vendor's headset, then a second Yealink: only the second is reported.
        standIn.plugIn(u"hidraw5"_s, descriptor, 0x0b0e, 0x2477, u"Jabra Engage"_s);
        standIn.plugIn(u"hidraw6"_s, descriptor, 0x6993, 0xb0aa, u"Yealink UH34"_s);
        auto second = next(YealinkToClient::kDeviceAttached);
        QVERIFY(second);
        QCOMPARE(second->deviceid(), 2u);
        QCOMPARE(second->device_attached().devicename(), "Yealink UH34");

        // Unplugged mid-call: its node ends.
        setState(false, true, false);
        QVERIFY(ledsAre(u"offhook"_s));
        headset->unplug();
        auto gone = next(YealinkToClient::kDeviceDetached);
        QVERIFY(gone);
        QCOMPARE(gone->deviceid(), 1u);
        standIn.removeEntry(u"hidraw6"_s);
        auto secondGone = next(YealinkToClient::kDeviceDetached);
        QVERIFY(secondGone);
        QCOMPARE(secondGone->deviceid(), 2u);

        QSignalSpy closed(socket.get(), &QWebSocket::disconnected);
        ClientToYealink bye;
        bye.mutable_bye();
        socket->sendBinaryMessage(serialised(bye));
        QVERIFY(closed.wait(10000));
        QVERIFY(ended(*helper));
        QCOMPARE(helper->exitCode(), 0);
        QVERIFY(received.isEmpty());
    }

    // File mode: every line in the file with its pattern, the worker's among them; nothing on
    // standard output.
    void logFile()
    {
        const QString path = m_dir.filePath(u"yealinkAdapter.log"_s);
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale line\n");
        stale.close();
        control("fail-init");
        QWebSocketServer server(u"test"_s, QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(serverAddress));
        auto helper = startHelper({ u"2"_s, path, u"ws://127.0.0.106:%1/t"_s.arg(server.serverPort()) });
        QVERIFY(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 20000));
        std::unique_ptr<QWebSocket> socket(server.nextPendingConnection());
        QVERIFY(ended(*helper));
        QCOMPARE(helper->exitCode(), 1);
        QCOMPARE(helper->readAllStandardOutput(), QByteArray());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(!text.contains(u"stale line"_s));
        QVERIFY(
            text.contains(u"] [info] [QuveraClientYealinkAdapter] Starting quveraClientYealinkAdapter\n"_s));
        QVERIFY(text.contains(u"] [critical] [YealinkWorker] Yealink API failed initialization\n"_s));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kServeVariable))
        return serve(argc, argv);
    QCoreApplication app(argc, argv);
    TestYealinkAdapter test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_yealinkadapter.moc"
