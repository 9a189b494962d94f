// The headset controller on the client's call list, driven by the simulator's call events: which
// calls the integrations are shown, what their buttons do to the calls, when they are enabled and
// disabled by the USB devices and the user's choice, and the toasts on the way. The headsets here
// are recording stand-ins; the Busylight is the real integration over a recording stand-in of the
// system's HID devices; the USB monitor service runs over a scripted system monitor. The settings
// page comes from the views' bundle. The Poly hub's client speaks to a scripted server on
// 127.0.0.251.
#include "../../service/call/CallSession.h"
#include "HeadsetFixture.h"
#include "areas/CallArea.h"
#include "data/call/PhonecallList.h"
#include "data/device/DeviceList.h"
#include "platform/kuando/BusylightCommand.h"
#include "platform/kuando/HidKuandoNative.h"
#include "platform/poly/PolyHubClient.h"
#include "service/call/PhonecallService.h"
#include "service/headset/HeadsetService.h"
#include "service/headset/JabraHeadset.h"
#include "service/headset/KuandoBusylight.h"
#include "service/headset/SupportedHeadsets.h"
#include "service/usb/UsbMonitor.h"
#include "support/RecordingHid.h"
#include "support/ScriptedHttpServer.h"
#include "ui/controller/ViewSingletons.h"
#include "ui/headset/HeadsetController.h"
#include "ui/loader/DataModels.h"
#include "ui/loader/UILoader.h"
#include "ui/main/MainFormController.h"
#include "ui/theme/QuveraTheme.h"
#include "ui/toast/ToastController.h"
#include "ui/toast/ToastModel.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>

using data::call::Phonecall;
using data::call::PhonecallPtr;
using headsettest::FakeNativeUsbMonitor;
using headsettest::RecordingHeadset;
using headsettest::RecordingJabraSdk;
using kuando::BusylightCommand;
using pbxsim::CallArea;
using platform::poly::PolyHubClient;
using service::headset::AbstractHeadset;
using service::headset::JabraHeadset;
using service::headset::KuandoBusylight;
using ClientMessage = qv::proto::message::ClientMessage;
using namespace Qt::StringLiterals;
using Vendors = QSet<uint16_t>;
// The state and direction (outbound) of each call.
using CallSpecs = QList<QPair<int, bool>>;

namespace {

Q_LOGGING_CATEGORY(lcTest, "test.headsets")

constexpr int hostNumber = 250;
constexpr uint16_t polyVendor = 1151;
constexpr uint16_t eposVendor = 5013;
constexpr uint16_t kuandoVendor = 10171;
const kuando::HidDeviceInfo busylight { "/dev/hidraw7", 0x27BB, 0x3BCD };
const kuando::HidDeviceInfo secondBusylight { "/dev/hidraw8", 0x04D8, 0xF848 };

AbstractHeadset* base(AbstractHeadset* headset)
{
    return headset;
}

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

// The name of a report as the presets make it.
QString reportName(const QByteArray& report)
{
    const QList<QPair<QString, BusylightCommand>> presets { { u"green"_s, BusylightCommand::green() },
        { u"red"_s, BusylightCommand::red() }, { u"yellow"_s, BusylightCommand::yellow() },
        { u"off"_s, BusylightCommand::off() }, { u"keepalive"_s, BusylightCommand::keepalive() } };
    for (const auto& [name, command] : presets) {
        if (command.generateBytes() == report)
            return name;
    }
    for (int clip = -1; clip <= 10; ++clip) {
        for (int volume = 0; volume < 8; ++volume) {
            if (BusylightCommand::yellowWithJingle(clip, volume).generateBytes() == report)
                return clip < 0 ? u"flash"_s : u"jingle %1 %2"_s.arg(clip).arg(volume);
        }
    }
    return u"unknown"_s;
}

} // namespace

class TestHeadsetController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    service::HeadsetService* m_service = nullptr;
    ui::HeadsetController* m_controller = nullptr;
    service::UsbMonitor* m_usb = nullptr;
    FakeNativeUsbMonitor* m_native = nullptr;
    ui::ToastController* m_toasts = nullptr;
    ui::UILoader* m_loader = nullptr;
    service::SettingsStore* m_settings = nullptr;
    CallArea* m_area = nullptr;
    RecordingHid* m_hid = nullptr;
    KuandoBusylight* m_kuando = nullptr;
    data::call::PhonecallList* m_calls = nullptr;
    int m_connection = -1;
    QSharedPointer<RecordingHeadset> m_epos;
    QSharedPointer<RecordingHeadset> m_poly;

    QList<QSharedPointer<RecordingHeadset>> all() const { return { m_epos, m_poly }; }

    // The reports written to the light since the last check, by name.
    QStringList reports(const QByteArray& path = busylight.path) const
    {
        QStringList names;
        for (const auto& [device, report] : m_hid->writes) {
            if (device == path)
                names << reportName(report);
        }
        return names;
    }

    // Waits until the light has had that many reports since the last check; their names, and every
    // report written so far is forgotten.
    QString nextReports(int count, const QByteArray& path = busylight.path)
    {
        if (!QTest::qWaitFor([&] { return reports(path).size() >= count; }, 5000))
            qWarning() << "fewer reports than awaited";
        const QString written = reports(path).join(u", "_s);
        m_hid->writes.clear();
        return written;
    }

    // The Busylight enabled with its light attached; its first report taken.
    bool enableBusylight()
    {
        m_hid->present = { busylight };
        m_settings->setString(u"headset~10171"_s, u"auto"_s);
        if (!attach({ kuandoVendor }) || !m_kuando->enabled())
            return false;
        m_hid->writes.clear();
        return true;
    }

    // The USB devices change; true once the configuration pass that follows has run.
    bool attach(const Vendors& vendors)
    {
        QSignalSpy pass(m_service, &service::HeadsetService::configurationPassDone);
        m_native->report(vendors);
        return pass.wait(5000);
    }

    QStringList toastTags() const
    {
        QStringList tags;
        for (const auto& toast : m_toasts->toasts()->getToasts())
            tags << toast->getTag();
        return tags;
    }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (const auto& toast : m_toasts->toasts()->getToasts())
            texts << toast->getMessage();
        return texts;
    }

    // An inbound call ringing on the devices.
    PhonecallPtr ringIn(const QStringList& devices)
    {
        const quint64 id = m_area->ringIn(m_connection, devices, u"Bob Baker"_s, u"0301234567"_s);
        PhonecallPtr call;
        [&] { QTRY_VERIFY((call = m_calls->findPhonecall(qint64(id)))); }();
        return call;
    }

    // Enables the headset as its attached device would.
    void enable(const QSharedPointer<RecordingHeadset>& headset)
    {
        headset->doEnable();
        headset->events.clear();
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<Vendors>();
        ui::registerDataModels();
        // The vendors' own integrations stay out: the recording ones stand in for them.
        qputenv("QV_HEADSET_SUPPORT_DISABLED", "1");
        f = std::make_unique<ConnectionFixture>(hostNumber);
        f->add(new service::PhonecallService, 100)->setSetupTimeout(1500);
        f->add(new ui::QuveraTheme, 100);
        m_loader = f->add(new ui::UILoader, 20);
        m_toasts = f->add(new ui::ToastController, 21);
        f->add(new ui::MainFormController, 100);
        auto native = std::make_unique<FakeNativeUsbMonitor>();
        m_native = native.get();
        m_usb = f->add(new service::UsbMonitor(std::move(native)), 100);
        m_usb->setNotifyDelay(20);
        m_service = f->add(new service::HeadsetService, 90);
        m_controller = f->add(new ui::HeadsetController, 90);
        m_hid = new RecordingHid;
        m_service->setKuandoNative(
            std::make_unique<kuando::HidKuandoNative>(std::unique_ptr<kuando::HidDeviceAccess>(m_hid)));
        m_service->setConfigurationDelay(50);
        m_service->setDetachDelay(100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<CallArea>();
        m_calls = f->account()->calls();
        m_settings = f->registry.get<service::SettingsStore>().data();

        m_connection = calltest::comeOnline(*f, calltest::session(u"Alice Example"_s, true));
        QVERIFY(m_connection >= 0);
        m_kuando = m_controller->kuando();
        QVERIFY(m_kuando);
        m_epos.reset(new RecordingHeadset(m_service, eposVendor, u"EPOS / Sennheiser"_s));
        m_poly.reset(new RecordingHeadset(m_service, polyVendor, u"Poly / Plantronics"_s));
        for (const auto& headset : all())
            m_service->addNewSupportedHeadset(headset);
        f->account()->devices()->selectDevice(calltest::softphone);
        m_usb->setMainWindowOpened(true);
        QCOMPARE(m_native->starts, 1);
    }

    void cleanupTestCase() { f.reset(); }

    void cleanup()
    {
        // No device left and no pass pending: nothing of this test reaches the next.
        m_native->report({});
        QTRY_VERIFY(!m_usb->deviceRefreshInProgress());
        QTRY_VERIFY(!m_service->isConfigurationPending());
        m_calls->clear();
        m_area->reset();
        for (const auto& headset : all()) {
            headset->doDisable();
            headset->setEnabledState(AbstractHeadset::Auto);
            headset->outcome = RecordingHeadset::Outcome::Enabled;
            headset->attached = true;
            headset->events.clear();
        }
        m_kuando->doDisable();
        m_kuando->setEnabledState(AbstractHeadset::Auto);
        m_kuando->setKeepaliveInterval(5000);
        m_hid->present.clear();
        m_hid->writes.clear();
        m_settings->deleteAny(u"headset~"_s);
        m_settings->deleteAny(u"kuando~"_s);
        m_toasts->removeByTag(u"HeadsetEnablingFailed"_s);
        m_toasts->removeByTag(u"KuandoToast"_s);
    }

    void listModel()
    {
        QAbstractItemModelTester tester(
            m_controller->supportedHeadsets(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        service::headset::SupportedHeadsets* list = m_controller->supportedHeadsets();
        // The Busylight that the controller makes also with the headsets switched off, then the
        // test's.
        QCOMPARE(list->rowCount(), 3);
        QCOMPARE(list->data(list->index(0), Qt::UserRole).value<AbstractHeadset*>(), base(m_kuando));
        QCOMPARE(list->roleNames().value(Qt::UserRole), QByteArrayLiteral("headset"));
        QCOMPARE(list->data(list->index(1), Qt::UserRole).value<AbstractHeadset*>(), base(m_epos.data()));
        QVERIFY(!m_controller->yealink());
        QVERIFY(!list->data(list->index(1), Qt::DisplayRole).isValid());
        QCOMPARE(list->headset(polyVendor).data(), base(m_poly.data()));
        QCOMPARE(list->findByName(u"Poly / Plantronics"_s).data(), base(m_poly.data()));
        QVERIFY(!list->findByName(u"poly / plantronics"_s));
        QVERIFY(!list->contains(2830));
        QCOMPARE(m_controller->epos(), base(m_epos.data()));
        QVERIFY(!m_service->jabra());
    }

    // The base's enabling rules: once only, never while ignored, and `enabled` follows the
    // support's signals, not the integration.
    void enablingRules()
    {
        QSignalSpy changed(m_poly.data(), &AbstractHeadset::enabledChanged);
        QSignalSpy failed(m_poly.data(), &AbstractHeadset::enablingFailed);
        QSignalSpy stateChanged(m_poly.data(), &AbstractHeadset::enabledStateChanged);
        m_poly->doEnable();
        QTest::ignoreMessage(QtWarningMsg, "Headset is already enabled");
        m_poly->doEnable();
        QCOMPARE(m_poly->events, QStringList { u"enable"_s });
        Q_EMIT m_poly->supportEnabled();
        QCOMPARE(changed.size(), 1);

        m_poly->doDisable();
        m_poly->doDisable();
        QCOMPARE(m_poly->events, (QStringList { u"enable"_s, u"disable"_s }));
        QCOMPARE(changed.size(), 2);

        m_poly->setEnabledState(AbstractHeadset::Ignore);
        m_poly->setEnabledState(AbstractHeadset::Ignore);
        QCOMPARE(stateChanged.size(), 1);
        QTest::ignoreMessage(QtWarningMsg, "Headset support is disabled, it's not possible to enable it");
        m_poly->doEnable();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(),
            u"Poly / Plantronics headset support is disabled, it's not possible to enable it"_s);
        QCOMPARE(failed.first().at(1).toString(), QString());
        QCOMPARE(m_poly->events.size(), 2);
    }

    // The stored choice: missing or exactly "auto" is Auto, anything else Ignore.
    void restoredChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("missing") << QString() << int(AbstractHeadset::Auto);
        QTest::newRow("auto") << u"auto"_s << int(AbstractHeadset::Auto);
        QTest::newRow("Auto") << u"Auto"_s << int(AbstractHeadset::Ignore);
        QTest::newRow("ignore") << u"ignore"_s << int(AbstractHeadset::Ignore);
    }

    void restoredChoice()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        m_poly->setEnabledState(AbstractHeadset::Ignore);
        m_settings->deleteAny(u"headset~1151"_s);
        if (!stored.isNull())
            m_settings->setString(u"headset~1151"_s, stored);
        QVERIFY(QMetaObject::invokeMethod(m_service, "onStoreReady"));
        QCOMPARE(int(m_poly->enabledState()), expected);
    }

    // Attached vendors set to Auto are enabled by one pass after the last change; the key is then
    // written "auto"; ignored vendors stay off.
    void attachedVendorsAreEnabled()
    {
        m_epos->setEnabledState(AbstractHeadset::Ignore);
        QSignalSpy passes(m_service, &service::HeadsetService::configurationPassDone);
        m_native->report({ 1 });
        m_native->report({ 1, polyVendor });
        QVERIFY(m_usb->deviceRefreshInProgress());
        QVERIFY(attach({ polyVendor, eposVendor }));
        QCOMPARE(passes.size(), 1);
        QCOMPARE(m_poly->events, QStringList { u"enable"_s });
        QVERIFY(m_poly->enabled());
        QVERIFY(m_epos->events.isEmpty());
        QCOMPARE(m_settings->getValue(u"headset~1151"_s).toString(), u"auto"_s);
        QCOMPARE(m_settings->getValue(u"headset~5013"_s).toString(), u"ignore"_s);
        QVERIFY(m_controller->checkIgnoredVendors());
        QVERIFY(toastTexts().contains(u"Poly / Plantronics support enabled"_s));

        // The user sets the vendor back to Auto: the key goes and the next pass enables it.
        m_epos->setEnabledState(AbstractHeadset::Auto);
        QVERIFY(!m_settings->keyExists(u"headset~5013"_s));
        QTRY_COMPARE(m_epos->events, QStringList { u"enable"_s });
        QVERIFY(!m_controller->checkIgnoredVendors());
    }

    // A Busylight seen for the first time asks first and ends the pass there.
    void newBusylightAsksFirst()
    {
        m_hid->present = { busylight };
        QVERIFY(attach({ kuandoVendor, polyVendor }));
        QVERIFY(toastTags().contains(u"KuandoToast"_s));
        QVERIFY(!m_kuando->enabled());
        QVERIFY(m_poly->events.isEmpty());
        QVERIFY(m_hid->writes.isEmpty());

        // Configuring it enables it (green: no calls) and stores the choice; from then on it is
        // enabled directly.
        Q_EMIT m_kuando->doConfigure();
        QVERIFY(m_kuando->enabled());
        QCOMPARE(nextReports(1), u"green"_s);
        QVERIFY(!toastTags().contains(u"KuandoToast"_s));
        QCOMPARE(m_settings->getValue(u"headset~10171"_s).toString(), u"auto"_s);
        QVERIFY(attach({ kuandoVendor, polyVendor }));
        QCOMPARE(m_poly->events, QStringList { u"enable"_s });
    }

    void ignoreAndFailure()
    {
        m_poly->outcome = RecordingHeadset::Outcome::Failed;
        QVERIFY(attach({ polyVendor }));
        QCOMPARE(m_poly->events, QStringList { u"enable"_s });
        QVERIFY(!m_poly->enabled());
        QVERIFY(toastTags().contains(u"HeadsetEnablingFailed"_s));
        const auto failure = m_toasts->getToastByTag(u"HeadsetEnablingFailed"_s);
        QCOMPARE(failure->getMessage(), u"No driver"_s);
        QCOMPARE(failure->getOptions().value(u"headset"_s).value<AbstractHeadset*>(), base(m_poly.data()));

        // Ignoring it from the toast stores the choice and removes the failure.
        Q_EMIT m_poly->doIgnore();
        QCOMPARE(m_settings->getValue(u"headset~1151"_s).toString(), u"ignore"_s);
        QCOMPARE(m_poly->enabledState(), AbstractHeadset::Ignore);
        QVERIFY(!toastTags().contains(u"HeadsetEnablingFailed"_s));
        QVERIFY(attach({ polyVendor }));
        QCOMPARE(m_poly->events, QStringList { u"enable"_s });
    }

    // A detached device disables its integration after the delay unless it came back.
    void detachDisablesAfterTheDelay()
    {
        enable(m_poly);
        enable(m_epos);
        m_poly->attached = false;
        Q_EMIT m_poly->headsetDetached(u"Voyager"_s);
        m_poly->attached = true;
        Q_EMIT m_poly->headsetAttached(u"Voyager"_s);
        QVERIFY(toastTexts().contains(u"Headset detached: Voyager"_s));
        QVERIFY(toastTexts().contains(u"Headset attached: Voyager"_s));
        // The marker: a later detach of another vendor, whose check comes after the first.
        m_epos->attached = false;
        Q_EMIT m_epos->headsetDetached(u"Impact"_s);
        QTRY_COMPARE(m_epos->events, QStringList { u"disable"_s });
        QVERIFY(m_poly->events.isEmpty());
        QVERIFY(m_poly->enabled());

        m_poly->attached = false;
        Q_EMIT m_poly->headsetDetached(QString());
        QVERIFY(toastTexts().contains(u"Headset detached."_s));
        QTRY_COMPARE(m_poly->events, QStringList { u"disable"_s });
        QVERIFY(!m_poly->enabled());
    }

    // Calls on the softphone reach the enabled integrations in order; the buttons answer, hold,
    // resume and end the call in the client.
    void softphoneCallAndButtons()
    {
        enable(m_epos);
        const PhonecallPtr call = ringIn({ calltest::softphone });
        QVERIFY(call);
        const QString id = QString::number(call->id());
        QTRY_VERIFY(m_epos->events.contains(u"added "_s + id));

        Q_EMIT m_epos->hookButtonPressed();
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(m_area->requests(ClientMessage::kOffhook).size(), 1);
        Q_EMIT m_epos->holdButtonPressed();
        QTRY_COMPARE(call->state(), Phonecall::Hold);
        Q_EMIT m_epos->holdButtonPressed();
        QTRY_COMPARE(call->state(), Phonecall::Busy);

        QSignalSpy mute(m_calls, &data::call::PhonecallList::doMute);
        Q_EMIT m_epos->muteButtonPressed();
        QCOMPARE(mute.size(), 1);
        m_calls->setMuted(true);

        QSignalSpy finished(call.data(), &Phonecall::finished);
        Q_EMIT m_epos->hookButtonPressed();
        QVERIFY(finished.wait());
        QCOMPARE(m_epos->events.join(u", "_s),
            (QStringList { u"added "_s + id, u"busy "_s + id, u"hold "_s + id, u"busy "_s + id, u"muted"_s,
                 u"unmuted"_s, u"finished "_s + id + u" in"_s })
                .join(u", "_s));
        // A disabled integration is shown nothing.
        QVERIFY(m_poly->events.isEmpty());
    }

    // A call of the desk phone is never shown on the headset, and the buttons leave it alone.
    void deskPhoneCallIsLeftAlone()
    {
        enable(m_epos);
        const PhonecallPtr desk = ringIn({ calltest::desk });
        QVERIFY(desk);
        Q_EMIT m_epos->hookButtonPressed();
        Q_EMIT m_epos->holdButtonPressed();
        QVERIFY(f->roundTrip());
        QCOMPARE(m_area->requests(ClientMessage::kOffhook).size(), 0);
        QCOMPARE(desk->state(), Phonecall::Ringing);

        // The next softphone call is the first thing the headset hears of.
        const PhonecallPtr soft = ringIn({ calltest::softphone });
        QVERIFY(soft);
        QTRY_VERIFY(!m_epos->events.isEmpty());
        QCOMPARE(m_epos->events.first(), u"added "_s + QString::number(soft->id()));

        // The hook answers the softphone's ringing call, not the desk phone's.
        Q_EMIT m_epos->hookButtonPressed();
        QTRY_COMPARE(soft->state(), Phonecall::Busy);
        QCOMPARE(desk->state(), Phonecall::Ringing);
    }

    // The hook on a ringing call: an incoming one is answered, an outgoing one (still ringing at
    // the far end) is ended; hold does nothing to a ringing call.
    void buttonsOnARingingCall_data()
    {
        QTest::addColumn<bool>("outgoing");
        QTest::newRow("incoming") << false;
        QTest::newRow("outgoing") << true;
    }

    void buttonsOnARingingCall()
    {
        QFETCH(bool, outgoing);
        enable(m_epos);
        CallArea::Call callModel;
        callModel.outbound = outgoing;
        callModel.sourceName = outgoing ? u"Alice Example"_s : u"Bob Baker"_s;
        callModel.sourceNumber = outgoing ? u"101"_s : u"0301234567"_s;
        callModel.targetName = outgoing ? u"Bob Baker"_s : u"Alice Example"_s;
        callModel.targetNumber = outgoing ? u"0301234567"_s : u"101"_s;
        callModel.channels = { { calltest::softphone, QString(), QString() } };
        const qint64 id = qint64(m_area->ringIn(m_connection, callModel));
        QTRY_VERIFY(m_calls->findPhonecall(id));
        const PhonecallPtr call = m_calls->findPhonecall(id);
        QCOMPARE(call->outbound(), outgoing);
        QTRY_COMPARE(call->state(), Phonecall::Ringing);

        Q_EMIT m_epos->holdButtonPressed();
        QVERIFY(f->roundTrip());
        QCOMPARE(m_area->requests(ClientMessage::kHold).size(), 0);
        QCOMPARE(call->state(), Phonecall::Ringing);

        Q_EMIT m_epos->hookButtonPressed();
        if (outgoing) {
            QTRY_COMPARE(m_area->requests(ClientMessage::kHangup).size(), 1);
            QTRY_VERIFY(!m_calls->findPhonecall(id));
            QCOMPARE(m_area->requests(ClientMessage::kOffhook).size(), 0);
        } else {
            QTRY_COMPARE(call->state(), Phonecall::Busy);
            QCOMPARE(m_area->requests(ClientMessage::kHangup).size(), 0);
        }
    }

    // The hook during a conference of the softphone ends all of its calls; a conference on the
    // desk phone is not the headset's, and nothing of it is touched.
    void hookDuringAConference_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("left");
        QTest::newRow("on the softphone: all end") << calltest::softphone << 0;
        QTest::newRow("on the desk phone: none ends") << calltest::desk << 2;
    }

    void hookDuringAConference()
    {
        QFETCH(QString, device);
        QFETCH(int, left);
        enable(m_epos);
        m_area->connectIn(m_connection, device, u"Bob Baker"_s, u"0301234567"_s, false);
        m_area->connectIn(m_connection, device, u"Carol Clark"_s, u"0307654321"_s, false);
        QTRY_COMPARE(m_calls->callsCount(), 2);
        QTRY_VERIFY(m_calls->isInConference());
        Q_EMIT m_epos->hookButtonPressed();
        if (left == 0) {
            QTRY_COMPARE(m_calls->callsCount(), 0);
            QCOMPARE(m_area->requests(ClientMessage::kHangup).size(), 2);
        } else {
            QVERIFY(f->roundTrip());
            QCOMPARE(m_area->requests(ClientMessage::kHangup).size(), 0);
            QCOMPARE(m_calls->callsCount(), left);
        }
    }

    // A call that rings on the desk phone first is the headset's once it moves to the softphone,
    // and it is announced once.
    void callMovesToTheSoftphone()
    {
        enable(m_epos);
        const PhonecallPtr call = ringIn({ calltest::desk });
        QVERIFY(call);
        QVERIFY(f->roundTrip());
        QVERIFY(m_epos->events.isEmpty());
        const CallArea::Call model = m_area->call(m_connection, quint64(call->id()));
        const CallArea::Channel moved { calltest::softphone, u"moved-%1"_s.arg(call->id()), QString() };
        m_area->pushEvent(m_connection, model, moved, u"ringing"_s);
        const QString id = QString::number(call->id());
        QTRY_COMPARE(m_epos->events, QStringList { u"added "_s + id });
        m_area->pushEvent(m_connection, model, moved, u"busy"_s);
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QTRY_COMPARE(m_epos->events, (QStringList { u"added "_s + id, u"busy "_s + id }));
    }

    // With the softphone's follow-me off, its calls are not the headset's.
    void followMeOff()
    {
        enable(m_epos);
        const data::DevicePtr soft = f->account()->devices()->at(calltest::softphone);
        QVERIFY(soft);
        const auto followMe = [&soft](bool on) {
            soft->setEnabledInternal(on);
            soft->setEnabledExternal(on);
            soft->setEnabledQueue(on);
        };
        followMe(false);
        auto restore = qScopeGuard([&followMe] { followMe(true); });
        QVERIFY(soft->isFollowMeOff());
        const PhonecallPtr ignored = ringIn({ calltest::softphone });
        QVERIFY(ignored);
        m_area->hangupFarEnd(m_connection, quint64(ignored->id()));
        QTRY_VERIFY(!m_calls->findPhonecall(ignored->id()));

        // The marker: with follow-me on again, the next call is the first the headset hears of.
        followMe(true);
        restore.dismiss();
        QVERIFY(!soft->isFollowMeOff());
        const PhonecallPtr taken = ringIn({ calltest::softphone });
        QVERIFY(taken);
        QTRY_VERIFY(!m_epos->events.isEmpty());
        QCOMPARE(m_epos->events.first(), u"added "_s + QString::number(taken->id()));
    }

    // The light follows every call of the user (here the desk phone's): the ring sound for an
    // incoming call, red when connected, steady yellow for a call waiting, green when all ended.
    void busylightFollowsTheCalls()
    {
        QVERIFY(enableBusylight());
        const PhonecallPtr first = ringIn({ calltest::desk });
        QVERIFY(first);
        QCOMPARE(nextReports(1), u"jingle 1 2"_s);
        m_area->answerFarEnd(m_connection, quint64(first->id()));
        QCOMPARE(nextReports(1), u"red"_s);
        const PhonecallPtr second = ringIn({ calltest::desk });
        QVERIFY(second);
        QCOMPARE(nextReports(1), u"yellow"_s);
        m_area->hangupFarEnd(m_connection, quint64(second->id()));
        QCOMPARE(nextReports(1), u"red"_s);
        m_area->hangupFarEnd(m_connection, quint64(first->id()));
        QCOMPARE(nextReports(1), u"green"_s);
        QVERIFY(f->roundTrip());
        QVERIFY(reports().isEmpty());
    }

    // The chosen sound and volume as the light gets them; outside the lists: no sound, volume 2.
    void busylightRingtones_data()
    {
        QTest::addColumn<int>("ringtone");
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("report");
        QTest::newRow("no jingle flashes silently") << 0 << 0 << u"flash"_s;
        QTest::newRow("funky high") << 3 << 4 << u"jingle 3 5"_s;
        QTest::newRow("im2 max") << 10 << 5 << u"jingle 10 6"_s;
        QTest::newRow("mute") << 7 << 1 << u"jingle 7 0"_s;
        QTest::newRow("unknown volume") << 2 << 9 << u"jingle 2 2"_s;
        QTest::newRow("unknown sound") << 11 << 2 << u"flash"_s;
    }

    void busylightRingtones()
    {
        QFETCH(int, ringtone);
        QFETCH(int, volume);
        QFETCH(QString, report);
        QVERIFY(enableBusylight());
        m_kuando->setRingtoneIndex(ringtone);
        m_kuando->setRingtoneVolumeIndex(volume);
        QCOMPARE(m_settings->getValue(u"kuando~ringtoneVolumeIndex"_s).toInt(), volume);
        QSignalSpy playing(m_kuando, &KuandoBusylight::ringtonePlayingChanged);
        m_kuando->playRingtone();
        QVERIFY(m_kuando->ringtonePlaying());
        m_kuando->stopRingtone();
        QVERIFY(!m_kuando->ringtonePlaying());
        QCOMPARE(nextReports(3), report + u", off, green"_s);
        QCOMPARE(playing.size(), 2);

        // The same value again writes nothing and tells nobody.
        QSignalSpy changed(m_kuando, &KuandoBusylight::ringtoneVolumeIndexChanged);
        m_settings->deleteAny(u"kuando~"_s);
        m_kuando->setRingtoneVolumeIndex(volume);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!m_settings->keyExists(u"kuando~ringtoneVolumeIndex"_s));
    }

    // A light enabled, plugged in or enabled again during a call shows the call at once, never
    // green first; a held call is the user's call too: red.
    void busylightPluggedInDuringACall_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("connected") << false;
        QTest::newRow("held") << true;
    }

    void busylightPluggedInDuringACall()
    {
        QFETCH(bool, held);
        const quint64 id
            = m_area->connectIn(m_connection, calltest::desk, u"Bob Baker"_s, u"0301234567"_s, held);
        QTRY_VERIFY(m_calls->findPhonecall(qint64(id)));
        QTRY_COMPARE(m_calls->findPhonecall(qint64(id))->state(), held ? Phonecall::Hold : Phonecall::Busy);
        m_hid->present = { busylight };
        m_settings->setString(u"headset~10171"_s, u"auto"_s);
        QVERIFY(attach({ kuandoVendor }));
        QVERIFY(m_kuando->enabled());
        QCOMPARE(nextReports(1), u"red"_s);

        // A second light: red at once on it as well.
        m_hid->present = { busylight, secondBusylight };
        QSignalSpy changed(m_usb, &service::UsbMonitor::devicesChanged);
        m_native->report({ kuandoVendor });
        QVERIFY(changed.wait());
        QCOMPARE(nextReports(1, secondBusylight.path), u"red"_s);
        QVERIFY(m_kuando->isKeepaliveRunning());

        // Disabled, then configured again by the user: off, then red at once.
        m_hid->present = { busylight };
        m_native->report({ kuandoVendor });
        QVERIFY(changed.wait());
        m_hid->writes.clear();
        m_kuando->doDisable();
        QVERIFY(!m_kuando->enabled());
        QCOMPARE(nextReports(1), u"off"_s);
        Q_EMIT m_kuando->doConfigure();
        QVERIFY(m_kuando->enabled());
        QCOMPARE(nextReports(1), u"red"_s);
    }

    // Holding the connected call keeps the light red and sends nothing; resuming it sends red
    // again, the first report after the hold.
    void busylightHold()
    {
        QVERIFY(enableBusylight());
        const quint64 id
            = m_area->connectIn(m_connection, calltest::desk, u"Bob Baker"_s, u"0301234567"_s, false);
        QTRY_VERIFY(m_calls->findPhonecall(qint64(id)));
        const PhonecallPtr call = m_calls->findPhonecall(qint64(id));
        // It rang on the way (the ring sound, unless the two states came together), then red.
        QTRY_VERIFY(reports().endsWith(u"red"_s));
        m_hid->writes.clear();
        // Held and resumed on the desk phone, as the PBX reports it.
        const CallArea::Call model = m_area->call(m_connection, id);
        m_area->pushEvent(m_connection, model, model.channels.first(), u"hold"_s);
        QTRY_COMPARE(call->state(), Phonecall::Hold);
        QVERIFY(f->roundTrip());
        QVERIFY(reports().isEmpty());
        m_area->pushEvent(m_connection, model, model.channels.first(), u"busy"_s);
        QTRY_COMPARE(call->state(), Phonecall::Busy);
        QCOMPARE(nextReports(1), u"red"_s);
    }

    // A command made while the USB devices are being looked at again goes out after that, not lost.
    void busylightWaitsForTheDeviceRefresh()
    {
        QVERIFY(enableBusylight());
        m_usb->setNotifyDelay(60000);
        const auto restore = qScopeGuard([this] { m_usb->setNotifyDelay(20); });
        m_native->report({ kuandoVendor });
        QVERIFY(m_usb->deviceRefreshInProgress());
        const PhonecallPtr call = ringIn({ calltest::desk });
        QVERIFY(call);
        QVERIFY(f->roundTrip());
        QVERIFY(m_hid->writes.isEmpty());
        m_usb->notifyDevicesChanged();
        QCOMPARE(nextReports(1), u"jingle 1 2"_s);
    }

    // Keepalives while a light is attached; disabling turns the light off and stops them.
    void busylightKeepaliveAndDisable()
    {
        QVERIFY(enableBusylight());
        m_kuando->setKeepaliveInterval(20);
        m_kuando->checkKeepalive();
        QTRY_VERIFY(m_hid->writes.size() >= 2);
        const QStringList keepalives = reports();
        m_hid->writes.clear();
        QCOMPARE(QSet<QString>(keepalives.begin(), keepalives.end()), QSet<QString> { u"keepalive"_s });
        m_kuando->doDisable();
        QCOMPARE(nextReports(1), u"off"_s);
        QVERIFY(!m_kuando->isKeepaliveRunning());
        QVERIFY(!m_kuando->enabled());
        QVERIFY(!m_kuando->hasAttachedDevice());
    }

    // The light unplugged: its toasts go, and after the delay its support stops.
    void busylightUnplugged()
    {
        QVERIFY(enableBusylight());
        m_toasts->addCustomToast(lcTest(), data::ui::Toast::Info, u"New Kuando Busylight detected"_s, -1,
            QString(), u"KuandoToast"_s);
        m_toasts->addCustomToast(
            lcTest(), data::ui::Toast::Error, u"No driver"_s, -1, QString(), u"HeadsetEnablingFailed"_s);
        m_hid->present.clear();
        QVERIFY(attach({ polyVendor }));
        QVERIFY(!toastTags().contains(u"KuandoToast"_s));
        QVERIFY(!toastTags().contains(u"HeadsetEnablingFailed"_s));
        QVERIFY(toastTexts().contains(u"Headset detached: Kuando Busylight"_s));
        QTRY_VERIFY(!m_kuando->enabled());
    }

    // Settings > Headsets open while a call rings on the Busylight: the page's try of the ring
    // sound is not the call's ring. Going with the page (which the main window hides or closes for
    // a new call) leaves the call's ring; "Play" during the ring tries the sound and "Stop" brings
    // the call's ring back; a call that rings during a try ends the try. The call answered, the
    // light is red.
    void busylightTryAndACallsRing_data()
    {
        QTest::addColumn<QStringList>("steps"); // play (the page's button), ring, hide, close
        QTest::addColumn<QStringList>("buttonTexts"); // the button's text at each press
        QTest::addColumn<QString>("expected");
        QTest::newRow("page hidden for the call")
            << QStringList { u"ring"_s, u"hide"_s } << QStringList() << u"jingle 1 2, red"_s;
        QTest::newRow("page closed for the call")
            << QStringList { u"ring"_s, u"close"_s } << QStringList() << u"jingle 1 2, red"_s;
        QTest::newRow("tried and stopped during the ring")
            << QStringList { u"ring"_s, u"play"_s, u"play"_s } << QStringList { u"Play"_s, u"Stop"_s }
            << u"jingle 1 2, jingle 1 2, jingle 1 2, red"_s;
        QTest::newRow("ringing during a try")
            << QStringList { u"play"_s, u"ring"_s, u"hide"_s } << QStringList { u"Play"_s }
            << u"jingle 1 2, jingle 1 2, red"_s;
    }

    void busylightTryAndACallsRing()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, buttonTexts);
        QFETCH(QString, expected);
        QVERIFY(enableBusylight());
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        engine.addImportPath(u"qrc:/"_s);
        ui::ViewSingletons::publish(&engine, u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(&engine, u"HeadsetController"_s, m_controller);
        ui::ViewSingletons::publish(&engine, u"QuveraTheme"_s, f->registry.get<ui::QuveraTheme>().data());
        QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/app/mainContent/settings/HeadsetSettings.qml"_s));
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(page, qPrintable(component.errorString()));
        QQuickItem* button = findItem(page.get(), u"kuandoPlayRingtone"_s);
        QVERIFY(button);

        // The light's reports without its keepalives.
        const auto shown = [this] {
            QStringList names = reports();
            names.removeAll(u"keepalive"_s);
            return names;
        };
        QStringList texts;
        PhonecallPtr call;
        for (const QString& step : steps) {
            const qsizetype before = shown().size();
            if (step == u"ring"_s) {
                QVERIFY((call = ringIn({ calltest::desk })));
                QTRY_VERIFY(shown().size() > before);
            } else if (step == u"play"_s) {
                texts << button->property("text").toString();
                QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
            } else if (step == u"hide"_s) {
                page->setVisible(false);
            } else if (step == u"close"_s) {
                button = nullptr;
                page.reset();
            }
        }
        QCOMPARE(texts, buttonTexts);
        QVERIFY(call);
        m_area->answerFarEnd(m_connection, quint64(call->id()));
        QTRY_VERIFY(shown().endsWith(u"red"_s));
        QCOMPARE(shown().join(u", "_s), expected);
        QVERIFY(!m_kuando->ringtonePlaying());
        if (button)
            QCOMPARE(button->property("text").toString(), u"Play"_s);
    }

    // The settings page: each vendor with its state and the choice, which is stored; the Busylight's
    // sound choice while it runs; nothing cut in the pane of a 1280 x 720 or 1920 x 1080 window.
    void settingsPage_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280 x 720") << 320;
        QTest::newRow("1920 x 1080") << 760;
    }

    void settingsPage()
    {
        QFETCH(int, width);
        QVERIFY(enableBusylight());
        m_poly->setEnabledState(AbstractHeadset::Ignore);
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        engine.addImportPath(u"qrc:/"_s); // the controls style
        ui::ViewSingletons::publish(&engine, u"CurrentAccount"_s, f->account());
        ui::ViewSingletons::publish(&engine, u"HeadsetController"_s, m_controller);
        ui::ViewSingletons::publish(&engine, u"QuveraTheme"_s, f->registry.get<ui::QuveraTheme>().data());
        QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/app/mainContent/settings/HeadsetSettings.qml"_s));
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(page, qPrintable(component.errorString()));
        page->setWidth(width);
        page->setHeight(page->implicitHeight());
        QCoreApplication::processEvents();

        const auto vendor
            = [&page](const QString& name) { return findItem(page.get(), u"headsetVendor_"_s + name); };
        const auto text = [](QQuickItem* row, const char* name) {
            QQuickItem* item = findItem(row, QLatin1String(name));
            return item ? item->property("text").toString() : u"<none>"_s;
        };
        QCOMPARE(text(vendor(u"Kuando Busylight"_s), "headsetVendorTitle"), u"Kuando Busylight (active)"_s);
        QCOMPARE(text(vendor(u"Kuando Busylight"_s), "headsetVendorState"), u"Enabled"_s);
        QCOMPARE(text(vendor(u"EPOS / Sennheiser"_s), "headsetVendorState"),
            u"Auto: enabled when a device is attached"_s);
        QCOMPARE(text(vendor(u"Poly / Plantronics"_s), "headsetVendorState"), u"Ignored"_s);
        QCOMPARE(text(vendor(u"Jabra"_s), "headsetVendorState"), u"Not available on this computer"_s);
        QVERIFY(findItem(page.get(), u"kuandoRingtone"_s));

        // Choosing "Ignore" stores it.
        QQuickItem* choice = findItem(vendor(u"EPOS / Sennheiser"_s), u"headsetVendorChoice"_s);
        QVERIFY(choice);
        QVERIFY(choice->isEnabled()); // the softphone is the selected device
        QVERIFY(QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, 1)));
        QCOMPARE(m_epos->enabledState(), AbstractHeadset::Ignore);
        QCOMPARE(m_settings->getValue(u"headset~5013"_s).toString(), u"ignore"_s);
        QCOMPARE(text(vendor(u"EPOS / Sennheiser"_s), "headsetVendorState"), u"Ignored"_s);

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
            QVERIFY(window.grabWindow().save(shots + u"/%1-%2.png"_s.arg(u"headset-settings"_s).arg(width)));
            disconnect(following);
            page->setParentItem(nullptr);
        }

        // With the desk phone selected nothing is editable, the Busylight's choice and sounds
        // neither. The Busylight not running shows its name alone, a headset "(inactive)".
        f->account()->devices()->selectDevice(calltest::desk);
        const auto reselect
            = qScopeGuard([this] { f->account()->devices()->selectDevice(calltest::softphone); });
        QCoreApplication::processEvents();
        QVERIFY(findItem(page.get(), u"headsetSettingsSoftphoneHint"_s)->isVisible());
        for (const QString& name : { u"Kuando Busylight"_s, u"EPOS / Sennheiser"_s, u"Poly / Plantronics"_s })
            QVERIFY2(!findItem(vendor(name), u"headsetVendorChoice"_s)->isEnabled(), qPrintable(name));
        QVERIFY(!findItem(page.get(), u"kuandoRingtoneSettings"_s)->isEnabled());
        m_kuando->doDisable();
        QCOMPARE(text(vendor(u"Kuando Busylight"_s), "headsetVendorTitle"), u"Kuando Busylight"_s);
        QCOMPARE(
            text(vendor(u"Poly / Plantronics"_s), "headsetVendorTitle"), u"Poly / Plantronics (inactive)"_s);
    }

    // "Configure" in the main window's toast of a new Busylight, and in that of a headset whose
    // enabling failed, opens the integration's popup there, which follows the enabling: the
    // Busylight's settings once it runs, the reason when the headset fails again.
    void toastConfigureOpensThePopup_data()
    {
        QTest::addColumn<bool>("light");
        QTest::addColumn<QString>("popupName");
        QTest::addColumn<QString>("popupState");
        QTest::newRow("new Busylight") << true << u"kuandoPopup"_s << u"enablingIsDone"_s;
        QTest::newRow("failed headset") << false << u"headsetPopup"_s << u"enablingFailed"_s;
    }

    void toastConfigureOpensThePopup()
    {
        QFETCH(bool, light);
        QFETCH(QString, popupName);
        QFETCH(QString, popupState);
        auto* window = qobject_cast<QQuickWindow*>(m_loader->openWindow(u"view/MainForm.qml"_s, this));
        QVERIFY(window);
        const auto closeWindow = qScopeGuard([this, window] { m_loader->destroyWindow(window); });
        if (light) {
            m_hid->present = { busylight };
            QVERIFY(attach({ kuandoVendor }));
        } else {
            m_poly->outcome = RecordingHeadset::Outcome::Failed;
            QVERIFY(attach({ polyVendor }));
        }
        QQuickItem* configure = nullptr;
        QTRY_VERIFY((configure = findItem(window->contentItem(), u"headsetToastConfigure"_s)));
        QVERIFY(QMetaObject::invokeMethod(configure, "clicked"));

        auto* popupLoader = window->findChild<QQuickItem*>(u"popupLoader"_s);
        QVERIFY(popupLoader);
        QObject* popup = nullptr;
        QTRY_VERIFY((popup = popupLoader->property("item").value<QObject*>()));
        QCOMPARE(popup->objectName(), popupName);
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(popup->property("currentState").toString(), popupState);
        if (light) {
            QVERIFY(m_kuando->enabled());
            QCOMPARE(m_settings->getValue(u"headset~10171"_s).toString(), u"auto"_s);
        } else {
            QCOMPARE(popup->property("reason").toString(), u"No driver"_s);
            QCOMPARE(m_poly->events, (QStringList { u"enable"_s, u"enable"_s }));
        }
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QTRY_VERIFY(!popupLoader->property("item").value<QObject*>());
    }

    // The Busylight's popup: its settings once the light runs, the reason when enabling fails.
    void kuandoPopup()
    {
        QVERIFY(enableBusylight());
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        engine.addImportPath(u"qrc:/"_s); // the controls style
        ui::ViewSingletons::publish(&engine, u"QuveraTheme"_s, f->registry.get<ui::QuveraTheme>().data());
        QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/app/mainContent/headset/KuandoPopup.qml"_s));
        std::unique_ptr<QObject> popup(component.createWithInitialProperties(
            { { u"headset"_s, QVariant::fromValue(static_cast<QObject*>(m_kuando)) } }));
        QVERIFY2(popup, qPrintable(component.errorString()));
        QCOMPARE(popup->property("currentState").toString(), u"enablingIsDone"_s);
        Q_EMIT m_kuando->enablingFailed(u"No driver"_s, u"Install the <b>driver</b>"_s);
        QCOMPARE(popup->property("currentState").toString(), u"enablingFailed"_s);
        QCOMPARE(popup->property("reason").toString(), u"No driver"_s);
        Q_EMIT m_kuando->supportEnabled();
        QCOMPARE(popup->property("currentState").toString(), u"enablingIsDone"_s);
    }

    // Jabra: the library initialised once, on the first enabling that it accepts.
    void jabraEnabling()
    {
        auto* sdk = new RecordingJabraSdk;
        sdk->initializes = false;
        JabraHeadset headset(m_service, m_calls, std::unique_ptr<jabra::JabraSdk>(sdk), "app-id");
        QSignalSpy failed(&headset, &AbstractHeadset::enablingFailed);
        QSignalSpy enabled(&headset, &AbstractHeadset::supportEnabled);
        QTest::ignoreMessage(QtWarningMsg, "Could not initialize jabra support!");
        headset.doEnable();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), u"Enabling Jabra headset failed."_s);
        QVERIFY(!headset.enabled());
        sdk->initializes = true;
        headset.doEnable();
        QVERIFY(headset.enabled());
        headset.doDisable();
        headset.doEnable();
        QCOMPARE(enabled.size(), 2);
        QCOMPARE(sdk->initializations, 2);
        QCOMPARE(sdk->takeCalls(), (QStringList { u"app id app-id"_s, u"app id app-id"_s }));
    }

    // The four indicators from all of the user's calls, on any device.
    void jabraIndicators_data()
    {
        QTest::addColumn<CallSpecs>("calls");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QString>("written");
        using Calls = CallSpecs;
        const QString reset = u"ringer 3 off, hold 3 off, offhook 3 off, mute 3 off"_s;
        QTest::newRow("no calls: all off, every time") << Calls() << false << reset;
        QTest::newRow("only a call before dialling")
            << Calls { { Phonecall::Precall, true } } << false << reset;
        QTest::newRow("incoming ringing")
            << Calls { { Phonecall::Ringing, false } } << false << u"ringer 3 on"_s;
        QTest::newRow("outgoing ringing")
            << Calls { { Phonecall::Ringing, true } } << false << u"offhook 3 on"_s;
        QTest::newRow("ringing beside an outbound call") << Calls { { Phonecall::Ringing, false },
            { Phonecall::Hold, true } } << false << u"offhook 3 on"_s;
        QTest::newRow("busy and held")
            << Calls { { Phonecall::Busy, false }, { Phonecall::Hold, false } } << false << u"offhook 3 on"_s;
        QTest::newRow("only held") << Calls { { Phonecall::Hold, false } } << false
                                   << u"hold 3 on, offhook 3 on"_s;
        QTest::newRow("muted") << Calls { { Phonecall::Busy, true } } << true << u"offhook 3 on, mute 3 on"_s;
    }

    void jabraIndicators()
    {
        QFETCH(CallSpecs, calls);
        QFETCH(bool, muted);
        QFETCH(QString, written);
        auto* sdk = new RecordingJabraSdk;
        JabraHeadset headset(m_service, m_calls, std::unique_ptr<jabra::JabraSdk>(sdk), QByteArray());
        headset.doEnable();
        sdk->fire([](const jabra::JabraSdk::Callbacks& c) { c.deviceAttached(3, u"Evolve2 65"_s, false); });
        QTRY_VERIFY(headset.hasAttachedDevice());
        for (const auto& [state, outbound] : calls) {
            const auto call = QSharedPointer<Phonecall>::create();
            call->setState(Phonecall::PhoneStateType(state));
            call->setOutbound(outbound);
            m_calls->addNewCall(call);
        }
        m_calls->setMuted(muted);
        sdk->takeCalls();
        headset.syncState();
        QCOMPARE(sdk->takeCalls().join(u", "_s), written);
        // Unchanged: nothing again, except the reset, which always writes.
        headset.syncState();
        const bool isReset = written.startsWith(u"ringer 3 off"_s);
        QCOMPARE(sdk->takeCalls().join(u", "_s), isReset ? written : QString());
        m_calls->setMuted(false);
    }

    // With a dongle and a headset only the dongle is shown the calls; the buttons come from the
    // library's thread and act once per change.
    void jabraDongleAndButtons()
    {
        auto* sdk = new RecordingJabraSdk;
        JabraHeadset headset(m_service, m_calls, std::unique_ptr<jabra::JabraSdk>(sdk), QByteArray());
        QSignalSpy attached(&headset, &AbstractHeadset::headsetAttached);
        QSignalSpy detached(&headset, &AbstractHeadset::headsetDetached);
        QSignalSpy hook(&headset, &AbstractHeadset::hookButtonPressed);
        QSignalSpy hold(&headset, &AbstractHeadset::holdButtonPressed);
        QSignalSpy mute(&headset, &AbstractHeadset::muteButtonPressed);
        headset.doEnable();
        sdk->fire([](const jabra::JabraSdk::Callbacks& c) {
            c.deviceAttached(5, u"Evolve2 85"_s, false);
            c.deviceAttached(1, u"Link 380"_s, true);
            c.buttonInput(9, 1, true); // no such device
        });
        QTRY_COMPARE(attached.size(), 2);
        QCOMPARE(headset.alternativeVendorNames(), QStringList { u"Link 380"_s });
        const auto call = QSharedPointer<Phonecall>::create();
        call->setState(Phonecall::Busy);
        m_calls->addNewCall(call);
        sdk->takeCalls();
        headset.syncState();
        QCOMPARE(sdk->takeCalls(), QStringList { u"offhook 1 on"_s });

        sdk->fire([](const jabra::JabraSdk::Callbacks& c) {
            c.buttonInput(1, 1, true); // as shown: no press
            c.buttonInput(1, 3, false); // flash
            c.buttonInput(1, 2, true);
            c.buttonInput(1, 1, false);
        });
        QTRY_COMPARE(hook.size(), 1);
        QCOMPARE(hold.size(), 1);
        QCOMPARE(mute.size(), 1);
        QCOMPARE(sdk->takeCalls(),
            (QStringList { u"offhook 1 on"_s, u"hold 1 off"_s, u"mute 1 on"_s, u"offhook 1 off"_s }));

        // The headset goes: the dongle alone is shown the calls under the vendor's name.
        sdk->fire([](const jabra::JabraSdk::Callbacks& c) { c.deviceRemoved(5); });
        QTRY_COMPARE(detached.size(), 1);
        QCOMPARE(detached.first().first().toString(), u"Evolve2 85"_s);
        QCOMPARE(headset.alternativeVendorNames(), QStringList { u"Jabra"_s });

        // Disabled: buttons are ignored.
        headset.doDisable();
        sdk->fire([](const jabra::JabraSdk::Callbacks& c) {
            c.buttonInput(1, 3, true);
            c.deviceRemoved(1); // the marker: the list is kept while disabled
        });
        QTRY_COMPARE(detached.size(), 2);
        QCOMPARE(hold.size(), 1);
        QVERIFY(sdk->takeCalls().isEmpty());
    }

    // Callbacks of the library that come after the integration is gone reach nothing (under the
    // sanitizers a callback that reached the deleted integration fails the program).
    void jabraCallbacksAfterTeardown()
    {
        auto* sdk = new RecordingJabraSdk;
        std::unique_ptr<jabra::JabraSdk> owned(sdk);
        auto headset = std::make_unique<JabraHeadset>(m_service, m_calls, std::move(owned), QByteArray());
        headset->doEnable();
        // Queued before the integration goes, then after it went.
        sdk->fire([](const jabra::JabraSdk::Callbacks& c) { c.deviceAttached(2, u"Speak 750"_s, false); });
        const jabra::JabraSdk::Callbacks kept = [sdk] {
            jabra::JabraSdk::Callbacks copy;
            sdk->fire([&copy](const jabra::JabraSdk::Callbacks& c) { copy = c; });
            return copy;
        }();
        headset.reset();
        std::thread late([&kept] {
            kept.deviceAttached(4, u"Speak 750"_s, false);
            kept.buttonInput(2, 1, true);
        });
        late.join();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void jabraButtonNames_data()
    {
        QTest::addColumn<unsigned>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("off-hook") << 1u << u"OffHook(1)"_s;
        QTest::newRow("first key") << 5u << u"Key0(5)"_s;
        QTest::newRow("last key") << 14u << u"Key9(14)"_s;
        QTest::newRow("gap") << 18u << u"Unknown(18)"_s;
        QTest::newRow("last named") << 33u << u"HeadsetConnection(33)"_s;
        QTest::newRow("beyond") << 40u << u"Unknown(40)"_s;
    }

    void jabraButtonNames()
    {
        QFETCH(unsigned, button);
        QFETCH(QString, name);
        QCOMPARE(JabraHeadset::textForButtonValue(button), name);
    }

    // The hub's routes as they go out, and the reading of its replies.
    void polyHubReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("conclusion");
        QTest::newRow("session id") << QByteArray(R"({"Result":"5A1D"})")
                                    << u"session 5A1D, not registered"_s;
        QTest::newRow("session id a number")
            << QByteArray(R"({"Result":7})") << u"malformed, not registered"_s;
        QTest::newRow("registered") << QByteArray(R"({"Result":true,"Description":"Register Plugin"})")
                                    << u"malformed, registered"_s;
        QTest::newRow("true with another description")
            << QByteArray(R"({"Result":true,"Description":"Other"})") << u"malformed, not registered"_s;
        QTest::newRow("plugin exists")
            << QByteArray(R"({"Result":false,"Err":{"Description":"Plugin exists"}})")
            << u"malformed, registered"_s;
    }

    void polyHubReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, conclusion);
        const QJsonObject object = QJsonDocument::fromJson(reply).object();
        const auto session = PolyHubClient::sessionId(object);
        QCOMPARE((session ? u"session "_s + *session : u"malformed"_s)
                + (PolyHubClient::isRegistered(object) ? u", registered"_s : u", not registered"_s),
            conclusion);
    }

    void polyHubEventsAndCalls()
    {
        auto events = PolyHubClient::events(
            QJsonDocument::fromJson(R"({"isError":true,"Err":{"Description":"Invalid session id"}})")
                .object());
        QVERIFY(events.isError && events.invalidSession);
        events = PolyHubClient::events(
            QJsonDocument::fromJson(R"({"isError":true,"Err":{"Description":"x"}})").object());
        QVERIFY(events.isError && !events.invalidSession);
        events = PolyHubClient::events(QJsonDocument::fromJson(
            R"({"Result":[{"Event_Log_Type_Name":"HeadsetButtonPressed","Event_Name":"Talk"}]})")
                                           .object());
        QVERIFY(!events.isError);
        QCOMPARE(events.events.size(), 1);
        QVERIFY(PolyHubClient::isAnswerCallAccepted(
            QJsonDocument::fromJson(R"({"Result":true,"Description":"Answered Call"})").object()));
        QVERIFY(!PolyHubClient::isOutgoingCallAccepted(
            QJsonDocument::fromJson(R"({"Result":true,"Description":"Answered Call"})").object()));
        QCOMPARE(PolyHubClient::audioStateRoute(PolyHubClient::MonoOn),
            u"DeviceServices/AudioState?state=MonoOn"_s);
        QCOMPARE(
            PolyHubClient::muteCallRoute(false), u"CallServices/MuteCall?name=quvera Client&muted=false"_s);
        QCOMPARE(PolyHubClient::incomingCallRoute(1),
            u"CallServices/IncomingCall?name=quvera Client&callID={Id:1}&contact={Name:-}&tones=Unknown&route=ToHeadset"_s);
    }

    // Against a hub on the loopback: the request as it goes out, the reply read, and a hub that
    // keeps a request unanswered ends it with the time-out.
    void polyHubRequests()
    {
        ScriptedHttpServer hub;
        QVERIFY(hub.listen(QHostAddress(u"127.0.0.251"_s)));
        hub.bodies.insert(
            u"/Spokes/SessionManager/Register"_s, R"({"Result":true,"Description":"Register Plugin"})");
        PolyHubClient client;
        client.setBaseUrl(QUrl(u"http://127.0.0.251:%1/Spokes/"_s.arg(hub.serverPort())));
        client.setRequestTimeout(300);
        std::optional<std::optional<QJsonObject>> answer;
        client.get(PolyHubClient::registerRoute(),
            [&answer](const std::optional<QJsonObject>& reply) { answer = reply; });
        QTRY_VERIFY(answer.has_value());
        QVERIFY(answer->has_value() && PolyHubClient::isRegistered(**answer));
        QCOMPARE(hub.targets, QStringList { u"/Spokes/SessionManager/Register?name=quvera%20Client"_s });

        QSignalSpy failed(&client, &PolyHubClient::requestFailed);
        answer.reset();
        client.get(PolyHubClient::attachRoute(),
            [&answer](const std::optional<QJsonObject>& reply) { answer = reply; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
        QVERIFY(!answer->has_value());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(),
            u"http://127.0.0.251:%1/Spokes/DeviceServices/Attach"_s.arg(hub.serverPort()));
    }
};

QTEST_MAIN(TestHeadsetController)
#include "tst_headsetcontroller.moc"
