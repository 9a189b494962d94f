// Jabra, Poly / Plantronics and EPOS / Sennheiser headsets over hidraw in the client's headset
// controller, where the Jabra library is not found and the Poly hub and EPOS Connect do not
// answer (their addresses are closed ports): the controller makes the hidraw integration of Jabra
// and has the Poly and EPOS integrations fall back to their hidraw driver. Each headset is a
// stand-in node (support/HidrawStandIn.h: a pty and its sysfs entry in a temporary tree) playing
// the report descriptor of a model of the vendor (tests/platform/fixtures/hid, each file with its
// source); the USB monitor reports the vendor as plugged in. Calls come from the simulator on
// 127.0.0.108 (pbx108.quvera.test) and ring on the softphone, whose engine runs on a fake SIP
// stack: answering a ringing call with the hook switch, muting, rejecting with line busy, hanging
// up, a second call's flash, the headset unplugged mid-call, and the LEDs after every call change.
#include "../../service/call/CallSession.h"
#include "FakeSipStack.h"
#include "HeadsetFixture.h"
#include "areas/CallArea.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "engine/ZkSoftphone.h"
#include "platform/kuando/HidKuandoNative.h"
#include "service/call/PhonecallService.h"
#include "service/headset/HeadsetService.h"
#include "service/headset/HidrawHeadset.h"
#include "service/headset/HidrawHeadsetDriver.h"
#include "service/headset/PolyHeadset.h"
#include "service/headset/SennheiserHeadset.h"
#include "service/headset/SupportedHeadsets.h"
#include "service/usb/UsbMonitor.h"
#include "support/HidrawStandIn.h"
#include "support/RecordingHid.h"
#include "ui/call/SoftphoneController.h"
#include "ui/headset/HeadsetController.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QTcpServer>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using headsettest::FakeNativeUsbMonitor;
using pbxsim::CallArea;
using service::headset::AbstractHeadset;
using ClientMessage = qv::proto::message::ClientMessage;
using namespace Qt::StringLiterals;
namespace usages = platform::hid::usages;

namespace {

constexpr int hostNumber = 108;

struct Model
{
    const char* file;
    uint16_t vendor;
    uint16_t product;
    const char* name;
};

const QHash<QString, Model> kModels {
    { u"Jabra"_s, { "jabra-engage.rdesc", 0x0b0e, 0x2477, "Jabra Engage 75" } },
    { u"Poly / Plantronics"_s,
        { "poly-blackwire-3220.rdesc", 0x047f, 0xc056, "Plantronics Blackwire 3220 Series" } },
    { u"EPOS / Sennheiser"_s, { "epos-sc.rdesc", 0x1395, 0x0080, "EPOS IMPACT SC 60" } },
};

// A port on the loopback that nothing listens on.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress(u"127.0.0.1"_s));
    return server.serverPort();
}

} // namespace

class TestHidrawHeadsets : public QObject
{
    Q_OBJECT

    qv::test::FakeSipStack m_stack;
    std::unique_ptr<ConnectionFixture> f;
    HidrawStandIn m_hidraw;
    service::HeadsetService* m_service = nullptr;
    ui::HeadsetController* m_controller = nullptr;
    FakeNativeUsbMonitor* m_native = nullptr;
    ui::ToastController* m_toasts = nullptr;
    CallArea* m_area = nullptr;
    data::call::PhonecallList* m_calls = nullptr;
    int m_connection = -1;
    int m_nodes = 0;
    // The case's headset and its integration.
    HidrawStandIn::Node* m_node = nullptr;
    AbstractHeadset* m_headset = nullptr;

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
            switch (requests.at(i).message.msg_case()) {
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

    // The vendor's headset plugged in: its node, then the USB device, and the integration enabled
    // on its hidraw path.
    bool plugIn(const QString& vendor)
    {
        const Model model = kModels.value(vendor);
        const QByteArray descriptor
            = HidrawStandIn::readDescriptor(QStringLiteral(QV_FIXTURES "/hid/") + QLatin1String(model.file));
        m_node = m_hidraw.plugIn(u"hidraw%1"_s.arg(m_nodes++), descriptor, model.vendor, model.product,
            QString::fromLatin1(model.name));
        m_headset = m_controller->supportedHeadsets()->headset(model.vendor).data();
        if (!m_node->isValid() || !m_headset)
            return false;
        if (!QTest::qWaitFor([this] { return m_headset->isOffered(); }, 5000))
            return false;
        if (!attach({ model.vendor }))
            return false;
        return QTest::qWaitFor(
            [this] { return m_headset->enabled() && m_headset->hasAttachedDevice(); }, 5000);
    }

    // The node's LEDs once they are as expected (the headset follows them).
    bool ledsAre(const QString& expected)
    {
        const bool shown = QTest::qWaitFor([&] { return m_node->leds() == expected; }, 10000);
        if (!shown)
            qWarning() << "LEDs" << m_node->leds() << "instead of" << expected;
        m_node->followLeds();
        return shown;
    }

    PhonecallPtr waitForCall(quint64 id)
    {
        PhonecallPtr call;
        if (!QTest::qWaitFor([&] { return bool(call = m_calls->findPhonecall(qint64(id))); }, 10000))
            qWarning() << "the client does not show the call" << id;
        return call;
    }

    static bool inState(const PhonecallPtr& call, Phonecall::PhoneStateType state)
    {
        return call && QTest::qWaitFor([&] { return call->state() == state; }, 10000);
    }

    PhonecallPtr ringIn(const QString& name = u"Bob Baker"_s)
    {
        const PhonecallPtr call
            = waitForCall(m_area->ringIn(m_connection, { calltest::softphone }, name, u"0301234567"_s));
        return inState(call, Phonecall::Ringing) ? call : PhonecallPtr();
    }

    PhonecallPtr connectIn()
    {
        const PhonecallPtr call = waitForCall(
            m_area->connectIn(m_connection, calltest::softphone, u"Carol Clark"_s, u"0307654321"_s, false));
        return inState(call, Phonecall::Busy) ? call : PhonecallPtr();
    }

private Q_SLOTS:
    void initTestCase()
    {
        ui::registerDataModels();
        f = std::make_unique<ConnectionFixture>(hostNumber);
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
        m_service->setHidrawRoot(m_hidraw.root());
        m_service->setPolyHubUrl(QUrl(u"http://127.0.0.1:%1/Spokes/"_s.arg(closedPort())));
        m_service->setEposAddress(u"127.0.0.1"_s, closedPort());
        m_service->setConfigurationDelay(50);
        m_service->setDetachDelay(100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<CallArea>();
        m_calls = f->account()->calls();
        m_connection = calltest::comeOnline(*f, calltest::session(u"Alice Example"_s, true));
        QVERIFY(m_connection >= 0);
        f->account()->devices()->selectDevice(calltest::softphone);
        usb->setMainWindowOpened(true);
        // No Jabra library here: the Jabra integration is the hidraw one.
        QVERIFY(!m_service->jabra());
        QVERIFY(qobject_cast<service::headset::HidrawHeadset*>(m_controller->jabraIntegration()));
    }

    void cleanupTestCase() { f.reset(); }

    void cleanup()
    {
        if (m_node) {
            m_node->unplug();
            m_hidraw.removeEntry(m_node->name());
        }
        attach({});
        if (m_headset)
            QTRY_VERIFY_WITH_TIMEOUT(!m_headset->enabled(), 5000);
        m_node = nullptr;
        m_headset = nullptr;
        m_calls->clear();
        m_calls->setMuted(false);
        m_area->reset();
    }

    void vendors_data()
    {
        QTest::addColumn<QString>("vendor");
        for (const QString& vendor : { u"Jabra"_s, u"Poly / Plantronics"_s, u"EPOS / Sennheiser"_s })
            QTest::newRow(qPrintable(vendor)) << vendor;
    }

    // The vendor path is not there: the controller's integration of the vendor drives the headset
    // over hidraw, with the controller's toasts.
    void vendors()
    {
        QFETCH(QString, vendor);
        QVERIFY(plugIn(vendor));
        QCOMPARE(m_headset->vendorName(), vendor);
        QVERIFY(toastTexts().contains(vendor + u" support enabled"_s));
        if (auto* poly = qobject_cast<service::headset::PolyHeadset*>(m_headset)) {
            QVERIFY(poly->isOverHidraw());
            QVERIFY(!poly->applicationAnswers());
        }
        if (auto* epos = qobject_cast<service::headset::SennheiserHeadset*>(m_headset))
            QVERIFY(epos->isOverHidraw());
        QCOMPARE(m_service->settingsKey(m_headset->vendorId()), u"headset~%1"_s.arg(m_headset->vendorId()));
        // Nothing lit without a call.
        QCOMPARE(m_node->leds(), QString());
    }

    // A ringing call answered with the hook switch, muted and unmuted, hung up with it: what the
    // client asks of the PBX, and the LEDs after each change.
    void answerMuteHangUp_data() { vendors_data(); }
    void answerMuteHangUp()
    {
        QFETCH(QString, vendor);
        QVERIFY(plugIn(vendor));
        const PhonecallPtr call = ringIn();
        QVERIFY(call);
        QVERIFY(ledsAre(u"ring"_s));

        const qsizetype before = m_area->requests().size();
        m_node->press(usages::HookSwitch);
        QVERIFY(inState(call, Phonecall::Busy));
        QCOMPARE(callRequests(before), QStringList { u"offhook"_s });
        QVERIFY(ledsAre(u"offhook"_s));

        m_node->press(usages::PhoneMute);
        QTRY_VERIFY_WITH_TIMEOUT(m_calls->muted(), 10000);
        QVERIFY(ledsAre(u"offhook mute"_s));
        m_node->press(usages::PhoneMute);
        QTRY_VERIFY_WITH_TIMEOUT(!m_calls->muted(), 10000);
        QVERIFY(ledsAre(u"offhook"_s));

        const qsizetype connected = m_area->requests().size();
        m_node->press(usages::HookSwitch);
        QTRY_COMPARE_WITH_TIMEOUT(callRequests(connected), QStringList { u"hangup"_s }, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_calls->findPhonecall(call->id()), 10000);
        QVERIFY(ledsAre(QString()));
    }

    // Line busy (Jabra's reject) refuses the ringing call; without a call it asks nothing, and
    // neither does the hook switch or mute (the marker: a call that rings afterwards reaches the
    // LEDs through the same headset).
    void reject()
    {
        QVERIFY(plugIn(u"Jabra"_s));
        const qsizetype idle = m_area->requests().size();
        m_node->press(usages::LineBusyTone);
        m_node->press(usages::PhoneMute);
        const PhonecallPtr call = ringIn();
        QVERIFY(call);
        QVERIFY(ledsAre(u"ring"_s));
        QVERIFY(f->roundTrip());
        QCOMPARE(callRequests(idle), QStringList());
        QVERIFY(!m_calls->muted());

        m_node->press(usages::LineBusyTone);
        QTRY_COMPARE_WITH_TIMEOUT(callRequests(idle), QStringList { u"hangup"_s }, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_calls->findPhonecall(call->id()), 10000);
        QVERIFY(ledsAre(QString()));
    }

    // A second call rings beside the connected one: both LEDs; flash takes it (the connected call
    // held), and flash then holds the one taken.
    void secondCallFlash_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("held");
        // The EPOS model has no flash, the Poly one no hold LED.
        QTest::newRow("Jabra") << u"Jabra"_s << u"offhook hold"_s;
        QTest::newRow("Poly") << u"Poly / Plantronics"_s << u"offhook"_s;
    }
    void secondCallFlash()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, held);
        QVERIFY(plugIn(vendor));
        const PhonecallPtr first = connectIn();
        QVERIFY(first);
        QVERIFY(ledsAre(u"offhook"_s));
        const PhonecallPtr second = ringIn(u"Dan Dorn"_s);
        QVERIFY(second);
        QVERIFY(ledsAre(u"offhook ring"_s));

        const qsizetype before = m_area->requests().size();
        m_node->press(usages::Flash);
        QVERIFY(inState(second, Phonecall::Busy));
        QVERIFY(inState(first, Phonecall::Hold));
        QCOMPARE(callRequests(before), (QStringList { u"hold"_s, u"offhook"_s }));
        QVERIFY(ledsAre(u"offhook"_s));

        m_node->press(usages::Flash);
        QVERIFY(inState(second, Phonecall::Hold));
        QVERIFY(ledsAre(held));
    }

    // The headset unplugged mid-call: "Headset detached", the integration disabled once no
    // headset is left, the call goes on and nothing is asked of the PBX; plugged in again, it
    // shows the call at once.
    void unpluggedMidCall_data() { vendors_data(); }
    void unpluggedMidCall()
    {
        QFETCH(QString, vendor);
        QVERIFY(plugIn(vendor));
        const PhonecallPtr call = connectIn();
        QVERIFY(call);
        QVERIFY(ledsAre(u"offhook"_s));
        const qsizetype before = m_area->requests().size();
        const QString name = QString::fromLatin1(kModels.value(vendor).name);

        m_node->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(toastTexts().contains(u"Headset detached: "_s + name), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_headset->enabled(), 5000);
        QVERIFY(toastTexts().contains(vendor + u" support disabled"_s));
        m_hidraw.removeEntry(m_node->name());
        QVERIFY(f->roundTrip());
        QCOMPARE(callRequests(before), QStringList());
        QCOMPARE(call->state(), Phonecall::Busy);

        QVERIFY(plugIn(vendor));
        QVERIFY(ledsAre(u"offhook"_s));
    }

    // A node that cannot be opened (no udev rule for the user): the failure toast of the vendor,
    // and the integration stays disabled.
    void cannotOpen()
    {
        const Model model = kModels.value(u"Jabra"_s);
        m_node = m_hidraw.plugIn(u"hidraw%1"_s.arg(m_nodes++),
            HidrawStandIn::readDescriptor(QStringLiteral(QV_FIXTURES "/hid/") + QLatin1String(model.file)),
            model.vendor, model.product, QString::fromLatin1(model.name));
        QVERIFY(QFile::remove(m_hidraw.devRoot() + u'/' + m_node->name()));
        m_headset = m_controller->supportedHeadsets()->headset(model.vendor).data();
        QTRY_VERIFY_WITH_TIMEOUT(m_headset->isOffered(), 5000);
        QSignalSpy failed(m_headset, &AbstractHeadset::enablingFailed);
        QVERIFY(attach({ model.vendor }));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QCOMPARE(failed.first().at(0).toString(), u"The Jabra headset cannot be opened"_s);
        QVERIFY(!m_headset->enabled());
        QVERIFY(toastTexts().contains(u"The Jabra headset cannot be opened"_s));
    }
};

QTEST_MAIN(TestHidrawHeadsets)
#include "tst_hidrawheadsets.moc"
