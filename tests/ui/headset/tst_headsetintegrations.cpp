// The Poly / Plantronics, EPOS / Sennheiser and Jabra integrations as the headset controller makes
// and drives them, against stand-ins of the vendors' applications on the loopback (a scripted hub,
// HTTP, on 127.0.0.145 and a scripted EPOS application, WebSocket, on 127.0.0.146) and of the
// Jabra library (tests/support/jabra, which the controller finds at run time through
// QV_JABRA_LIBRARY). Calls come from the simulator on 127.0.0.144 through the client's call list;
// the USB monitor service runs over a scripted system monitor.
#include "../../service/call/CallSession.h"
#include "FakeEposApplication.h"
#include "HeadsetFixture.h"
#include "areas/CallArea.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "platform/epos/SennheiserConnection.h"
#include "platform/epos/SennheiserDispatcher.h"
#include "platform/epos/SennheiserMessages.h"
#include "service/call/PhonecallService.h"
#include "service/headset/HeadsetService.h"
#include "service/headset/HidrawHeadsetDriver.h"
#include "service/headset/JabraHeadset.h"
#include "service/headset/PolyHeadset.h"
#include "service/headset/SennheiserHeadset.h"
#include "service/headset/SupportedHeadsets.h"
#include "service/usb/UsbMonitor.h"
#include "support/HidrawStandIn.h"
#include "support/ScriptedHttpServer.h"
#include "support/jabra/JabraStandIn.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/headset/HeadsetController.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpSocket>

#include <functional>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using headsettest::FakeNativeUsbMonitor;
using pbxsim::CallArea;
using platform::epos::SennheiserConnection;
using platform::epos::SennheiserDispatcher;
using service::headset::AbstractHeadset;
using service::headset::JabraHeadset;
using service::headset::PolyHeadset;
using service::headset::SennheiserHeadset;
using ClientMessage = qv::proto::message::ClientMessage;
using namespace Qt::StringLiterals;
using Vendors = QSet<uint16_t>;

namespace {

constexpr int hostNumber = 144;
const QHostAddress hubAddress(u"127.0.0.145"_s);
const QHostAddress eposAddress(u"127.0.0.146"_s);
constexpr uint16_t polyVendor = 1151;
constexpr uint16_t eposVendor = 5013;
constexpr uint16_t jabraVendor = 2830;
const QString eventsPath = u"/Spokes/DeviceServices/Events"_s;

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A hub events reply carrying these events ("Type/Name").
QByteArray eventsReply(const QStringList& events)
{
    QJsonArray result;
    for (const QString& event : events) {
        result.append(QJsonObject { { u"Event_Log_Type_Name"_s, event.section(u'/', 0, 0) },
            { u"Event_Name"_s, event.section(u'/', 1) } });
    }
    return QJsonDocument(QJsonObject { { u"Result"_s, result } }).toJson(QJsonDocument::Compact);
}

// A port on the address that nothing listens on.
quint16 closedPort(const QHostAddress& address)
{
    QTcpServer server;
    server.listen(address);
    return server.serverPort();
}

// The item of that name in the item tree under root.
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

class TestHeadsetIntegrations : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::HeadsetService* m_service = nullptr;
    ui::HeadsetController* m_controller = nullptr;
    service::UsbMonitor* m_usb = nullptr;
    FakeNativeUsbMonitor* m_native = nullptr;
    ui::ToastController* m_toasts = nullptr;
    service::SettingsStore* m_settings = nullptr;
    CallArea* m_area = nullptr;
    data::call::PhonecallList* m_calls = nullptr;
    int m_connection = -1;
    ScriptedHttpServer m_hub;
    quint16 m_hubPort = 0;
    FakeEposApplication m_epos;
    quint16 m_eposPort = 0;
    PolyHeadset* m_poly = nullptr;
    SennheiserHeadset* m_sennheiser = nullptr;
    JabraHeadset* m_jabra = nullptr;
    JabraStandIn m_jabraLibrary;
    // Headsets over hidraw, beside the vendors' applications.
    HidrawStandIn m_hidraw;

    static PolyHeadset::Timings polyTimings()
    {
        PolyHeadset::Timings timings;
        timings.idlePolling = 200;
        timings.callPolling = 20;
        timings.retry = 50;
        timings.attachTimeout = 400;
        timings.notStarted = 300;
        timings.sync = 20;
        timings.followUp = 10;
        timings.request = 1000;
        timings.applicationProbe = 50;
        return timings;
    }

    static SennheiserHeadset::Timings eposTimings()
    {
        SennheiserHeadset::Timings timings;
        timings.sync = 20;
        timings.notInstalled = 20;
        timings.notStarted = 300;
        timings.listenPeriod = 50;
        timings.accepted = 100;
        timings.holdResume = 30;
        timings.applicationProbe = 50;
        return timings;
    }

    // The USB devices change; true once the configuration pass that follows has run.
    bool attach(const Vendors& vendors)
    {
        QSignalSpy pass(m_service, &service::HeadsetService::configurationPassDone);
        m_native->report(vendors);
        return pass.wait(5000);
    }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (const auto& toast : m_toasts->toasts()->getToasts())
            texts << toast->getMessage();
        return texts;
    }

    PhonecallPtr ringIn(const QStringList& devices)
    {
        const quint64 id = m_area->ringIn(m_connection, devices, u"Bob Baker"_s, u"0301234567"_s);
        PhonecallPtr call;
        [&] { QTRY_VERIFY((call = m_calls->findPhonecall(qint64(id)))); }();
        return call;
    }

    // The hub's requests since the last look, without the events polls; the record is cleared.
    QStringList hubRequests()
    {
        QStringList requests;
        for (const QString& target : std::as_const(m_hub.targets)) {
            if (!target.startsWith(eventsPath))
                requests << target.mid(int(strlen("/Spokes/")));
        }
        m_hub.targets.clear();
        return requests;
    }

    int polls() const
    {
        return int(std::count_if(m_hub.targets.cbegin(), m_hub.targets.cend(),
            [](const QString& target) { return target.startsWith(eventsPath); }));
    }

    // Waits until the hub has got that many more polls: every reply before the last is handled.
    bool waitPolls(int more)
    {
        const int until = polls() + more;
        return QTest::qWaitFor([&] { return polls() >= until; }, 5000);
    }

    // Waits for the hub requests that the next steps bring; they are taken from the record.
    QString nextHubRequests(int count)
    {
        QStringList taken;
        (void)QTest::qWaitFor(
            [&] {
                taken << hubRequests();
                return taken.size() >= count;
            },
            5000);
        return taken.join(u", "_s);
    }

    // Waits for the calls that the Jabra library gets in the next steps; they are taken.
    QStringList nextJabraCalls(int count)
    {
        QStringList taken;
        (void)QTest::qWaitFor(
            [&] {
                taken << m_jabraLibrary.takeCalls();
                return taken.size() >= count;
            },
            5000);
        return taken;
    }

    QString nextEposEvents(int count)
    {
        (void)QTest::qWaitFor([&] { return m_epos.requests.size() >= count; }, 5000);
        return m_epos.takeEvents().join(u", "_s);
    }

    bool enablePoly()
    {
        if (!attach({ polyVendor }))
            return false;
        if (!QTest::qWaitFor([&] { return m_poly->enabled(); }, 5000))
            return false;
        m_hub.targets.clear();
        return true;
    }

    bool enableEpos()
    {
        m_epos.requests.clear();
        if (!attach({ eposVendor }))
            return false;
        if (!QTest::qWaitFor([&] { return m_sennheiser->enabled() && m_epos.requests.size() >= 2; }, 5000))
            return false;
        m_epos.requests.clear();
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<Vendors>();
        ui::registerDataModels();
        QVERIFY(m_hub.listen(hubAddress));
        m_hubPort = m_hub.serverPort();
        QVERIFY(m_epos.listen(eposAddress));
        m_eposPort = m_epos.port();

        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::PhonecallService, 100)->setSetupTimeout(1500);
        f->add(new ui::QuveraTheme, 100);
        f->add(new ui::UILoader, 20);
        m_toasts = f->add(new ui::ToastController, 21);
        auto native = std::make_unique<FakeNativeUsbMonitor>();
        m_native = native.get();
        m_usb = f->add(new service::UsbMonitor(std::move(native)), 100);
        m_usb->setNotifyDelay(20);
        m_service = f->add(new service::HeadsetService, 90);
        m_controller = f->add(new ui::HeadsetController, 90);
        m_service->setConfigurationDelay(50);
        m_service->setDetachDelay(100);
        m_service->setPolyHubUrl(QUrl(u"http://127.0.0.145:%1/Spokes/"_s.arg(m_hubPort)));
        m_service->setEposAddress(eposAddress.toString(), m_eposPort);
        m_service->setHidrawRoot(m_hidraw.root());
        qApp->setProperty("CLIENTINFO_OS", u"Linux 12"_s);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<CallArea>();
        m_calls = f->account()->calls();
        m_settings = f->registry.get<service::SettingsStore>().data();
        m_connection = calltest::comeOnline(*f, calltest::session(u"Alice Example"_s, true));
        QVERIFY(m_connection >= 0);
        f->account()->devices()->selectDevice(calltest::softphone);
        m_usb->setMainWindowOpened(true);

        // Made by the controller: the Busylight, EPOS / Sennheiser, Poly, Yealink, and last Jabra,
        // whose library (the stand-in) was found.
        const auto list = m_controller->supportedHeadsets()->headsets();
        QStringList names;
        for (const auto& headset : list)
            names << headset->vendorName();
        QCOMPARE(names,
            (QStringList { u"Kuando Busylight"_s, u"EPOS / Sennheiser"_s, u"Poly / Plantronics"_s,
                u"Yealink"_s, u"Jabra"_s }));
        m_sennheiser = qobject_cast<SennheiserHeadset*>(list.at(1).data());
        m_poly = qobject_cast<PolyHeadset*>(list.at(2).data());
        m_jabra = m_service->jabra();
        QVERIFY(m_sennheiser && m_poly && m_jabra);
        QCOMPARE(m_jabra, qobject_cast<JabraHeadset*>(list.at(4).data()));
        m_poly->setTimings(polyTimings());
        m_sennheiser->setTimings(eposTimings());
        QVERIFY(m_jabraLibrary.isLoaded());

        m_hub.bodies.insert(u"/Spokes/DeviceServices/Attach"_s, R"({"Result":"5A1D"})");
        m_hub.bodies.insert(
            u"/Spokes/SessionManager/Register"_s, R"({"Result":true,"Description":"Register Plugin"})");
        m_hub.bodies.insert(u"/Spokes/SessionManager/UnRegister"_s, R"({"Result":true})");
        m_hub.bodies.insert(eventsPath, R"({"Result":[]})");
        for (const char* route :
            { "DeviceServices/AudioState", "CallServices/IncomingCall", "CallServices/HoldCall",
                "CallServices/ResumeCall", "CallServices/TerminateCall", "CallServices/MuteCall" })
            m_hub.bodies.insert(u"/Spokes/"_s + QLatin1String(route), R"({"Result":true})");
        m_hub.bodies.insert(
            u"/Spokes/CallServices/OutgoingCall"_s, R"({"Result":true,"Description":"Outgoing Call"})");
        m_hub.bodies.insert(
            u"/Spokes/CallServices/AnswerCall"_s, R"({"Result":true,"Description":"Answered Call"})");
    }

    void cleanupTestCase() { f.reset(); }

    void cleanup()
    {
        m_native->report({});
        QTRY_VERIFY(!m_usb->deviceRefreshInProgress());
        QTRY_VERIFY(!m_service->isConfigurationPending());
        QTRY_VERIFY(!m_poly->enabled());
        QTRY_VERIFY(!m_sennheiser->enabled());
        m_jabra->doDisable();
        QTRY_COMPARE(m_epos.clients(), 0);
        m_calls->clear();
        m_area->reset();
        m_calls->setMuted(false);
        m_hub.targets.clear();
        m_hub.queued.clear();
        m_epos.requests.clear();
        m_epos.unanswered.clear();
        m_epos.returnCodes.clear();
        for (AbstractHeadset* headset : { static_cast<AbstractHeadset*>(m_poly),
                 static_cast<AbstractHeadset*>(m_sennheiser), static_cast<AbstractHeadset*>(m_jabra) })
            headset->setEnabledState(AbstractHeadset::Auto);
        m_settings->deleteAny(u"headset~"_s);
        m_toasts->removeByTag(u"HeadsetEnablingFailed"_s);
    }

    // --- Poly / Plantronics ---

    // Attached: attach, register, enabled, polled with the session id; detached: unregistered.
    void polyEnableAndDisable()
    {
        QSignalSpy enabled(m_poly, &AbstractHeadset::supportEnabled);
        QVERIFY(attach({ polyVendor }));
        QTRY_VERIFY(m_poly->enabled());
        QVERIFY(m_poly->hasAttachedDevice());
        QVERIFY(m_poly->applicationAnswers());
        QCOMPARE(enabled.size(), 1);
        QTRY_VERIFY(polls() >= 2);
        QVERIFY(m_hub.targets.contains(u"/Spokes/DeviceServices/Events?sess=5A1D"_s));
        QCOMPARE(hubRequests(),
            (QStringList {
                u"DeviceServices/Attach?uid=1"_s, u"SessionManager/Register?name=quvera%20Client"_s }));
        QTRY_VERIFY(toastTexts().contains(u"Poly / Plantronics support enabled"_s));

        QVERIFY(attach({}));
        QTRY_VERIFY(!m_poly->enabled());
        QVERIFY(!m_poly->hasAttachedDevice());
        QCOMPARE(nextHubRequests(1), u"SessionManager/UnRegister?name=quvera%20Client"_s);
    }

    // A headset of the vendor also over hidraw: where the vendor's application answers, the
    // integration takes its path, not the hidraw one.
    void applicationBeforeHidraw_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::newRow("Poly") << u"Poly / Plantronics"_s;
        QTest::newRow("EPOS") << u"EPOS / Sennheiser"_s;
    }
    void applicationBeforeHidraw()
    {
        QFETCH(QString, vendor);
        const bool poly = vendor == u"Poly / Plantronics"_s;
        HidrawStandIn::Node* node = m_hidraw.plugIn(u"hidraw%1"_s.arg(poly ? 0 : 1),
            HidrawStandIn::readDescriptor(QStringLiteral(QV_FIXTURES "/hid/")
                + (poly ? u"poly-blackwire-3220.rdesc"_s : u"epos-sc.rdesc"_s)),
            poly ? polyVendor : eposVendor, poly ? 0xc056 : 0x0080, vendor + u" headset"_s);
        const auto unplug = qScopeGuard([&] {
            node->unplug();
            m_hidraw.removeEntry(node->name());
        });
        if (poly) {
            QTRY_VERIFY(m_poly->hidrawHeadsetPresent());
            QVERIFY(enablePoly());
            QVERIFY(m_poly->applicationAnswers());
            QVERIFY(!m_poly->isOverHidraw());
            QVERIFY(!m_poly->hidrawDriver()->hasDevice());
            QTRY_VERIFY(polls() >= 1);
        } else {
            QTRY_VERIFY(m_sennheiser->hidrawHeadsetPresent());
            QVERIFY(enableEpos());
            QVERIFY(!m_sennheiser->isOverHidraw());
            QVERIFY(!m_sennheiser->hidrawDriver()->hasDevice());
        }
        // The node was never opened: no LED written.
        QCOMPARE(node->outputs(), QStringList());
    }

    // A softphone call from the simulator as the hub hears of it, and the headset's talk and hold
    // buttons acting on it; the events of the first reply at the fast rate are not acted on.
    void polyFollowsTheCall()
    {
        QVERIFY(enablePoly());
        // An event from before the call is not acted on.
        m_hub.queued[eventsPath] = { eventsReply({ u"HeadsetButtonPressed/Talk"_s }) };
        const PhonecallPtr call = ringIn({ calltest::softphone });
        QVERIFY(call);
        QCOMPARE(nextHubRequests(2),
            u"DeviceServices/AudioState?state=MonoOn, CallServices/IncomingCall?name=quvera%20Client&callID=%7BId:1%7D&contact=%7BName:-%7D&tones=Unknown&route=ToHeadset"_s);
        QCOMPARE(m_poly->pollingInterval(), polyTimings().callPolling);
        QVERIFY(waitPolls(2));
        QCOMPARE(call->state(), Phonecall::Ringing);

        // Talk answers.
        m_hub.queued[eventsPath] = { eventsReply({ u"HeadsetButtonPressed/Talk"_s }) };
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(m_area->requests(ClientMessage::kOffhook).size(), 1);
        QCOMPARE(nextHubRequests(1), u"CallServices/AnswerCall?name=quvera%20Client&callID=%7BId:1%7D"_s);

        // Held from the headset: ended, dialled and held for the hub, in this order.
        m_hub.queued[eventsPath] = { eventsReply({ u"HeadsetButtonPressed/VolumeUpHeld"_s }) };
        QTRY_COMPARE(call->state(), Phonecall::Hold);
        QCOMPARE(nextHubRequests(3),
            u"CallServices/TerminateCall?name=quvera%20Client&callID=%7BId:1%7D, "
            "CallServices/"
            "OutgoingCall?name=quvera%20Client&callID=%7BId:1%7D&contact=%7BName:-%7D&route=ToHeadset, "
            "CallServices/HoldCall?name=quvera%20Client&callID=%7BId:1%7D"_s);
        QCOMPARE(m_poly->hubCallState(), 2);
        Q_EMIT call->doUnhold();
        QCOMPARE(nextHubRequests(1), u"CallServices/ResumeCall?name=quvera%20Client&callID=%7BId:1%7D"_s);

        // The far end hangs up: ended for the hub, the link down, slow polling again.
        m_area->hangupFarEnd(m_connection, quint64(call->id()));
        QCOMPARE(nextHubRequests(2),
            u"DeviceServices/AudioState?state=MonoOff, CallServices/TerminateCall?name=quvera%20Client&callID=%7BId:1%7D"_s);
        QCOMPARE(m_poly->hubCallState(), 3);
        QCOMPARE(m_poly->pollingInterval(), polyTimings().idlePolling);
    }

    // The headset's state events while the user has a call.
    void polyStateEvents_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("mutes");
        QTest::addColumn<QString>("requests");
        QTest::newRow("mute reported twice: one press") << QStringList { u"HeadsetStateChange/MuteOn"_s,
            u"HeadsetStateChange/MuteOn"_s } << 1 << QString();
        QTest::newRow("mute on and off: two presses") << QStringList { u"HeadsetStateChange/MuteOn"_s,
            u"HeadsetStateChange/MuteOff"_s } << 2 << QString();
        QTest::newRow("unmute while not muted: nothing")
            << QStringList { u"HeadsetStateChange/MuteOff"_s } << 0 << QString();
        QTest::newRow("link down more often than up: up once") << QStringList {
            u"HeadsetStateChange/MonoOff"_s, u"HeadsetStateChange/MonoOff"_s, u"HeadsetStateChange/MonoOn"_s
        } << 0 << u"DeviceServices/AudioState?state=MonoOn"_s;
        QTest::newRow("link as often up as down") << QStringList { u"HeadsetStateChange/MonoOff"_s,
            u"HeadsetStateChange/MonoOn"_s } << 0 << QString();
        QTest::newRow("other events")
            << QStringList { u"HeadsetButtonPressed/Flash"_s, u"Other/MuteOn"_s } << 0 << QString();
    }

    void polyStateEvents()
    {
        QFETCH(QStringList, events);
        QFETCH(int, mutes);
        QFETCH(QString, requests);
        QVERIFY(enablePoly());
        // The hub's mute state is kept from case to case: it starts unmuted here.
        m_calls->setMuted(true);
        m_calls->setMuted(false);
        const PhonecallPtr call = ringIn({ calltest::desk });
        QVERIFY(call);
        QStringList seen;
        QTRY_VERIFY((seen << hubRequests()).contains(u"DeviceServices/AudioState?state=MonoOn"_s));
        QVERIFY(waitPolls(2));
        hubRequests();
        QSignalSpy mute(m_poly, &AbstractHeadset::muteButtonPressed);
        m_hub.queued[eventsPath] = { eventsReply(events) };
        QVERIFY(waitPolls(2)); // the marker: the reply was handled
        QCOMPARE(mute.size(), mutes);
        QCOMPARE(hubRequests().filter(u"AudioState"_s).join(u", "_s), requests);
    }

    // No call: the headset's buttons are not acted on.
    void polyButtonsWithoutCall()
    {
        QVERIFY(enablePoly());
        QSignalSpy hook(m_poly, &AbstractHeadset::hookButtonPressed);
        m_hub.queued[eventsPath] = { eventsReply({ u"HeadsetButtonPressed/Talk"_s }) };
        QVERIFY(waitPolls(2));
        QCOMPARE(hook.size(), 0);
    }

    // The hub quits while registered: disabled, told, looked for again; back, registered again.
    // An "Invalid session id" reply starts a new session at once.
    void polyHubGoneAndBack()
    {
        QVERIFY(enablePoly());
        QSignalSpy failed(m_poly, &AbstractHeadset::enablingFailed);
        m_hub.close();
        QTRY_VERIFY(!m_poly->enabled());
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), u"Plantronics Hub isn't started"_s);
        QVERIFY(!m_poly->applicationAnswers());
        QVERIFY(m_hub.listen(hubAddress, m_hubPort));
        QTRY_VERIFY_WITH_TIMEOUT(m_poly->enabled(), 5000);
        QVERIFY(m_poly->applicationAnswers());

        m_hub.targets.clear();
        m_hub.queued[eventsPath] = { R"({"isError":true,"Err":{"Description":"Invalid session id"}})" };
        QStringList seen;
        QTRY_VERIFY((seen << hubRequests()).contains(u"DeviceServices/Attach?uid=1"_s));
        QTRY_VERIFY(m_poly->enabled());
    }

    // A hub that accepts the connection and never answers: every request ends with its time-out,
    // and the attach is tried again.
    void polyHungHub()
    {
        m_hub.bodies.remove(u"/Spokes/DeviceServices/Attach"_s);
        const auto restore = qScopeGuard(
            [this] { m_hub.bodies.insert(u"/Spokes/DeviceServices/Attach"_s, R"({"Result":"5A1D"})"); });
        QVERIFY(attach({ polyVendor }));
        int attaches = 0;
        QTRY_VERIFY_WITH_TIMEOUT((attaches += int(hubRequests().filter(u"Attach"_s).size())) >= 2, 5000);
        QVERIFY(!m_poly->enabled());
    }

    // Enabled by the user while no hub ever answered: the hub is named, and no download page,
    // since the hub has no version for this system.
    void polyWithoutHub()
    {
        PolyHeadset headset(m_service, {}, {}, m_calls);
        headset.setTimings(polyTimings());
        headset.setHubUrl(QUrl(u"http://127.0.0.145:%1/Spokes/"_s.arg(closedPort(hubAddress))));
        QVERIFY(!headset.isOffered());
        QSignalSpy failed(&headset, &AbstractHeadset::enablingFailed);
        headset.doEnable();
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), u"Plantronics Hub isn't started"_s);
        QVERIFY(!failed.first().at(1).toString().contains(u"href"_s));
        QVERIFY(!headset.applicationAnswers());
        QVERIFY(!headset.enabled());
    }

    // A Poly device with no hub answering is not offered: no enabling, no toast; once the hub
    // answers, the integration is enabled by itself.
    void polyOfferedOnceTheHubAnswers()
    {
        // No hub: its port stays taken without a listener, so that no program of another test
        // that listens meanwhile gets it.
        m_hub.close();
        QTcpSocket reserved;
        QVERIFY(reserved.bind(hubAddress, m_hubPort, QAbstractSocket::ReuseAddressHint));
        auto relisten = qScopeGuard([this, &reserved] {
            reserved.close();
            QVERIFY(m_hub.listen(hubAddress, m_hubPort));
        });
        QSignalSpy looked(m_poly->applicationProbe(), &platform::headset::ApplicationProbe::looked);
        // What the controller raises its toasts on.
        QSignalSpy progress(m_poly, &AbstractHeadset::enablingInProgress);
        QSignalSpy failed(m_poly, &AbstractHeadset::enablingFailed);
        QSignalSpy disabled(m_poly, &AbstractHeadset::supportDisabled);
        QVERIFY(attach({ polyVendor }));
        QTRY_VERIFY(!looked.isEmpty());
        QCOMPARE(looked.last().first().toBool(), false);
        QVERIFY(!m_poly->isOffered());
        QTRY_VERIFY(!m_service->isConfigurationPending());
        QCOMPARE(progress.size(), 0);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(disabled.size(), 0);
        QVERIFY(m_hub.targets.isEmpty());

        relisten.dismiss();
        reserved.close();
        QVERIFY(m_hub.listen(hubAddress, m_hubPort));
        QTRY_VERIFY_WITH_TIMEOUT(m_poly->enabled(), 5000);
        QVERIFY(m_poly->isOffered());
        QVERIFY(!m_poly->applicationProbe()->isRunning());
        QCOMPARE(progress.size(), 1);
        QCOMPARE(failed.size(), 0);
    }

    // An outgoing call: announced as it goes out (it counts as connected), the microphone unmuted
    // for the hub when the hub accepts it; a mute from the client goes to the hub once.
    void polyOutgoingCallAndMute()
    {
        QVERIFY(enablePoly());
        // The hub's mute state is kept from case to case: unmuted, as the hub is told.
        m_calls->setMuted(true);
        m_calls->setMuted(false);
        QStringList seen;
        QTRY_VERIFY(
            (seen << hubRequests()).contains(u"CallServices/MuteCall?name=quvera%20Client&muted=false"_s));
        m_calls->setMuted(true);
        m_calls->setMuted(true);
        QCOMPARE(nextHubRequests(1), u"CallServices/MuteCall?name=quvera%20Client&muted=true"_s);

        CallArea::Call callModel;
        callModel.outbound = true;
        callModel.sourceName = u"Alice Example"_s;
        callModel.sourceNumber = u"101"_s;
        callModel.targetName = u"Bob Baker"_s;
        callModel.targetNumber = u"0301234567"_s;
        callModel.channels = { { calltest::softphone, QString(), QString() } };
        const quint64 id = m_area->ringIn(m_connection, callModel);
        QCOMPARE(nextHubRequests(3),
            u"DeviceServices/AudioState?state=MonoOn, "
            "CallServices/"
            "OutgoingCall?name=quvera%20Client&callID=%7BId:1%7D&contact=%7BName:-%7D&route=ToHeadset, "
            "CallServices/MuteCall?name=quvera%20Client&muted=false"_s);
        QCOMPARE(m_poly->hubCallState(), 0);
        // Answered at the far end: still one connected call for the hub, nothing sent.
        m_area->answerFarEnd(m_connection, id);
        QTRY_COMPARE(m_calls->findPhonecall(qint64(id))->state(), Phonecall::Busy);
        QVERIFY(waitPolls(2));
        QCOMPARE(hubRequests(), QStringList());
        m_area->hangupFarEnd(m_connection, id);
        QCOMPARE(nextHubRequests(2),
            u"DeviceServices/AudioState?state=MonoOff, CallServices/TerminateCall?name=quvera%20Client&callID=%7BId:1%7D"_s);
    }

    // --- EPOS / Sennheiser ---

    void eposMessages_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QString>("expected");
        using namespace platform::epos;
        QTest::newRow("outgoing call")
            << newCallMsg(1, true) << uR"({"CallID":1,"Event":"OutgoingCall","EventType":"Request"})"_s;
        QTest::newRow("incoming call")
            << newCallMsg(1, false) << uR"({"CallID":1,"Event":"IncomingCall","EventType":"Request"})"_s;
        QTest::newRow("accepted out") << callAcceptedMsg(2, true)
                                      << uR"({"CallID":2,"Event":"OutCallAccepted","EventType":"Request"})"_s;
        QTest::newRow("rejected in") << callRejectedMsg(1, false)
                                     << uR"({"CallID":1,"Event":"InCallRejected","EventType":"Request"})"_s;
        QTest::newRow("ended") << activeCallEndedMsg(1)
                               << uR"({"CallID":1,"Event":"CallEnded","EventType":"Request"})"_s;
        QTest::newRow("hold") << callHoldMsg(1)
                              << uR"({"CallID":1,"Event":"CallHold","EventType":"Request"})"_s;
        QTest::newRow("resume") << callResumeMsg(1)
                                << uR"({"CallID":1,"Event":"HeldCallResumed","EventType":"Request"})"_s;
        QTest::newRow("unmute") << muteMsg(false) << uR"({"Event":"UnmuteHeadset","EventType":"Request"})"_s;
        QTest::newRow("logged out") << loggedOutMsg()
                                    << uR"({"Event":"SPLoggedOut","EventType":"Request"})"_s;
        QTest::newRow("establish")
            << establishConnectionMsg(u"/opt/client16.ico"_s, u"Softphone::quvera Client"_s)
            << uR"({"AudioDeviceChangesSupport":"Yes","DNDOption":"No","Event":"EstablishConnection","EventType":"Request","MuteSupport":"Yes","OffHookSupport":"Yes","RedialSupport":"No","SPIconImage":"/opt/client16.ico","SPName":"Softphone::quvera Client"})"_s;
    }

    void eposMessages()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QString, expected);
        QCOMPARE(compact(message), expected);
    }

    // The readers; a return code that is not an integral number is a failure, never a success.
    void eposReaders_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<int>("returnCode");
        QTest::addColumn<int>("callId");
        QTest::addColumn<QString>("event");
        QTest::newRow("empty") << QByteArray("{}") << -1024 << -1 << QString();
        QTest::newRow("success") << QByteArray(R"({"ReturnCode":0,"CallID":3,"Event":"CallHold"})") << 0 << 3
                                 << u"CallHold"_s;
        QTest::newRow("failure") << QByteArray(R"({"ReturnCode":5})") << 5 << -1 << QString();
        QTest::newRow("code as text") << QByteArray(R"({"ReturnCode":"5"})") << -1024 << -1 << QString();
        QTest::newRow("code as text zero") << QByteArray(R"({"ReturnCode":"0"})") << -1024 << -1 << QString();
        QTest::newRow("fractional code and id")
            << QByteArray(R"({"ReturnCode":0.5,"CallID":2.5})") << -1024 << 0 << QString();
        QTest::newRow("event a number") << QByteArray(R"({"Event":7})") << -1024 << -1 << QString();
        QTest::newRow("not JSON") << QByteArray("Event") << -1024 << -1 << QString();
    }

    void eposReaders()
    {
        QFETCH(QByteArray, object);
        QFETCH(int, returnCode);
        QFETCH(int, callId);
        QFETCH(QString, event);
        const QJsonObject o = QJsonDocument::fromJson(object).object();
        QCOMPARE(platform::epos::msgErrorCode(o), returnCode);
        QCOMPARE(platform::epos::valueFromJson(o, u"CallID"_s, -1), callId);
        QCOMPARE(platform::epos::msgEvent(o), event);
    }

    // The application's notifications as the connection reports them.
    void eposNotifications_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("reported");
        QTest::newRow("accepted") << QByteArray(
            R"({"Event":"InCallAccepted","EventType":"Notification","CallID":1})")
                                  << u"accept 1"_s;
        QTest::newRow("accepted without id")
            << QByteArray(R"({"Event":"InCallAccepted","EventType":"Notification"})") << QString();
        QTest::newRow("rejected") << QByteArray(
            R"({"Event":"InCallRejected","EventType":"Notification","CallID":1})")
                                  << u"hangup 1"_s;
        QTest::newRow("ended") << QByteArray(R"({"Event":"CallEnded","EventType":"Notification","CallID":4})")
                               << u"hangup 4"_s;
        QTest::newRow("hold id 0") << QByteArray(
            R"({"Event":"CallHold","EventType":"Notification","CallID":0})")
                                   << u"hold 0"_s;
        QTest::newRow("resumed") << QByteArray(
            R"({"Event":"HeldCallResumed","EventType":"Notification","CallID":1})")
                                 << u"unhold 1"_s;
        QTest::newRow("mute") << QByteArray(R"({"Event":"MuteSoftphone","EventType":"Notification"})")
                              << u"mute"_s;
        QTest::newRow("unmute") << QByteArray(R"({"Event":"UnmuteSoftphone","EventType":"Notification"})")
                                << u"unmute"_s;
        QTest::newRow("headset") << QByteArray(
            R"({"Event":"HeadsetConnected","EventType":"Notification","HeadsetName":"ADAPT 460","HeadsetPath":"usb-1"})")
                                 << u"attached ADAPT 460 usb-1"_s;
        QTest::newRow("headset without path") << QByteArray(
            R"({"Event":"HeadsetConnected","EventType":"Notification","HeadsetName":"ADAPT 460"})")
                                              << QString();
        QTest::newRow("headset gone") << QByteArray(
            R"({"Event":"HeadsetDisconnected","EventType":"Notification","HeadsetName":"ADAPT 460"})")
                                      << u"detached ADAPT 460"_s;
        QTest::newRow("headset gone without name")
            << QByteArray(R"({"Event":"HeadsetDisconnected","EventType":"Notification","HeadsetName":""})")
            << QString();
        QTest::newRow("a request from the application")
            << QByteArray(R"({"Event":"InCallAccepted","EventType":"Request","CallID":1})") << QString();
        QTest::newRow("unknown event")
            << QByteArray(R"({"Event":"Redial","EventType":"Notification","CallID":1})") << QString();
        QTest::newRow("acknowledgement")
            << QByteArray(R"({"Event":"SPLoggedIn","EventType":"Acknowledgement"})") << u"ack SPLoggedIn"_s;
        QTest::newRow("not JSON") << QByteArray("CallEnded") << QString();
    }

    void eposNotifications()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, reported);
        SennheiserConnection connection;
        QStringList got;
        connect(&connection, &SennheiserConnection::acceptPressed, this,
            [&](int id) { got << u"accept %1"_s.arg(id); });
        connect(&connection, &SennheiserConnection::hangupPressed, this,
            [&](int id) { got << u"hangup %1"_s.arg(id); });
        connect(&connection, &SennheiserConnection::holdPressed, this,
            [&](int id) { got << u"hold %1"_s.arg(id); });
        connect(&connection, &SennheiserConnection::unholdPressed, this,
            [&](int id) { got << u"unhold %1"_s.arg(id); });
        connect(&connection, &SennheiserConnection::mutePressed, this, [&] { got << u"mute"_s; });
        connect(&connection, &SennheiserConnection::unmutePressed, this, [&] { got << u"unmute"_s; });
        connect(&connection, &SennheiserConnection::headsetAttached, this,
            [&](const QString& name, const QString& path) { got << u"attached %1 %2"_s.arg(name, path); });
        connect(&connection, &SennheiserConnection::headsetDetached, this,
            [&](const QString& name) { got << u"detached "_s + name; });
        connect(&connection, &SennheiserConnection::responseReceived, this,
            [&](const QJsonObject& o) { got << u"ack "_s + platform::epos::msgEvent(o); });
        connection.onMessageReceived(QString::fromUtf8(frame));
        QCOMPARE(got.join(u"; "_s), reported);
    }

    // How a pending request ends: its acknowledgement, five of other requests, or its time-out.
    void eposDispatcher_data()
    {
        QTest::addColumn<QStringList>("acks");
        QTest::addColumn<QString>("outcome");
        const QString own
            = uR"({"Event":"EstablishConnection","EventType":"Acknowledgement","ReturnCode":0})"_s;
        const QString other = uR"({"Event":"SPLoggedIn","EventType":"Acknowledgement","ReturnCode":0})"_s;
        QTest::newRow("answered") << QStringList { other, own } << u"done, success"_s;
        QTest::newRow("refused") << QStringList {
            uR"({"Event":"EstablishConnection","EventType":"Acknowledgement","ReturnCode":3})"_s
        } << u"done, failed 3"_s;
        QTest::newRow("answer without code")
            << QStringList { uR"({"Event":"EstablishConnection","EventType":"Acknowledgement"})"_s }
            << u"done, failed -1024"_s;
        QTest::newRow("code as text") << QStringList {
            uR"({"Event":"EstablishConnection","EventType":"Acknowledgement","ReturnCode":"0"})"_s
        } << u"done, failed -1024"_s;
        QTest::newRow("five others") << QStringList(5, other) << u"done, failed 1"_s;
        QTest::newRow("never answered") << QStringList(4, other) << u"done, failed 1"_s;
    }

    void eposDispatcher()
    {
        QFETCH(QStringList, acks);
        QFETCH(QString, outcome);
        SennheiserConnection connection;
        connection.setRequestTimeout(100);
        auto* dispatcher
            = new SennheiserDispatcher(&connection, platform::epos::establishConnectionMsg(u"x"_s, u"y"_s));
        QPointer<SennheiserDispatcher> alive(dispatcher);
        QStringList got;
        connect(dispatcher, &SennheiserDispatcher::requestDone, this, [&] { got << u"done"_s; });
        connect(dispatcher, &SennheiserDispatcher::requestSuccessful, this, [&] { got << u"success"_s; });
        connect(dispatcher, &SennheiserDispatcher::requestFailed, this,
            [&](int code) { got << u"failed %1"_s.arg(code); });
        QTest::ignoreMessage(QtWarningMsg, "Can't send message because socket is not connected");
        Q_EMIT dispatcher->doSendRequest();
        for (const QString& ack : acks)
            connection.onMessageReceived(ack);
        QTRY_COMPARE(got.join(u", "_s), outcome);
        QTRY_VERIFY(alive.isNull());
        // Further acknowledgements reach nothing.
        connection.onMessageReceived(acks.first());
        QCOMPARE(got.join(u", "_s), outcome);
    }

    // Attached: the socket opens, the application greets, the client introduces itself and logs
    // in; detached: the closing handshake, and the client closes the socket.
    void eposHandshakes()
    {
        QSignalSpy enabled(m_sennheiser, &AbstractHeadset::supportEnabled);
        QVERIFY(attach({ eposVendor }));
        QTRY_VERIFY(m_sennheiser->enabled());
        QCOMPARE(nextEposEvents(2), u"EstablishConnection, SPLoggedIn"_s);
        QCOMPARE(enabled.size(), 1);
        QTRY_VERIFY(toastTexts().contains(u"EPOS / Sennheiser support enabled"_s));

        m_epos.notify({ { u"Event"_s, u"HeadsetConnected"_s }, { u"HeadsetName"_s, u"ADAPT 460"_s },
            { u"HeadsetPath"_s, u"usb-1"_s } });
        QTRY_VERIFY(m_sennheiser->hasAttachedDevice());
        QTRY_VERIFY(toastTexts().contains(u"Headset attached: ADAPT 460"_s));
        // Another headset's departure leaves this one.
        QSignalSpy detached(m_sennheiser, &AbstractHeadset::headsetDetached);
        m_epos.notify({ { u"Event"_s, u"HeadsetDisconnected"_s }, { u"HeadsetName"_s, u"ADAPT 360"_s } });
        QTRY_COMPARE(detached.size(), 1);
        QVERIFY(m_sennheiser->hasAttachedDevice());

        QVERIFY(attach({}));
        QCOMPARE(nextEposEvents(2), u"SPLoggedOut, TerminateConnection"_s);
        QTRY_VERIFY(!m_sennheiser->enabled());
        QTRY_COMPARE(m_epos.clients(), 0);
        QCOMPARE(m_epos.closeCode, 1000);
        QVERIFY(!m_sennheiser->hasAttachedDevice());
    }

    // An application that does not answer the closing handshake is closed on all the same.
    void eposCloseHandshakeUnanswered()
    {
        QVERIFY(enableEpos());
        m_epos.unanswered = QStringList { u"SPLoggedOut"_s };
        m_sennheiser->connection()->setCloseTimeout(100);
        const auto restore = qScopeGuard([this] { m_sennheiser->connection()->setCloseTimeout(3000); });
        QTest::ignoreMessage(QtWarningMsg, "closing handshake not answered in time");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"request \"SPLoggedOut\" failed with 1"_s));
        QVERIFY(attach({}));
        QTRY_VERIFY(!m_sennheiser->enabled());
        QCOMPARE(m_epos.takeEvents(), QStringList { u"SPLoggedOut"_s });
    }

    // A refused greeting: no handshake, the socket stays open, the integration enabled.
    void eposRefusedGreeting()
    {
        m_epos.greeting = 2;
        const auto restore = qScopeGuard([this] { m_epos.greeting = 0; });
        QTest::ignoreMessage(QtCriticalMsg, "Socket failed to connect");
        QVERIFY(attach({ eposVendor }));
        QTRY_VERIFY(m_sennheiser->enabled());
        // The marker: a mute goes out, and is the first thing the application gets.
        m_sennheiser->onPhonecallMuted(true);
        QCOMPARE(nextEposEvents(1), u"MuteHeadset"_s);
        m_sennheiser->onPhonecallMuted(false);
        QCOMPARE(nextEposEvents(1), u"UnmuteHeadset"_s);
    }

    // Calls from the simulator as the application hears of them, and the headset's buttons.
    void eposFollowsTheCalls()
    {
        QVERIFY(enableEpos());
        const PhonecallPtr call = ringIn({ calltest::softphone });
        QVERIFY(call);
        QCOMPARE(nextEposEvents(1), u"IncomingCall"_s);
        // Accepted on the headset.
        m_epos.notify({ { u"Event"_s, u"InCallAccepted"_s }, { u"CallID"_s, 1 } });
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(nextEposEvents(1), u"InCallAccepted"_s);
        // Held and resumed on the headset: the application knows already, nothing goes back.
        m_epos.notify({ { u"Event"_s, u"CallHold"_s }, { u"CallID"_s, 1 } });
        QTRY_COMPARE(call->state(), Phonecall::Hold);
        QTRY_VERIFY(!m_sennheiser->isSyncPending());
        m_epos.notify({ { u"Event"_s, u"HeldCallResumed"_s }, { u"CallID"_s, 1 } });
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QTRY_VERIFY(!m_sennheiser->isSyncPending());
        QVERIFY(m_epos.requests.isEmpty());
        // Held in the client: told.
        Q_EMIT call->doHold();
        QCOMPARE(nextEposEvents(1), u"CallHold"_s);
        Q_EMIT call->doUnhold();
        QCOMPARE(nextEposEvents(1), u"HeldCallResumed"_s);
        // Muted on the headset twice: one mute, and nothing sent back.
        QSignalSpy mute(m_calls, &data::call::PhonecallList::doMute);
        m_epos.notify({ { u"Event"_s, u"MuteSoftphone"_s } });
        m_epos.notify({ { u"Event"_s, u"MuteSoftphone"_s } });
        QTRY_COMPARE(mute.size(), 1);
        m_calls->setMuted(true);
        // Ended on the headset.
        QSignalSpy finished(call.data(), &Phonecall::finished);
        m_epos.notify({ { u"Event"_s, u"CallEnded"_s }, { u"CallID"_s, 1 } });
        QVERIFY(finished.wait());
        // Without calls the microphone is not muted any more.
        QCOMPARE(nextEposEvents(2), u"UnmuteHeadset, CallEnded"_s);
        QVERIFY(m_epos.requests.isEmpty());
    }

    // A call the caller abandons is rejected; an outgoing one is announced and accepted.
    void eposAbandonedAndOutgoing()
    {
        QVERIFY(enableEpos());
        const PhonecallPtr call = ringIn({ calltest::softphone });
        QVERIFY(call);
        QCOMPARE(nextEposEvents(1), u"IncomingCall"_s);
        m_area->hangupFarEnd(m_connection, quint64(call->id()));
        QCOMPARE(nextEposEvents(1), u"InCallRejected"_s);

        // Connected before the integration heard of it: new, then accepted a moment later.
        const quint64 id
            = m_area->connectIn(m_connection, calltest::softphone, u"Bob Baker"_s, u"0301234567"_s, false);
        QCOMPARE(nextEposEvents(2), u"IncomingCall, InCallAccepted"_s);
        m_area->hangupFarEnd(m_connection, id);
        QCOMPARE(nextEposEvents(1), u"CallEnded"_s);
    }

    // Hold on the headset with two calls is not done: the application is told the call goes on.
    void eposHoldWithTwoCalls()
    {
        QVERIFY(enableEpos());
        const PhonecallPtr first = ringIn({ calltest::softphone });
        QVERIFY(first);
        Q_EMIT first->doAccept();
        QTRY_COMPARE(first->state(), Phonecall::Busy);
        const PhonecallPtr second = ringIn({ calltest::softphone });
        QVERIFY(second);
        QCOMPARE(nextEposEvents(2), u"IncomingCall, InCallAccepted"_s);
        m_epos.notify({ { u"Event"_s, u"CallHold"_s }, { u"CallID"_s, 1 } });
        QCOMPARE(nextEposEvents(1), u"HeldCallResumed"_s);
        QCOMPARE(first->state(), Phonecall::Busy);
    }

    // The application quits: disabled and told; it comes back: connected again by itself.
    void eposApplicationQuitsAndReturns()
    {
        QVERIFY(enableEpos());
        QSignalSpy failed(m_sennheiser, &AbstractHeadset::enablingFailed);
        m_epos.quit();
        QTRY_VERIFY(!m_sennheiser->enabled());
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), u"HeadSetup isn't started"_s);
        QVERIFY(!m_sennheiser->applicationAnswers());
        QVERIFY(m_epos.listen(eposAddress, m_eposPort));
        QTRY_VERIFY_WITH_TIMEOUT(m_sennheiser->enabled(), 5000);
        QVERIFY(m_sennheiser->applicationAnswers());
        QCOMPARE(nextEposEvents(2), u"EstablishConnection, SPLoggedIn"_s);
    }

    // Enabled by the user while no application ever answered: the application is named, and no
    // download page, since it has no version for this system.
    void eposWithoutApplication()
    {
        SennheiserHeadset headset(m_service, {}, {}, m_calls);
        headset.setTimings(eposTimings());
        headset.setAddress(eposAddress.toString(), closedPort(eposAddress));
        QVERIFY(!headset.isOffered());
        QSignalSpy failed(&headset, &AbstractHeadset::enablingFailed);
        headset.doEnable();
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), u"HeadSetup isn't started"_s);
        QVERIFY(!failed.first().at(1).toString().contains(u"href"_s));
        QVERIFY(!headset.applicationAnswers());
        QVERIFY(!headset.enabled());
    }

    // The application answered once and is not running now: enabling waits for it, and tells the
    // user after the delay only while an EPOS / Sennheiser device is attached.
    void eposNotStarted_data()
    {
        QTest::addColumn<bool>("attached");
        QTest::newRow("device attached: told") << true;
        QTest::newRow("no device attached: not told") << false;
    }

    void eposNotStarted()
    {
        QFETCH(bool, attached);
        QVERIFY(enableEpos()); // the application has answered once
        QVERIFY(attach({}));
        QTRY_VERIFY(!m_sennheiser->enabled());
        // The application quits; its port stays taken without a listener, so that no program of
        // another test that listens meanwhile gets it.
        m_epos.quit();
        QTcpSocket reserved;
        QVERIFY(reserved.bind(eposAddress, m_eposPort, QAbstractSocket::ReuseAddressHint));
        auto restart = qScopeGuard([this, &reserved] {
            reserved.close();
            QVERIFY(m_epos.listen(eposAddress, m_eposPort));
        });
        if (attached)
            QVERIFY(attach({ eposVendor }));
        QSignalSpy failed(m_sennheiser, &AbstractHeadset::enablingFailed);
        m_sennheiser->doEnable();
        QVERIFY(m_sennheiser->isNotStartedCheckPending());
        QTRY_VERIFY(!m_sennheiser->isNotStartedCheckPending());
        QCOMPARE(failed.size(), attached ? 1 : 0);
        if (attached)
            QCOMPARE(failed.first().first().toString(), u"HeadSetup isn't started"_s);
        QVERIFY(!m_sennheiser->enabled());
        // The application comes back: the integration that waited for it connects, told or not.
        restart.dismiss();
        reserved.close();
        QVERIFY(m_epos.listen(eposAddress, m_eposPort));
        QTRY_VERIFY(m_sennheiser->enabled());
        m_sennheiser->doDisable();
        QTRY_VERIFY(!m_sennheiser->enabled());
    }

    // An outgoing call from the softphone: announced, accepted once the far end answers, ended.
    void eposOutgoingCall()
    {
        QVERIFY(enableEpos());
        CallArea::Call callModel;
        callModel.outbound = true;
        callModel.sourceName = u"Alice Example"_s;
        callModel.sourceNumber = u"101"_s;
        callModel.targetName = u"Bob Baker"_s;
        callModel.targetNumber = u"0301234567"_s;
        callModel.channels = { { calltest::softphone, QString(), QString() } };
        const quint64 id = m_area->ringIn(m_connection, callModel);
        QCOMPARE(nextEposEvents(1), u"OutgoingCall"_s);
        m_area->answerFarEnd(m_connection, id);
        QCOMPARE(nextEposEvents(1), u"OutCallAccepted"_s);
        m_area->hangupFarEnd(m_connection, id);
        QCOMPARE(nextEposEvents(1), u"CallEnded"_s);
    }

    // Ended on the headset while the user has two calls: the connected one ends, and the held one
    // that is left is announced afresh (new, held, accepted, held).
    void eposHangupWithTwoCalls()
    {
        QVERIFY(enableEpos());
        const quint64 first
            = m_area->connectIn(m_connection, calltest::softphone, u"Bob Baker"_s, u"0301234567"_s, false);
        QCOMPARE(nextEposEvents(2), u"IncomingCall, InCallAccepted"_s);
        const PhonecallPtr held = m_calls->findPhonecall(qint64(first));
        QVERIFY(held);
        Q_EMIT held->doHold();
        QCOMPARE(nextEposEvents(1), u"CallHold"_s);
        const quint64 second
            = m_area->connectIn(m_connection, calltest::softphone, u"Carol Clark"_s, u"0307654321"_s, false);
        QCOMPARE(nextEposEvents(1), u"HeldCallResumed"_s);
        QTRY_COMPARE(m_calls->callsCount(), 2);

        m_epos.notify({ { u"Event"_s, u"CallEnded"_s }, { u"CallID"_s, 1 } });
        QTRY_VERIFY(!m_calls->findPhonecall(qint64(second)));
        QCOMPARE(held->state(), Phonecall::Hold);
        QCOMPARE(nextEposEvents(4), u"IncomingCall, CallHold, InCallAccepted, CallHold"_s);
    }

    // --- Jabra ---

    // The library found at run time, driven by the simulator's calls: the indicators it is given
    // and the buttons, which come from the library's threads, answering, holding, resuming and
    // ending the call.
    void jabraFollowsTheCall()
    {
        m_jabraLibrary.reset();
        m_jabraLibrary.setPresent(3, "Evolve2 65");
        QVERIFY(attach({ jabraVendor }));
        QTRY_VERIFY(m_jabra->enabled());
        QTRY_VERIFY(m_jabra->hasAttachedDevice());
        QTRY_VERIFY(toastTexts().contains(u"Headset attached: Evolve2 65"_s));
        // Started once, the device put to work, and its indicators reset after the first scan.
        QCOMPARE(nextJabraCalls(7),
            (QStringList { u"app id test-app-id"_s, u"initialize"_s, u"working state 3 2"_s,
                u"ringer 3 off"_s, u"hold 3 off"_s, u"offhook 3 off"_s, u"mute 3 off"_s }));

        const PhonecallPtr call = ringIn({ calltest::softphone });
        QVERIFY(call);
        QCOMPARE(nextJabraCalls(1), QStringList { u"ringer 3 on"_s });
        // Off-hook on the headset answers.
        m_jabraLibrary.button(3, 1, true);
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(nextJabraCalls(2), (QStringList { u"offhook 3 on"_s, u"ringer 3 off"_s }));
        // Flash holds and resumes; the headset keeps showing the hold state written last.
        m_jabraLibrary.button(3, 3, true);
        QTRY_COMPARE(call->state(), Phonecall::Hold);
        QCOMPARE(nextJabraCalls(2), (QStringList { u"hold 3 off"_s, u"hold 3 on"_s }));
        m_jabraLibrary.button(3, 3, false);
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(nextJabraCalls(2), (QStringList { u"hold 3 on"_s, u"hold 3 off"_s }));
        // Mute on the headset mutes the calls and unmute unmutes them; the indicator shows it
        // already, so the calls' mute sends nothing more.
        QSignalSpy mute(m_calls, &data::call::PhonecallList::doMute);
        QSignalSpy unmute(m_calls, &data::call::PhonecallList::doUnmute);
        m_jabraLibrary.button(3, 2, true);
        QTRY_COMPARE(mute.size(), 1);
        m_calls->setMuted(true);
        m_jabraLibrary.button(3, 2, false);
        QTRY_COMPARE(unmute.size(), 1);
        m_calls->setMuted(false);
        QCOMPARE(nextJabraCalls(2), (QStringList { u"mute 3 on"_s, u"mute 3 off"_s }));
        // On-hook ends the call: every indicator off.
        QSignalSpy finished(call.data(), &Phonecall::finished);
        m_jabraLibrary.button(3, 1, false);
        QVERIFY(finished.wait());
        QCOMPARE(nextJabraCalls(5),
            (QStringList { u"offhook 3 off"_s, u"ringer 3 off"_s, u"hold 3 off"_s, u"offhook 3 off"_s,
                u"mute 3 off"_s }));

        // The headset's buttons leave a call of the desk phone alone.
        const PhonecallPtr desk = ringIn({ calltest::desk });
        QVERIFY(desk);
        QSignalSpy hook(m_jabra, &AbstractHeadset::hookButtonPressed);
        m_jabraLibrary.button(3, 1, true);
        QTRY_COMPARE(hook.size(), 1);
        QVERIFY(f->roundTrip());
        QCOMPARE(desk->state(), Phonecall::Ringing);
        QCOMPARE(m_area->requests(ClientMessage::kOffhook).size(), 1);

        // The headset goes: disabled after the delay.
        m_jabraLibrary.remove(3);
        QTRY_VERIFY(!m_jabra->enabled());
    }

    // The settings page: each vendor's state, the missing application named, in the pane of a
    // 1280 x 720 and of a 1920 x 1080 window.
    void settingsPage_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280 x 720") << 320;
        QTest::newRow("1920 x 1080") << 760;
    }

    void settingsPage()
    {
        QFETCH(int, width);
        QVERIFY(enablePoly());
        m_sennheiser->setAddress(eposAddress.toString(), closedPort(eposAddress));
        const auto restore
            = qScopeGuard([this] { m_sennheiser->setAddress(eposAddress.toString(), m_eposPort); });
        QSignalSpy failed(m_sennheiser, &AbstractHeadset::enablingFailed);
        QSignalSpy looked(m_sennheiser->applicationProbe(), &platform::headset::ApplicationProbe::looked);
        QVERIFY(attach({ polyVendor, eposVendor }));
        // Its application does not answer: not offered, so neither enabled nor failed.
        QTRY_VERIFY(!looked.isEmpty());
        QCOMPARE(looked.last().first().toBool(), false);
        QTRY_VERIFY(!m_service->isConfigurationPending());
        QCOMPARE(failed.size(), 0);

        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        engine.addImportPath(u"qrc:/"_s);
        ui::ViewSingletons::publish(&engine, u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(&engine, u"HeadsetController"_s, m_controller);
        ui::ViewSingletons::publish(&engine, u"QuveraTheme"_s, f->registry.get<ui::QuveraTheme>().data());
        QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/app/mainContent/settings/HeadsetSettings.qml"_s));
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(page, qPrintable(component.errorString()));
        page->setWidth(width);
        page->setHeight(page->implicitHeight());
        QCoreApplication::processEvents();
        const auto state = [&page](const QString& name) {
            QQuickItem* item
                = findItem(findItem(page.get(), u"headsetVendor_"_s + name), u"headsetVendorState"_s);
            return item ? item->property("text").toString() : u"<none>"_s;
        };
        QCOMPARE(state(u"Poly / Plantronics"_s), u"Enabled"_s);
        QCOMPARE(state(u"EPOS / Sennheiser"_s), u"Not available: EPOS Connect does not answer"_s);
        QStringList cut;
        const std::function<void(QQuickItem*)> collect = [&cut, &collect](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (child->isVisible() && child->property("truncated").toBool())
                    cut << child->property("text").toString();
                collect(child);
            }
        };
        collect(page.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | "_s)));

        // For a person to look at: QV_SCREENSHOT_DIR=<folder> saves the page as the pane shows it.
        const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QQuickWindow window;
            window.setColor(Qt::white);
            page->setParentItem(window.contentItem());
            page->setPosition({ 16, 16 });
            // Laid out in the window, wrapped texts take their lines: the page and the window
            // follow its height.
            const auto fit = [&] {
                page->setHeight(page->implicitHeight());
                window.resize(width + 32, int(page->implicitHeight()) + 32);
            };
            const QMetaObject::Connection following
                = connect(page.get(), &QQuickItem::implicitHeightChanged, &window, fit);
            fit();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            fit();
            QTRY_COMPARE(window.height(), int(page->implicitHeight()) + 32);
            QVERIFY(
                window.grabWindow().save(shots + u"/%1-%2.png"_s.arg(u"headset-integrations"_s).arg(width)));
            disconnect(following);
            page->setParentItem(nullptr);
        }
        m_sennheiser->setEnabledState(AbstractHeadset::Ignore);
        QCOMPARE(state(u"EPOS / Sennheiser"_s), u"Ignored"_s);
    }
};

QTEST_MAIN(TestHeadsetIntegrations)
#include "tst_headsetintegrations.moc"
