// The Yealink integration in the running client's headset controller: the controller enables it
// when the USB monitor reports a Yealink device, and it starts the real helper program of the
// build (linked beside this program) with the scripted headset SDK, which the test drives through
// the SDK's control file and whose calls it reads from the record file. Calls come from the
// simulator on 127.0.0.107 (pbx107.quvera.test).
#include "../../service/call/CallSession.h"
#include "HeadsetFixture.h"

#include "areas/CallArea.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "service/call/PhonecallService.h"
#include "service/usb/UsbMonitor.h"
#include "support/RecordingHid.h"
#include "ui/headset/HeadsetController.h"
#include "ui/headset/HelperProgramBridge.h"
#include "ui/headset/YealinkHeadset.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"
#include "platform/kuando/HidKuandoNative.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QWebSocket>

#include <csignal>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using headsettest::FakeNativeUsbMonitor;
using pbxsim::CallArea;
using ui::headset::AbstractHeadset;
using ui::headset::HelperProgramBridge;
using ui::headset::YealinkHeadset;
using ClientMessage = qv::proto::message::ClientMessage;
using namespace Qt::StringLiterals;

namespace {

constexpr int hostNumber = 107;
constexpr uint16_t yealinkVendor = 27027;

// The item of that name in the item tree under root (a repeater's rows are not its QObject children).
QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestYealinkHeadset : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    QTemporaryDir m_dir;
    ui::HeadsetController* m_controller = nullptr;
    FakeNativeUsbMonitor* m_native = nullptr;
    ui::ToastController* m_toasts = nullptr;
    CallArea* m_area = nullptr;
    data::call::PhonecallList* m_calls = nullptr;
    YealinkHeadset* m_yealink = nullptr;
    int m_connection = -1;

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
    // The SDK calls recorded after the first `skip` lines that start with the prefix.
    QStringList recordedSetters(qsizetype skip = 0) const
    {
        QStringList setters;
        for (const QString& line : recorded().mid(skip)) {
            if (line.startsWith(u"setRing"_s) || line.startsWith(u"setOffHook"_s) || line.startsWith(u"setMute"_s)
                || line.startsWith(u"setHold"_s) || line.startsWith(u"setCurrentTalkContact"_s)
                || line.startsWith(u"setMediaAudioStatus"_s))
                setters << line;
        }
        return setters;
    }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (const auto& toast : m_toasts->toasts()->getToasts())
            texts << toast->getMessage();
        return texts;
    }

    // The USB monitor reports the vendors; true once the controller's pass has run.
    bool attach(const QSet<uint16_t>& vendors)
    {
        QSignalSpy pass(m_controller, &ui::HeadsetController::configurationPassDone);
        m_native->report(vendors);
        return pass.wait(5000);
    }

    // A Yealink device plugged in: the helper runs and has reported the scripted headset.
    bool enableWithHeadset()
    {
        control("attach 1 Yealink WH62");
        if (!attach({ yealinkVendor }))
            return false;
        return QTest::qWaitFor([this] { return m_yealink->enabled() && m_yealink->deviceNames().size() == 1; }, 20000);
    }

    PhonecallPtr ringIn()
    {
        const quint64 id = m_area->ringIn(m_connection, { calltest::softphone }, u"Bob Baker"_s, u"0301234567"_s);
        PhonecallPtr call;
        [&] { QTRY_VERIFY((call = m_calls->findPhonecall(qint64(id)))); }();
        return call;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The helper inherits the scripted SDK's files from this program's environment.
        qputenv("QV_YEALINK_FAKE_SDK", controlPath().toUtf8());
        qputenv("QV_YEALINK_FAKE_SDK_RECORD", recordPath().toUtf8());
        ui::registerDataModels();
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::PhonecallService, 100)->setSetupTimeout(1500);
        f->add(new ui::QuveraTheme, 100);
        f->add(new ui::UILoader, 20);
        m_toasts = f->add(new ui::ToastController, 21);
        auto native = std::make_unique<FakeNativeUsbMonitor>();
        m_native = native.get();
        auto* usb = f->add(new service::UsbMonitor(std::move(native)), 100);
        usb->setNotifyDelay(20);
        m_controller = f->add(new ui::HeadsetController, 90);
        m_controller->setKuandoNative(
            std::make_unique<kuando::HidKuandoNative>(std::unique_ptr<kuando::HidDeviceAccess>(new RecordingHid)));
        m_controller->setConfigurationDelay(50);
        m_controller->setDetachDelay(100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<CallArea>();
        m_calls = f->account()->calls();
        m_connection = calltest::comeOnline(*f, calltest::session(u"Alice Example"_s, true));
        QVERIFY(m_connection >= 0);
        f->account()->devices()->selectDevice(calltest::softphone);
        usb->setMainWindowOpened(true);
        m_yealink = qobject_cast<YealinkHeadset*>(m_controller->yealink().value<AbstractHeadset*>());
        QVERIFY(m_yealink);
        QCOMPARE(m_yealink->bridge()->programName(),
            QCoreApplication::applicationDirPath() + u"/quveraClientYealinkAdapter"_s);
    }

    void cleanupTestCase() { f.reset(); }

    void init()
    {
        QFile::remove(controlPath());
        QFile::remove(recordPath());
        QFile(controlPath()).open(QIODevice::WriteOnly);
    }

    void cleanup()
    {
        attach({});
        QTRY_COMPARE_WITH_TIMEOUT(m_yealink->helperState(), int(HelperProgramBridge::Stopped), 10000);
        QVERIFY(!m_yealink->enabled());
        m_calls->clear();
        m_area->reset();
    }

    // The helper starts with the plugged-in device and connects on its token's path; the state of
    // a ringing call reaches the headset in order; the hook answers it; mute mutes it; the
    // unplugged device stops the helper with "bye".
    void callOnTheHeadset()
    {
        QVERIFY(enableWithHeadset());
        QCOMPARE(m_yealink->deviceNames(), QStringList { u"Yealink WH62"_s });
        QCOMPARE(m_yealink->helperState(), int(HelperProgramBridge::Started));
        QVERIFY(toastTexts().contains(u"Yealink support enabled"_s));

        const qsizetype before = recorded().size();
        const PhonecallPtr call = ringIn();
        QVERIFY(call);
        QTRY_COMPARE_WITH_TIMEOUT(recordedSetters(before).size(), 6, 10000);
        QCOMPARE(recordedSetters(before),
            (QStringList { u"setRing 1 on"_s, u"setOffHook 1 off"_s, u"setMute 1 off"_s, u"setHold 1 off"_s,
                u"setCurrentTalkContact 1 \"Bob Baker\" \"0301234567\""_s, u"setMediaAudioStatus 1 on"_s }));

        // The headset's hook button answers the ringing call in the client.
        control("button 1 1 0");
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Phonecall::Busy, 10000);
        QCOMPARE(m_area->requests(ClientMessage::kOffhook).size(), 1);
        const qsizetype answered = recorded().size();
        QTRY_VERIFY_WITH_TIMEOUT(recordedSetters(answered).contains(u"setOffHook 1 on"_s), 10000);

        // Its mute button mutes the call.
        QSignalSpy mute(m_calls, &data::call::PhonecallList::doMute);
        control("button 1 2 1");
        QVERIFY(mute.wait(10000));

        // Device unplugged: the helper gets its last message and ends with 0, nothing restarts it.
        QSignalSpy finished(m_yealink->bridge(), &HelperProgramBridge::processFinished);
        const int failures = m_yealink->failureCount();
        QVERIFY(attach({}));
        // The helper may have ended while the configuration pass ran.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.first().at(0).toInt(), 0);
        QCOMPARE(m_yealink->failureCount(), failures + 1);
        QCOMPARE(m_yealink->bridge()->processId(), 0);
        QCOMPARE(recorded().last(), u"uninitialize"_s);
    }

    // Settings > Headsets shows the running integration with its headset, and what went wrong.
    void settingsPage()
    {
        QVERIFY(enableWithHeadset());
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        engine.addImportPath(u"qrc:/"_s);
        engine.rootContext()->setContextProperty(u"account"_s, f->account());
        engine.rootContext()->setContextProperty(u"HeadsetController"_s, m_controller);
        engine.rootContext()->setContextProperty(u"QuveraTheme"_s, f->registry.get<ui::QuveraTheme>().data());
        QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/app/mainContent/settings/HeadsetSettings.qml"_s));
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(page, qPrintable(component.errorString()));
        page->setWidth(600);
        QQuickItem* row = findItem(page.get(), u"headsetVendor_Yealink"_s);
        QVERIFY(row);
        const auto text = [row](const QString& name) {
            QQuickItem* item = findItem(row, name);
            return item ? item->property("text").toString() : u"<none>"_s;
        };
        QCOMPARE(text(u"headsetVendorState"_s), u"Enabled"_s);
        QCOMPARE(text(u"yealinkHelperState"_s), u"Helper program: running"_s);
        QCOMPARE(text(u"yealinkDevice"_s), u"Connected: Yealink WH62"_s);
        QCOMPARE(text(u"yealinkProblem"_s), QString());

        control("detach 1");
        QTRY_COMPARE_WITH_TIMEOUT(text(u"yealinkDevice"_s), u"<none>"_s, 10000);
        // The last headset gone: the integration stops although the USB device is still there.
        QTRY_COMPARE_WITH_TIMEOUT(text(u"headsetVendorState"_s), u"Auto: enabled when a device is attached"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(text(u"yealinkHelperState"_s), u"Helper program: not running"_s, 10000);
    }

    // Only the started helper may connect: a connection on another path is refused and the
    // helper's own stays.
    void otherConnectionsAreRefused()
    {
        QVERIFY(enableWithHeadset());
        const QUrl url(m_yealink->bridge()->serverUrl());
        QVERIFY(url.path().size() > 20);
        for (const QString& path : { u"/"_s, u"/guess"_s }) {
            QUrl other = url;
            other.setPath(path);
            QWebSocket socket;
            QSignalSpy disconnected(&socket, &QWebSocket::disconnected);
            socket.open(other);
            QVERIFY(disconnected.wait(10000));
            QCOMPARE(socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
        }
        QCOMPARE(m_yealink->helperState(), int(HelperProgramBridge::Started));
        QSignalSpy mute(m_calls, &data::call::PhonecallList::doMute);
        control("button 1 2 0");
        QTRY_VERIFY_WITH_TIMEOUT(!mute.isEmpty(), 10000);
    }

    // A crashed helper is started again and reports its headset anew.
    void crashedHelperRestarts()
    {
        QVERIFY(enableWithHeadset());
        const qint64 first = m_yealink->bridge()->processId();
        QVERIFY(first > 0);
        QSignalSpy finished(m_yealink->bridge(), &HelperProgramBridge::processFinished);
        ::kill(pid_t(first), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_yealink->helperState(), int(HelperProgramBridge::Started), 20000);
        QVERIFY(m_yealink->bridge()->processId() != first);
        QVERIFY(m_yealink->enabled());
    }

    // The debug mode switched while the helper runs: it gets its last message and is started again
    // with the other log level.
    void debugModeRestartsTheHelper()
    {
        QVERIFY(enableWithHeadset());
        const auto arguments = [this] {
            QFile file(u"/proc/%1/cmdline"_s.arg(m_yealink->bridge()->processId()));
            return file.open(QIODevice::ReadOnly) ? file.readAll().split('\0') : QList<QByteArray>();
        };
        QCOMPARE(arguments().value(1), QByteArray("2"));
        QCOMPARE(arguments().value(2), QByteArray("stdout"));
        QVERIFY(arguments().value(3).startsWith("ws://127.0.0.1:"));
        const qint64 first = m_yealink->bridge()->processId();
        QSignalSpy finished(m_yealink->bridge(), &HelperProgramBridge::processFinished);
        data::Environment* environment = f->account()->environment();
        environment->setClientSideDebugMode(true);
        const auto restore = qScopeGuard([environment] { environment->setClientSideDebugMode(false); });
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
        QCOMPARE(finished.first().at(0).toInt(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_yealink->helperState(), int(HelperProgramBridge::Started), 20000);
        QVERIFY(m_yealink->bridge()->processId() != first);
        QCOMPARE(arguments().value(1), QByteArray("4"));
    }

    // A helper that stops answering is killed: while it runs, when its pong does not come (and
    // started again); after a stop, when it has not ended by the shutdown wait.
    void unresponsiveHelperIsKilled_data()
    {
        QTest::addColumn<bool>("atShutdown");
        QTest::newRow("no pong") << false;
        QTest::newRow("no end after the stop") << true;
    }

    void unresponsiveHelperIsKilled()
    {
        QFETCH(bool, atShutdown);
        HelperProgramBridge* bridge = m_yealink->bridge();
        bridge->setTimings(300, 300, 100, 150);
        const auto restore = qScopeGuard([bridge] { bridge->setTimings(10000, 5000, 40000, 50000); });
        QVERIFY(enableWithHeadset());
        const qint64 first = bridge->processId();
        QSignalSpy finished(bridge, &HelperProgramBridge::processFinished);
        ::kill(pid_t(first), SIGSTOP);
        if (atShutdown)
            QVERIFY(attach({}));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
        QVERIFY(finished.first().at(0).toInt() != 0);
        if (atShutdown) {
            QTRY_COMPARE_WITH_TIMEOUT(m_yealink->helperState(), int(HelperProgramBridge::Stopped), 10000);
            QCOMPARE(bridge->processId(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_yealink->helperState(), int(HelperProgramBridge::Started), 20000);
            QVERIFY(bridge->processId() != first);
        }
    }

    // A helper without a headset SDK is not restarted: the integration says so.
    void noSdk()
    {
        control("fail-init");
        QSignalSpy finished(m_yealink->bridge(), &HelperProgramBridge::processFinished);
        QVERIFY(attach({ yealinkVendor }));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        QCOMPARE(finished.first().at(0).toInt(), 1);
        // A restart would have begun in the same turn.
        QCOMPARE(m_yealink->bridge()->processId(), 0);
        QCOMPARE(m_yealink->problem(), u"No Yealink headset driver on this computer"_s);
        QVERIFY(!m_yealink->enabled());
        QVERIFY(toastTexts().contains(u"Yealink headsets are not supported on this computer"_s));
    }

    // A helper that cannot be started counts as a failed connection: restarted until four exits
    // lie behind it, then the warning and no further start.
    void failedStartGivesUp()
    {
        HelperProgramBridge* bridge = m_yealink->bridge();
        const QString program = bridge->programName();
        bridge->setProgramName(m_dir.filePath(u"missing-helper"_s), u"ylAdp"_s);
        const auto restore = qScopeGuard([&] { bridge->setProgramName(program, u"ylAdp"_s); });
        QSignalSpy finished(bridge, &HelperProgramBridge::processFinished);
        QVERIFY(attach({ yealinkVendor }));
        QTRY_VERIFY_WITH_TIMEOUT(toastTexts().contains(u"Unable to support Yealink headset"_s), 10000);
        QVERIFY(m_yealink->failureCount() >= 5);
        QCOMPARE(finished.last().at(0).toInt(), HelperProgramBridge::FailedToStartExitCode);
        QCOMPARE(m_yealink->problem(), u"Unable to support Yealink headset"_s);
        QCOMPARE(m_yealink->helperState(), int(HelperProgramBridge::Starting));
        QCOMPARE(bridge->processId(), 0);
        QVERIFY(!m_yealink->enabled());
    }
};

QTEST_MAIN(TestYealinkHeadset)
#include "tst_yealinkheadset.moc"
