// The Yealink integration in the running client's headset controller: the controller enables it
// when the USB monitor reports a Yealink device, and it starts the real helper program of the
// build (linked beside this program) with the scripted headset SDK, which the test drives through
// the SDK's control file and whose calls it reads from the record file. Calls come from the
// simulator on 127.0.0.107 (pbx107.quvera.test) and ring on the softphone, whose engine runs on a
// fake SIP stack; the client's log goes to its log database as in the running client.
#include "../../service/call/CallSession.h"
#include "FakeSipStack.h"
#include "HeadsetFixture.h"
#include "areas/CallArea.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "engine/ZkSoftphone.h"
#include "platform/kuando/HidKuandoNative.h"
#include "platform/yealink/HelperProgramBridge.h"
#include "service/call/PhonecallService.h"
#include "service/headset/HeadsetService.h"
#include "service/headset/YealinkHeadset.h"
#include "service/log/LoggingService.h"
#include "service/usb/UsbMonitor.h"
#include "support/LogCapture.h"
#include "support/RecordingHid.h"
#include "support/Sqlite3.h"
#include "ui/call/SoftphoneController.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/headset/HeadsetController.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"
#include "yealink.pb.h"

#include <QFileInfo>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>

#include <csignal>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using headsettest::FakeNativeUsbMonitor;
using pbxsim::CallArea;
using platform::yealink::HelperProgramBridge;
using service::headset::AbstractHeadset;
using service::headset::YealinkHeadset;
using ClientMessage = qv::proto::message::ClientMessage;
using qv::proto::yealink::ClientToYealink;
using qv::proto::yealink::YealinkToClient;
using namespace Qt::StringLiterals;

namespace {

constexpr int hostNumber = 107;
constexpr uint16_t yealinkVendor = 27027;
const QString unableToast = u"Unable to support Yealink headset"_s;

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

QByteArray serialised(const google::protobuf::Message& message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The control lines that type the number on headset 1's keypad.
QByteArrayList keypad(const QString& number)
{
    QByteArrayList presses;
    for (const QChar digit : number)
        presses << "button 1 " + QByteArray::number(14 + digit.digitValue()) + " 0";
    return presses;
}

// The helper's command line, by its process id.
QList<QByteArray> arguments(qint64 pid)
{
    QFile file(u"/proc/%1/cmdline"_s.arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split('\0') : QList<QByteArray>();
}

// The connection's token in the environment the process was started with; empty without one.
QByteArray tokenOf(qint64 pid)
{
    QFile file(u"/proc/%1/environ"_s.arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& entry : file.readAll().split('\0')) {
        if (entry.startsWith("QV_HELPER_TOKEN="))
            return entry.mid(int(qstrlen("QV_HELPER_TOKEN=")));
    }
    return {};
}

// A connection to the helper's address, with the header a helper sends its token in; an empty
// token sends none.
void openAsHelper(QWebSocket& socket, const QUrl& url, const QByteArray& token)
{
    QNetworkRequest request(url);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    socket.open(request);
}

} // namespace

class TestYealinkHeadset : public QObject
{
    Q_OBJECT

    // The softphone's engine runs on it; it outlives the fixture.
    qv::test::FakeSipStack m_stack;
    std::unique_ptr<ConnectionFixture> f;
    std::unique_ptr<LogCapture> m_log;
    QTemporaryDir m_dir;
    service::HeadsetService* m_service = nullptr;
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
    // The SDK's setter calls for the call state, after the first `skip` recorded lines.
    QStringList recordedSetters(qsizetype skip = 0) const
    {
        QStringList setters;
        for (const QString& line : recorded().mid(skip)) {
            if (line.startsWith(u"setRing"_s) || line.startsWith(u"setOffHook"_s)
                || line.startsWith(u"setMute"_s) || line.startsWith(u"setHold"_s)
                || line.startsWith(u"setCurrentTalkContact"_s) || line.startsWith(u"setMediaAudioStatus"_s))
                setters << line;
        }
        return setters;
    }
    // The last setter calls, as many as expected has.
    QStringList lastSetters(const QStringList& expected) const
    {
        const QStringList setters = recordedSetters();
        return setters.mid(std::max<qsizetype>(0, setters.size() - expected.size()));
    }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (const auto& toast : m_toasts->toasts()->getToasts())
            texts << toast->getMessage();
        return texts;
    }

    // The call control that the client sent to the simulator after the first `from` requests.
    QStringList callRequests(qsizetype from) const
    {
        QStringList names;
        const QList<CallArea::Request> requests = m_area->requests();
        for (qsizetype i = from; i < requests.size(); ++i) {
            const ClientMessage& message = requests.at(i).message;
            switch (message.msg_case()) {
            case ClientMessage::kDial:
                names << u"dial "_s + QString::fromStdString(message.dial().target());
                break;
            case ClientMessage::kHangup:
                names << u"hangup"_s;
                break;
            case ClientMessage::kOffhook:
                names << u"offhook"_s;
                break;
            case ClientMessage::kHold:
                names << u"hold"_s;
                break;
            default:
                break;
            }
        }
        return names;
    }

    // The USB monitor reports the vendors; true once the controller's pass has run.
    bool attach(const QSet<uint16_t>& vendors)
    {
        QSignalSpy pass(m_service, &service::HeadsetService::configurationPassDone);
        m_native->report(vendors);
        return pass.wait(5000);
    }

    // A Yealink device plugged in: the helper runs and has reported the scripted headset.
    bool enableWithHeadset()
    {
        control("attach 1 Yealink WH62");
        if (!attach({ yealinkVendor }))
            return false;
        return QTest::qWaitFor(
            [this] {
                return m_yealink->enabled() && m_yealink->deviceNames() == QStringList { u"Yealink WH62"_s };
            },
            20000);
    }

    PhonecallPtr waitForCall(quint64 id)
    {
        PhonecallPtr call;
        if (!QTest::qWaitFor([&] { return bool(call = m_calls->findPhonecall(qint64(id))); }, 10000))
            qWarning() << "the client does not show the call" << id;
        return call;
    }

    PhonecallPtr ringIn()
    {
        return waitForCall(
            m_area->ringIn(m_connection, { calltest::softphone }, u"Bob Baker"_s, u"0301234567"_s));
    }

    // The calls of a case, on the softphone: "none"; "ringing" (Bob Baker calls); "busy" (Carol
    // Clark connected); "held" (her call on hold); "ringing+busy" (Bob rings, then Carol is
    // connected); "outbound" (dialled from the client, ringing at the far end). Returns once the
    // client shows them.
    bool setUpCalls(const QString& calls)
    {
        const auto inState = [](const PhonecallPtr& call, Phonecall::PhoneStateType state) {
            return call && QTest::qWaitFor([&] { return call->state() == state; }, 10000);
        };
        if (calls.contains(u"ringing"_s) && !inState(ringIn(), Phonecall::Ringing))
            return false;
        if (calls.contains(u"busy"_s) || calls == u"held"_s) {
            const bool held = calls == u"held"_s;
            const quint64 id = m_area->connectIn(
                m_connection, calltest::softphone, u"Carol Clark"_s, u"0307654321"_s, held);
            if (!inState(waitForCall(id), held ? Phonecall::Hold : Phonecall::Busy))
                return false;
        }
        if (calls == u"outbound"_s) {
            f->account()->devices()->selectedDevice()->dial(u"0309876543"_s);
            const auto ringingOut = [this] {
                for (const PhonecallPtr& call : m_calls->allCalls()) {
                    if (call->outbound() && call->state() == Phonecall::Ringing)
                        return true;
                }
                return false;
            };
            if (!QTest::qWaitFor(ringingOut, 10000))
                return false;
        }
        return true;
    }

    // Settings > Headsets with the Yealink row's texts; QV_SCREENSHOT_DIR=<folder> saves it, named
    // by the shot, as the pane of the width shows it.
    struct SettingsPage
    {
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> page;

        QString text(const QString& name) const
        {
            QQuickItem* item = findItem(findItem(page.get(), u"headsetVendor_Yealink"_s), name);
            return item ? item->property("text").toString() : u"<none>"_s;
        }
    };
    std::unique_ptr<SettingsPage> openSettingsPage(int width)
    {
        auto settings = std::make_unique<SettingsPage>();
        settings->engine.addImportPath(u"qrc:/qt/qml"_s);
        settings->engine.addImportPath(u"qrc:/"_s);
        ui::ViewSingletons::publish(&settings->engine, u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(&settings->engine, u"HeadsetController"_s, m_controller);
        ui::ViewSingletons::publish(
            &settings->engine, u"QuveraTheme"_s, f->registry.get<ui::QuveraTheme>().data());
        QQmlComponent component(
            &settings->engine, QUrl(u"qrc:/qt/qml/app/mainContent/settings/HeadsetSettings.qml"_s));
        settings->page.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!settings->page) {
            qWarning() << component.errorString();
            return nullptr;
        }
        settings->page->setWidth(width);
        settings->page->setHeight(settings->page->implicitHeight());
        QCoreApplication::processEvents();
        return settings;
    }
    // Nothing of the Yealink row cut off; the shot saved when asked.
    void lookAt(SettingsPage& settings, int width, const QString& shot)
    {
        QStringList cut;
        const std::function<void(QQuickItem*)> collect = [&cut, &collect](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (child->isVisible() && child->property("truncated").toBool())
                    cut << child->property("text").toString();
                collect(child);
            }
        };
        collect(findItem(settings.page.get(), u"headsetVendor_Yealink"_s));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | "_s)));
        const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (shots.isEmpty())
            return;
        QQuickWindow window;
        window.setColor(Qt::white);
        settings.page->setParentItem(window.contentItem());
        settings.page->setPosition({ 16, 16 });
        window.resize(width + 32, int(settings.page->implicitHeight()) + 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settings.page->setHeight(settings.page->implicitHeight());
        window.resize(width + 32, int(settings.page->implicitHeight()) + 32);
        QVERIFY(window.grabWindow().save(shots + u"/yealink-%1-%2.png"_s.arg(shot).arg(width)));
        settings.page->setParentItem(nullptr);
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
        f->add(new service::log::LoggingService, 1);
        f->add(new service::PhonecallService, 100)->setSetupTimeout(1500);
        f->add(new ui::QuveraTheme, 100);
        f->add(new ui::UILoader, 20);
        m_toasts = f->add(new ui::ToastController, 21);
        f->add(new qv::ZkSoftphone(&m_stack), 95);
        f->add(new ui::SoftphoneController, 100);
        auto native = std::make_unique<FakeNativeUsbMonitor>();
        m_native = native.get();
        auto* usb = f->add(new service::UsbMonitor(std::move(native)), 100);
        usb->setNotifyDelay(20);
        m_service = f->add(new service::HeadsetService, 90);
        m_controller = f->add(new ui::HeadsetController, 90);
        m_service->setKuandoNative(std::make_unique<kuando::HidKuandoNative>(
            std::unique_ptr<kuando::HidDeviceAccess>(new RecordingHid)));
        m_service->setConfigurationDelay(50);
        m_service->setDetachDelay(100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<CallArea>();
        m_calls = f->account()->calls();
        m_connection = calltest::comeOnline(*f, calltest::session(u"Alice Example"_s, true));
        QVERIFY(m_connection >= 0);
        // Behind the logging service's handler: the client's lines still go to its log database.
        m_log = std::make_unique<LogCapture>(true);
        f->account()->devices()->selectDevice(calltest::softphone);
        usb->setMainWindowOpened(true);
        m_yealink = qobject_cast<YealinkHeadset*>(m_controller->yealink());
        QVERIFY(m_yealink);
        QCOMPARE(m_yealink->bridge()->programName(),
            QCoreApplication::applicationDirPath() + u"/quveraClientYealinkAdapter"_s);
    }

    void cleanupTestCase()
    {
        m_log.reset();
        f.reset();
    }

    void init()
    {
        QFile::remove(controlPath());
        QFile::remove(recordPath());
        QFile(controlPath()).open(QIODevice::WriteOnly);
        m_log->clear();
    }

    void cleanup()
    {
        attach({});
        QTRY_COMPARE_WITH_TIMEOUT(m_yealink->helperState(), int(HelperProgramBridge::Stopped), 10000);
        QVERIFY(!m_yealink->enabled());
        f->account()->environment()->setClientSideDebugMode(false);
        f->account()->devices()->selectDevice(calltest::softphone);
        m_calls->clear();
        m_calls->setMuted(false);
        m_area->reset();
    }

    // A helper whose connection breaks off ends with 234 and is started again, until four exits
    // lie behind the integration: then the warning, no further start, and Settings shows the
    // helper failed. (First, while no earlier exit counts.)
    void brokenConnectionsGiveUp()
    {
        HelperProgramBridge* bridge = m_yealink->bridge();
        QVERIFY(enableWithHeadset());
        QSignalSpy finished(bridge, &HelperProgramBridge::processFinished);
        for (;;) {
            const int earlier = m_yealink->failureCount();
            const qint64 pid = bridge->processId();
            QWebSocket* connection = nullptr;
            for (QWebSocket* socket :
                bridge->findChildren<QWebSocket*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (socket->state() == QAbstractSocket::ConnectedState)
                    connection = socket;
            }
            QVERIFY(connection);
            // The client's end of the helper's connection goes away without a close handshake.
            connection->abort();
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
            QCOMPARE(finished.takeFirst().at(0).toInt(), YealinkHeadset::socketErrorExitCode);
            if (earlier >= YealinkHeadset::maxFailureCount)
                break;
            QVERIFY(!toastTexts().contains(unableToast));
            QTRY_COMPARE_WITH_TIMEOUT(m_yealink->helperState(), int(HelperProgramBridge::Started), 20000);
            QVERIFY(bridge->processId() != pid);
        }
        QVERIFY(toastTexts().contains(unableToast));
        QCOMPARE(m_yealink->helperState(), YealinkHeadset::HelperFailed);
        QCOMPARE(bridge->state(), HelperProgramBridge::Starting);
        QCOMPARE(bridge->processId(), 0);
        QVERIFY(!m_yealink->enabled());
        QCOMPARE(m_yealink->problem(), unableToast);

        for (const int width : { 320, 760 }) {
            const auto settings = openSettingsPage(width);
            QVERIFY(settings);
            QCOMPARE(settings->text(u"yealinkHelperState"_s), u"Helper program: failed"_s);
            // No helper drives the headset it reported.
            QCOMPARE(settings->text(u"yealinkDevice"_s), u"<none>"_s);
            QCOMPARE(settings->text(u"yealinkProblem"_s), unableToast);
            lookAt(*settings, width, u"failed"_s);
        }
    }

    // The helper starts with the plugged-in device and connects on its token's path; the state of
    // a ringing call reaches the headset in order; the hook answers it; mute mutes it; the
    // unplugged device stops the helper with "bye".
    void callOnTheHeadset()
    {
        QVERIFY(enableWithHeadset());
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

        // Its mute button mutes the call, which the headset then shows.
        const qsizetype unmuted = recorded().size();
        control("button 1 2 1");
        QTRY_VERIFY_WITH_TIMEOUT(m_calls->muted(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(recordedSetters(unmuted).contains(u"setMute 1 on"_s), 10000);
        control("button 1 2 1");
        QTRY_VERIFY_WITH_TIMEOUT(!m_calls->muted(), 10000);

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

    // What the headset is told for the calls of the account: ring only for an inbound call that
    // rings alone; off hook for a connected or held call, and for a call of the user's that rings
    // at the far end; the hold flag never; the partner of the active call.
    void callStates_data()
    {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("inbound ringing")
            << u"ringing"_s
            << QStringList { u"setRing 1 on"_s, u"setOffHook 1 off"_s, u"setMute 1 off"_s, u"setHold 1 off"_s,
                   u"setCurrentTalkContact 1 \"Bob Baker\" \"0301234567\""_s, u"setMediaAudioStatus 1 on"_s };
        QTest::newRow("outbound ringing")
            << u"outbound"_s
            << QStringList { u"setRing 1 off"_s, u"setOffHook 1 on"_s, u"setMute 1 off"_s, u"setHold 1 off"_s,
                   u"setCurrentTalkContact 1 \"\" \"0309876543\""_s, u"setMediaAudioStatus 1 off"_s };
        QTest::newRow("held") << u"held"_s
                              << QStringList { u"setRing 1 off"_s, u"setOffHook 1 on"_s, u"setMute 1 off"_s,
                                     u"setHold 1 off"_s,
                                     u"setCurrentTalkContact 1 \"Carol Clark\" \"0307654321\""_s,
                                     u"setMediaAudioStatus 1 off"_s };
        QTest::newRow("ringing while another is connected")
            << u"ringing+busy"_s
            << QStringList { u"setRing 1 off"_s, u"setOffHook 1 on"_s, u"setMute 1 off"_s, u"setHold 1 off"_s,
                   u"setCurrentTalkContact 1 \"Bob Baker\" \"0301234567\""_s,
                   u"setMediaAudioStatus 1 off"_s };
        QTest::newRow("ended") << u"ended"_s
                               << QStringList { u"setRing 1 off"_s, u"setOffHook 1 off"_s, u"setMute 1 off"_s,
                                      u"setHold 1 off"_s, u"setMediaAudioStatus 1 off"_s };
    }

    void callStates()
    {
        QFETCH(QString, calls);
        QFETCH(QStringList, expected);
        QVERIFY(enableWithHeadset());
        if (calls == u"ended"_s) {
            const PhonecallPtr call = ringIn();
            QVERIFY(call);
            QTRY_VERIFY_WITH_TIMEOUT(recordedSetters().contains(u"setRing 1 on"_s), 10000);
            m_area->hangupFarEnd(m_connection, quint64(call->id()));
        } else {
            QVERIFY(setUpCalls(calls));
        }
        QTRY_COMPARE_WITH_TIMEOUT(lastSetters(expected), expected, 10000);
    }

    // The headset's buttons and dialled numbers as call actions: what the client asks of the PBX,
    // and the integration's line (in the debug mode) where it asks nothing.
    void buttons_data()
    {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QByteArrayList>("presses");
        QTest::addColumn<bool>("noDevice");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("logged");
        const QByteArrayList dial = keypad(u"0309876543"_s) << "button 1 1 0";
        QTest::newRow("hook answers the ringing call") << u"ringing"_s << QByteArrayList { "button 1 1 0" }
                                                       << false << QStringList { u"offhook"_s } << QString();
        QTest::newRow("hook ends the connected call") << u"busy"_s << QByteArrayList { "button 1 1 0" }
                                                      << false << QStringList { u"hangup"_s } << QString();
        // The headset reports the off-hook state that the client has just set on it.
        QTest::newRow("hook as the headset's echo")
            << u"busy"_s << QByteArrayList { "button 1 1 1" } << false << QStringList()
            << u"button pressed in quveraClient [type:offhook, value:true]"_s;
        // With two calls the press is the user's: the ringing one is answered, the other held.
        QTest::newRow("hook with a second call ringing")
            << u"ringing+busy"_s << QByteArrayList { "button 1 1 1" } << false
            << QStringList { u"hold"_s, u"offhook"_s } << QString();
        QTest::newRow("reject ends the connected call") << u"busy"_s << QByteArrayList { "button 1 9 0" }
                                                        << false << QStringList { u"hangup"_s } << QString();
        QTest::newRow("reject without a call") << u"none"_s << QByteArrayList { "button 1 9 0" } << false
                                               << QStringList() << u"Hangup pressed, but no call is active"_s;
        QTest::newRow("flash holds the connected call") << u"busy"_s << QByteArrayList { "button 1 3 0" }
                                                        << false << QStringList { u"hold"_s } << QString();
        QTest::newRow("flash resumes the held call") << u"held"_s << QByteArrayList { "button 1 3 1" }
                                                     << false << QStringList { u"hold"_s } << QString();
        QTest::newRow("number dialled on the headset")
            << u"none"_s << dial << false << QStringList { u"dial 0309876543"_s } << QString();
        QTest::newRow("number dialled during a call")
            << u"busy"_s << dial << false << QStringList()
            << u"Ignoring dial request, there is already an active call"_s;
        QTest::newRow("number dialled without a calling device")
            << u"none"_s << dial << true << QStringList() << u"No device selected, can't dial"_s;
    }

    void buttons()
    {
        QFETCH(QString, calls);
        QFETCH(QByteArrayList, presses);
        QFETCH(bool, noDevice);
        QFETCH(QStringList, requests);
        QFETCH(QString, logged);
        if (!logged.isEmpty())
            f->account()->environment()->setClientSideDebugMode(true);
        QVERIFY(enableWithHeadset());
        QVERIFY(setUpCalls(calls));
        // The headset shows the calls: the client knows what it set there.
        if (calls != u"none"_s) {
            QTRY_VERIFY_WITH_TIMEOUT(
                recordedSetters().contains(calls == u"ringing"_s ? u"setRing 1 on"_s : u"setOffHook 1 on"_s),
                10000);
        }
        if (noDevice)
            f->account()->devices()->selectDevice(QString());
        const qsizetype before = m_area->requests().size();
        for (const QByteArray& press : presses)
            control(press);
        // A mute press behind them, through the same helper and client: once the mute changed,
        // they have been handled, and what they sent has reached the simulator.
        QSignalSpy muted(m_calls, &data::call::PhonecallList::mutedChanged);
        control("button 1 2 0");
        QVERIFY(muted.wait(10000));
        QVERIFY(f->roundTrip());
        QCOMPARE(callRequests(before).join(u", "_s), requests.join(u", "_s));
        if (!logged.isEmpty())
            QVERIFY2(m_log->contains(u"headset.YealinkHeadset: "_s + logged), qPrintable(logged));
    }

    // Settings > Headsets shows the running integration with its headset, and what went wrong.
    void settingsPage_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280 x 720") << 320;
        QTest::newRow("1920 x 1080") << 760;
    }

    void settingsPage()
    {
        QFETCH(int, width);
        QVERIFY(enableWithHeadset());
        const auto settings = openSettingsPage(width);
        QVERIFY(settings);
        QCOMPARE(settings->text(u"headsetVendorState"_s), u"Enabled"_s);
        QCOMPARE(settings->text(u"yealinkHelperState"_s), u"Helper program: running"_s);
        QCOMPARE(settings->text(u"yealinkDevice"_s), u"Connected: Yealink WH62"_s);
        QCOMPARE(settings->text(u"yealinkProblem"_s), QString());
        lookAt(*settings, width, u"running"_s);

        control("detach 1");
        QTRY_COMPARE_WITH_TIMEOUT(settings->text(u"yealinkDevice"_s), u"<none>"_s, 10000);
        // The last headset gone: the integration stops although the USB device is still there.
        QTRY_COMPARE_WITH_TIMEOUT(
            settings->text(u"headsetVendorState"_s), u"Auto: enabled when a device is attached"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(
            settings->text(u"yealinkHelperState"_s), u"Helper program: not running"_s, 10000);
    }

    // The helper's token is in its environment, which only its user can read, and not on its
    // command line, which every local user can: its three arguments are the log level, the log
    // target and an address whose path is no secret.
    void tokenOffTheCommandLine()
    {
        QVERIFY(enableWithHeadset());
        const qint64 pid = m_yealink->bridge()->processId();
        const QByteArray token = tokenOf(pid);
        // 256 bits of the system's random source, URL-safe.
        QVERIFY2(token.size() >= 43, token.constData());
        const QList<QByteArray> commandLine = arguments(pid);
        QCOMPARE(commandLine.size(), 5); // the program, three arguments and the closing NUL's
        QCOMPARE(commandLine.value(1), QByteArray("2"));
        QCOMPARE(commandLine.value(2), QByteArray("stdout"));
        const QUrl url(QString::fromLatin1(commandLine.value(3)));
        QCOMPARE(url.toString(), m_yealink->bridge()->serverUrl());
        QCOMPARE(url.scheme(), u"ws"_s);
        QCOMPARE(url.host(), u"127.0.0.1"_s);
        QCOMPARE(url.path(), u"/helper"_s);
        QFile cmdline(u"/proc/%1/cmdline"_s.arg(pid));
        QVERIFY(cmdline.open(QIODevice::ReadOnly));
        QVERIFY(!cmdline.readAll().contains(token));
        const QFile::Permissions environment = QFileInfo(u"/proc/%1/environ"_s.arg(pid)).permissions();
        QVERIFY(!(environment & (QFile::ReadGroup | QFile::ReadOther)));
        QVERIFY(!m_log->contains(QString::fromLatin1(token)));
    }

    // Only the started helper may connect: a connection without its token (on the address its
    // command line shows), with another token or on another path is refused, and a second one
    // with the helper's token gets the last message and goes; the helper's own stays.
    void otherConnectionsAreRefused()
    {
        QVERIFY(enableWithHeadset());
        const QUrl url(m_yealink->bridge()->serverUrl());
        const QByteArray token = tokenOf(m_yealink->bridge()->processId());
        QVERIFY(!token.isEmpty());
        const QList<QPair<QString, QByteArray>> others { { url.path(), QByteArray() },
            { url.path(), token + "x" }, { url.path(), token.chopped(1) }, { u"/"_s, token },
            { u"/"_s + QString::fromLatin1(token), QByteArray() } };
        for (const auto& [path, sent] : others) {
            QUrl other = url;
            other.setPath(path);
            QWebSocket socket;
            QSignalSpy disconnected(&socket, &QWebSocket::disconnected);
            openAsHelper(socket, other, sent);
            QVERIFY(disconnected.wait(10000));
            QCOMPARE(socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
        }
        {
            QWebSocket second;
            QList<QByteArray> frames;
            connect(&second, &QWebSocket::binaryMessageReceived, this,
                [&frames](const QByteArray& bytes) { frames << bytes; });
            QSignalSpy disconnected(&second, &QWebSocket::disconnected);
            openAsHelper(second, url, token);
            QVERIFY(disconnected.wait(10000));
            QCOMPARE(frames.size(), 1);
            ClientToYealink bye;
            QVERIFY(bye.ParseFromArray(frames.first().constData(), int(frames.first().size())));
            QVERIFY(bye.has_bye());
            QVERIFY(m_log->contains(u"websocket as there is already an existing connection"_s));
        }
        QCOMPARE(m_yealink->helperState(), int(HelperProgramBridge::Started));
        QSignalSpy mute(m_calls, &data::call::PhonecallList::doMute);
        control("button 1 2 0");
        QTRY_VERIFY_WITH_TIMEOUT(!mute.isEmpty(), 10000);
    }

    // The client's end of the helpers' connection: a frame past the helpers' largest message, or
    // such a message in small frames, ends the connection (the largest one is taken), and a
    // connection whose handshake does not come is dropped after the handshake time-out. The
    // helper here is a stand-in that only waits; the test connects in its place with its token.
    void bridgeLimits_data()
    {
        QTest::addColumn<qint64>("size"); // -1: no handshake at all
        QTest::addColumn<int>("frameSize"); // 0: the message in one frame
        QTest::addColumn<bool>("taken");
        QTest::newRow("the largest message") << qint64(64 * 1024) << 0 << true;
        QTest::newRow("a frame one byte larger") << qint64(64 * 1024 + 1) << 0 << false;
        QTest::newRow("a message one byte larger in small frames") << qint64(64 * 1024 + 1) << 4096 << false;
        QTest::newRow("no handshake") << qint64(-1) << 0 << false;
    }

    void bridgeLimits()
    {
        QFETCH(qint64, size);
        QFETCH(int, frameSize);
        QFETCH(bool, taken);
        const QString program = m_dir.filePath(u"waiting-helper"_s);
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 60\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        HelperProgramBridge bridge(nullptr, 0);
        bridge.setProgramName(program, u"test"_s);
        bridge.setHandshakeTimeout(500);
        bridge.setTimings(10000, 100, 40000, 50000);
        bridge.start();
        // The stand-in's environment, once its program runs.
        QByteArray token;
        QTRY_VERIFY_WITH_TIMEOUT(bridge.processId() != 0
                && arguments(bridge.processId()).value(0).endsWith("sleep")
                && !(token = tokenOf(bridge.processId())).isEmpty(),
            10000);
        const QUrl url(bridge.serverUrl());
        const auto stop = qScopeGuard([&bridge] {
            bridge.stop();
            QTRY_COMPARE_WITH_TIMEOUT(bridge.state(), HelperProgramBridge::Stopped, 10000);
        });
        if (size < 0) {
            QTcpSocket silent;
            QSignalSpy dropped(&silent, &QTcpSocket::disconnected);
            silent.connectToHost(QHostAddress(url.host()), quint16(url.port()));
            QVERIFY(silent.waitForConnected(5000));
            QVERIFY(dropped.wait(5000));
            QCOMPARE(bridge.state(), HelperProgramBridge::Starting);
            return;
        }
        QWebSocket socket;
        QSignalSpy connected(&socket, &QWebSocket::connected);
        QSignalSpy closed(&socket, &QWebSocket::disconnected);
        QSignalSpy received(&bridge, &HelperProgramBridge::binaryMessageReceived);
        openAsHelper(socket, url, token);
        QVERIFY(connected.wait(10000));
        if (frameSize > 0)
            socket.setOutgoingFrameSize(quint64(frameSize));
        socket.sendBinaryMessage(QByteArray(size, 'x'));
        if (taken) {
            QVERIFY(received.wait(10000));
            QCOMPARE(received.first().at(0).toByteArray().size(), size);
            QCOMPARE(closed.count(), 0);
        } else {
            QVERIFY(closed.wait(10000));
            QCOMPARE(socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
            QCOMPARE(received.count(), 0);
        }
    }

    // A call partner's name from the PBX past what a headset shows reaches the headsets cut to 1000
    // characters (far below the helper's limit), and the connection stands.
    void longNameIsCut()
    {
        QVERIFY(enableWithHeadset());
        const QString name = QString(100000, u'N');
        const qsizetype before = recorded().size();
        QVERIFY(waitForCall(m_area->ringIn(m_connection, { calltest::softphone }, name, u"0301234567"_s)));
        const QString expected = u"setCurrentTalkContact 1 \"%1\" \"0301234567\""_s.arg(QString(1000, u'N'));
        QTRY_VERIFY_WITH_TIMEOUT(recordedSetters(before).contains(expected), 10000);
        QCOMPARE(m_yealink->helperState(), int(HelperProgramBridge::Started));
        QSignalSpy mute(m_calls, &data::call::PhonecallList::doMute);
        control("button 1 2 0");
        QTRY_VERIFY_WITH_TIMEOUT(!mute.isEmpty(), 10000);
    }

    // Frames that the helper of this build does not send: a garbled one and one without a member
    // are logged and dropped; a device id past 16 bits counts by its low 16 bits, and the messages
    // to that headset carry the shortened id.
    void unusualFrames()
    {
        QVERIFY(enableWithHeadset());
        m_yealink->onWebSocketBinaryMessageReceived(QByteArray("\xff\xff\xff", 3));
        QVERIFY(m_log->contains(u"headset.YealinkHeadset: could not parse protobuf bytes"_s));
        YealinkToClient empty;
        empty.set_deviceid(1);
        m_yealink->onWebSocketBinaryMessageReceived(serialised(empty));
        QVERIFY(m_log->contains(u"headset.YealinkHeadset: Unknown event payload"_s));
        QCOMPARE(m_yealink->deviceNames(), QStringList { u"Yealink WH62"_s });

        YealinkToClient second;
        second.set_deviceid(65536 + 2);
        second.mutable_device_attached()->set_devicename("Yealink BH72");
        m_yealink->onWebSocketBinaryMessageReceived(serialised(second));
        QCOMPARE(m_yealink->deviceNames(), (QStringList { u"Yealink WH62"_s, u"Yealink BH72"_s }));
        const qsizetype before = recorded().size();
        QVERIFY(ringIn());
        QTRY_COMPARE_WITH_TIMEOUT(recordedSetters(before).size(), 12, 10000);
        QCOMPARE(recordedSetters(before),
            (QStringList { u"setRing 1 on"_s, u"setOffHook 1 off"_s, u"setMute 1 off"_s, u"setHold 1 off"_s,
                u"setRing 2 on"_s, u"setOffHook 2 off"_s, u"setMute 2 off"_s, u"setHold 2 off"_s,
                u"setCurrentTalkContact 1 \"Bob Baker\" \"0301234567\""_s,
                u"setCurrentTalkContact 2 \"Bob Baker\" \"0301234567\""_s, u"setMediaAudioStatus 1 on"_s,
                u"setMediaAudioStatus 2 on"_s }));
        YealinkToClient gone;
        gone.set_deviceid(65536 + 2);
        gone.mutable_device_detached();
        m_yealink->onWebSocketBinaryMessageReceived(serialised(gone));
        QCOMPARE(m_yealink->deviceNames(), QStringList { u"Yealink WH62"_s });
    }

    // In the debug mode: the helper's records reach the client's log database under "ylAdp" with
    // the helper's process id; a line that the helper writes past its logger is filed raw under
    // "adapter.rawLog"; the next keep-alive ping is due in 40 to 50 s; and neither the client's
    // lines of the integration nor the helper's records show a caller's or a dialled number or
    // name.
    void logs()
    {
        f->account()->environment()->setClientSideDebugMode(true);
        QVERIFY(enableWithHeadset());
        HelperProgramBridge* bridge = m_yealink->bridge();
        const qint64 pid = bridge->processId();
        QCOMPARE(arguments(pid).value(1), QByteArray("4"));

        const PhonecallPtr call = ringIn();
        QVERIFY(call);
        QTRY_VERIFY_WITH_TIMEOUT(
            recordedSetters().contains(u"setCurrentTalkContact 1 \"Bob Baker\" \"0301234567\""_s), 10000);
        m_area->hangupFarEnd(m_connection, quint64(call->id()));
        QTRY_VERIFY_WITH_TIMEOUT(!m_calls->activeCall(QString()), 10000);
        for (const QByteArray& press : keypad(u"0309876543"_s))
            control(press);
        control("button 1 1 0");
        QTRY_COMPARE_WITH_TIMEOUT(m_area->requests(ClientMessage::kDial).size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            recordedSetters().contains(u"setCurrentTalkContact 1 \"\" \"0309876543\""_s), 10000);
        control("print not a log record");
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(u"adapter.rawLog: not a log record"_s), 10000);

        const QStringList client
            = m_log->lines({ u"headset.YealinkHeadset"_s, u"util.WebSocketAdapter"_s, u"adapter.rawLog"_s });
        const QString all = client.join(u'\n');
        QVERIFY(all.contains(u"headset.YealinkHeadset: S -> "_s));
        QVERIFY2(all.contains(u"set_current_talk_contact { name: \"B** B****\" number: \"********67\" }"_s),
            qPrintable(all));
        QVERIFY(all.contains(u"headset.YealinkHeadset: R <- "_s));
        QVERIFY(all.contains(u"dial { number: \"********43\" }"_s));
        QVERIFY(
            all.contains(u"headset set [talkContact: [name: \"B** B****\" , number: \"********67\" ]]"_s));
        QVERIFY(all.contains(u"Received dial, starting a call [deviceId: 1 , number: \"********43\" ]"_s));
        const QRegularExpression keepalive(
            u"schedule next websocket ping \\(keepalive\\) in\\s+(\\d+)\\s*ms"_s);
        const QRegularExpressionMatch interval = keepalive.match(all);
        QVERIFY2(interval.hasMatch(), qPrintable(all));
        QVERIFY(interval.captured(1).toInt() >= 40000 && interval.captured(1).toInt() <= 50000);

        // The helper's records, in the client's log database under the helper's short name.
        const QString database = f->dir.filePath(u"log.db"_s);
        const QString query = u"SELECT pid, category, message FROM log WHERE app = 'ylAdp' ORDER BY rowid;"_s;
        QStringList records;
        QTRY_VERIFY_WITH_TIMEOUT(
            (records = testsupport::sqlite3(database, query))
                .contains(u"%1|QuveraClientYealinkAdapter|Starting quveraClientYealinkAdapter"_s.arg(pid)),
            10000);
        QTRY_VERIFY_WITH_TIMEOUT((records = testsupport::sqlite3(database, query))
                                     .join(u'\n')
                                     .contains(u"\"B** B****\" \"********67\""_s),
            10000);
        QVERIFY(records.join(u'\n').contains(u"|YealinkWorker|set headset to ring [deviceID:1, ring:ON]"_s));

        for (const QString& line : client + records) {
            for (const QString& secret : { u"0301234567"_s, u"0309876543"_s, u"Baker"_s, u"Bob"_s })
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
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
        const qint64 first = m_yealink->bridge()->processId();
        QCOMPARE(arguments(first).value(1), QByteArray("2"));
        QCOMPARE(arguments(first).value(2), QByteArray("stdout"));
        QVERIFY(arguments(first).value(3).startsWith("ws://127.0.0.1:"));
        QSignalSpy finished(m_yealink->bridge(), &HelperProgramBridge::processFinished);
        f->account()->environment()->setClientSideDebugMode(true);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
        QCOMPARE(finished.first().at(0).toInt(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_yealink->helperState(), int(HelperProgramBridge::Started), 20000);
        QVERIFY(m_yealink->bridge()->processId() != first);
        QCOMPARE(arguments(m_yealink->bridge()->processId()).value(1), QByteArray("4"));
    }

    // The debug mode switched while the helper is starting: it is applied once the helper has
    // connected, which then gets its last message and is started again with the other log level.
    void debugModeWhileStarting()
    {
        HelperProgramBridge* bridge = m_yealink->bridge();
        data::Environment* environment = f->account()->environment();
        QByteArray firstLevel;
        qint64 firstPid = 0;
        int connectedAtSwitch = -1;
        QSignalSpy connected(bridge, &HelperProgramBridge::connected);
        QSignalSpy finished(bridge, &HelperProgramBridge::processFinished);
        const QMetaObject::Connection switching
            = connect(bridge, &HelperProgramBridge::adapterStateChanged, this, [&] {
                  if (firstPid != 0 || bridge->state() != HelperProgramBridge::Starting
                      || bridge->processId() == 0)
                      return;
                  firstPid = bridge->processId();
                  connectedAtSwitch = int(connected.size());
                  environment->setClientSideDebugMode(true);
              });
        // The first helper's command line, read once it has connected: until its exec, /proc shows
        // the command line of the process it was forked from.
        const QMetaObject::Connection reading = connect(bridge, &HelperProgramBridge::connected, this, [&] {
            if (firstLevel.isEmpty() && firstPid != 0 && bridge->processId() == firstPid)
                firstLevel = arguments(firstPid).value(1);
        });
        // The connections counted when the first helper has ended: the second one may connect
        // before the test looks again.
        int connectedAtEnd = -1;
        const QMetaObject::Connection ending
            = connect(bridge, &HelperProgramBridge::processFinished, this, [&] {
                  if (connectedAtEnd < 0)
                      connectedAtEnd = int(connected.size());
              });
        control("attach 1 Yealink WH62");
        QVERIFY(attach({ yealinkVendor }));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        disconnect(switching);
        disconnect(reading);
        disconnect(ending);
        QCOMPARE(firstLevel, QByteArray("2"));
        QCOMPARE(connectedAtSwitch, 0);
        // It connected before it was told to end.
        QCOMPARE(connectedAtEnd, 1);
        QCOMPARE(finished.first().at(0).toInt(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_yealink->helperState(), int(HelperProgramBridge::Started), 20000);
        QCOMPARE(arguments(bridge->processId()).value(1), QByteArray("4"));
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

    // A helper that finds no headset SDK (none on this computer, or one that does not initialise)
    // is not started again: the integration says so.
    void noSdk_data()
    {
        QTest::addColumn<bool>("standIn");
        QTest::newRow("no SDK on this computer") << false;
        QTest::newRow("the SDK does not initialise") << true;
    }

    void noSdk()
    {
        QFETCH(bool, standIn);
        // Without a headset SDK: the module that the helper loads in place of its own is missing.
        const QByteArray module = qgetenv("QV_YEALINK_SDK_MODULE");
        if (standIn)
            control("fail-init");
        else
            qputenv("QV_YEALINK_SDK_MODULE", "/nonexistent/libquvera-yealink-none.so");
        const auto restore = qScopeGuard([module] { qputenv("QV_YEALINK_SDK_MODULE", module); });
        QSignalSpy finished(m_yealink->bridge(), &HelperProgramBridge::processFinished);
        QVERIFY(attach({ yealinkVendor }));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        QCOMPARE(finished.first().at(0).toInt(), 1);
        // A restart would have begun in the same turn.
        QCOMPARE(m_yealink->bridge()->processId(), 0);
        QCOMPARE(m_yealink->problem(), u"No Yealink headset driver on this computer"_s);
        QCOMPARE(m_yealink->helperState(), YealinkHeadset::HelperFailed);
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
        QTRY_VERIFY_WITH_TIMEOUT(toastTexts().contains(unableToast), 10000);
        QVERIFY(m_yealink->failureCount() >= 5);
        QCOMPARE(finished.last().at(0).toInt(), HelperProgramBridge::FailedToStartExitCode);
        QCOMPARE(m_yealink->problem(), unableToast);
        QCOMPARE(m_yealink->helperState(), YealinkHeadset::HelperFailed);
        QCOMPARE(bridge->processId(), 0);
        QVERIFY(!m_yealink->enabled());
    }
};

QTEST_MAIN(TestYealinkHeadset)
#include "tst_yealinkheadset.moc"
