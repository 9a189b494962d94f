// The follow-me save against the simulator: the views' save request goes out as one SetLocation
// with every device of the current locations, as the simulator decodes it; a failed save is
// logged and leaves the edits in the devices.
#include "../call/CallSession.h"
#include "areas/LocationArea.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "service/location/FollowMeService.h"
#include "service/location/LocationsService.h"

#include <QMutex>
#include <QMutexLocker>

using ClientMessage = qv::proto::message::ClientMessage;
using pbxsim::LocationArea;

namespace {

constexpr int hostNumber = 214;

// The critical lines of the follow-me service, gathered while the test runs.
QMutex logMutex;
// Guarded by logMutex, as Qt calls a message handler on whichever thread logs.
QStringList followMeFailures;
QtMessageHandler previousHandler = nullptr;

// Takes the matching critical lines out of the normal output and hands everything else to the
// handler installed before. The category can be null, so it is checked before the comparison.
void gatherFailures(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtCriticalMsg && context.category
        && QLatin1String(context.category) == QLatin1String("service.FollowMeService")) {
        QMutexLocker lock(&logMutex);
        followMeFailures.append(text);
        return;
    }
    previousHandler(type, context, text);
}

// Returns a copy made under the lock, so the caller can read it while the handler goes on
// appending.
QStringList failures()
{
    QMutexLocker lock(&logMutex);
    return followMeFailures;
}

// A dynamic location with a single device. The tests find it again by its location id 2 and its
// device id 21, so these must change together with them.
qv::proto::legacy::Location meetingRoom()
{
    qv::proto::legacy::Location location;
    location.set_id(2);
    location.set_name("Meeting room");
    location.set_isstatic(false);
    qv::proto::legacy::DeviceEntry* entry = location.add_deviceentries();
    entry->set_timeoutinternal(20);
    entry->set_configurable(true);
    qv::proto::legacy::Phonedevice* device = entry->mutable_phonedevice();
    device->set_id(21);
    device->set_name("meeting-conf");
    device->set_type("Yealink CP965");
    device->add_capabilities("dial");
    return location;
}

} // namespace

// The tests share one online client. Edits made to the devices in one test are still there in the
// next, while cleanup() takes back the scripted answer and leaves the dynamic location.
class TestFollowMeService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConnectionFixture> f;
    // This pointer and the two below are filled in initTestCase() and belong to the fixture's
    // world: they are not to be used once the fixture is reset.
    LocationArea* m_area = nullptr;
    data::LocationList* m_locations = nullptr;
    service::LocationsService* m_locationsService = nullptr;

    data::DevicePtr desk() const { return f->account()->devices()->at(calltest::desk); }
    // An empty name is the sign that the user is in no dynamic location. hasDynamicLocation()
    // alone does not tell, as it stays true after a logout.
    QString dynamicName() const
    {
        return m_locations->hasDynamicLocation() ? m_locations->dynamicLocation()->displayName() : QString();
    }

    // Saves and waits for the simulator to take the save.
    qv::proto::legacy::SetLocation save()
    {
        // The count is taken before the signal, so an earlier save still in the record is not
        // mistaken for this one.
        const int before = int(m_area->followMeSaves().size());
        Q_EMIT f->account()->devices()->doSaveConfiguration();
        // After five seconds without a save the result is a default message with no locations,
        // which makes the caller's own comparisons fail.
        if (!QTest::qWaitFor([&] { return m_area->followMeSaves().size() > before; }, 5000))
            return {};
        return m_area->followMeSaves().constLast();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Installed before the services exist, so nothing they log is missed; the handler returned
        // here is the one gatherFailures() passes other messages to.
        previousHandler = qInstallMessageHandler(gatherFailures);
        f = std::make_unique<ConnectionFixture>(hostNumber);
        m_locationsService = f->add(new service::LocationsService, 100);
        f->add(new service::FollowMeService, 100);
        QVERIFY(f->startSimulator());
        m_area = f->sim->area<LocationArea>();
        QVERIFY(m_area);
        // Set before the client comes online, so the location is known to the simulator from the
        // start of the session.
        m_area->setDynamicLocations({ meetingRoom() });
        m_locations = f->account()->locations();
        QVERIFY(calltest::comeOnline(*f, calltest::session(QStringLiteral("Alice Example"), true)) >= 0);
    }

    void cleanupTestCase()
    {
        // The fixture goes first, so that lines logged while it is torn down still pass through
        // the gathering handler.
        f.reset();
        qInstallMessageHandler(previousHandler);
    }

    // Runs after each test, a failed one too, so a test that stops halfway in the dynamic location
    // does not carry it into the next.
    void cleanup()
    {
        f->sim->resetScript(ClientMessage::kSetLocation);
        if (!dynamicName().isEmpty()) {
            m_locationsService->logoutFromLocation();
            QTRY_VERIFY(dynamicName().isEmpty());
        }
        // Comes last, so that the traffic of the logout above is wiped as well.
        m_area->clearRecord();
    }

    // The edits of the views go out as they are, beside the untouched devices; a class switched
    // off carries its ringing time negative.
    void savesTheStaticLocation()
    {
        const data::DevicePtr device = desk();
        QVERIFY(device);
        device->setDelayInternal(5);
        device->setEnabledInternal(true);
        // The delay is set although the class is switched off in the next line: the delay has to
        // go out as 10 all the same, with only the ringing time turned negative.
        device->setDelayExternal(10);
        device->setEnabledExternal(false);
        device->setEnabledQueue(true);

        const qv::proto::legacy::SetLocation sent = save();
        QCOMPARE(sent.eventtype(), std::string("changeFollowme"));
        QCOMPARE(QString::fromStdString(sent.username()), f->account()->username());
        QCOMPARE(sent.locationlist().locations_size(), 1);
        const qv::proto::legacy::Location& office = sent.locationlist().locations(0);
        QVERIFY(office.isstatic());
        QCOMPARE(office.id(), 1);
        // The static location has two devices: the desk phone edited above, with id 11, and an
        // untouched one with id 12. Both must be in the message, as a save carries whole locations
        // and not just the changes.
        QCOMPARE(office.deviceentries_size(), 2);
        const qv::proto::legacy::DeviceEntry& entry = office.deviceentries(0);
        QCOMPARE(entry.phonedevice().id(), 11);
        QCOMPARE(entry.delayinternal(), 5);
        QCOMPARE(entry.timeoutinternal(), data::Device::DefaultTimeout);
        QCOMPARE(entry.delayexternal(), 10);
        QCOMPARE(entry.timeoutexternal(), -data::Device::DefaultTimeout);
        QCOMPARE(entry.timeoutqueue(), data::Device::DefaultTimeout);
        // No credentials go back.
        QVERIFY(entry.phonedevice().peerpass().empty());
        QCOMPARE(office.deviceentries(1).phonedevice().id(), 12);
    }

    // In a dynamic location it goes first; once the user left it, only the static one is sent.
    void dynamicLocationFirstAndNeverEmpty()
    {
        // The change is only asked for here. The save has to wait until the new location is
        // current, or it would hold the static one alone.
        Q_EMIT m_locations->doLocationChange(LocationArea::resourceName(2));
        QTRY_COMPARE(dynamicName(), QStringLiteral("Meeting room"));
        qv::proto::legacy::SetLocation sent = save();
        QCOMPARE(sent.locationlist().locations_size(), 2);
        QVERIFY(!sent.locationlist().locations(0).isstatic());
        QCOMPARE(sent.locationlist().locations(0).deviceentries(0).phonedevice().id(), 21);
        QVERIFY(sent.locationlist().locations(1).isstatic());

        m_locationsService->logoutFromLocation();
        QTRY_VERIFY(dynamicName().isEmpty());
        // The list still has its dynamic location object after the logout, just without a name. A
        // save that went by hasDynamicLocation() would therefore send an empty location ahead of
        // the static one.
        QVERIFY(m_locations->hasDynamicLocation());
        sent = save();
        QCOMPARE(sent.locationlist().locations_size(), 1);
        QVERIFY(sent.locationlist().locations(0).isstatic());
        QCOMPARE(sent.locationlist().locations(0).id(), 1);
    }

    // A refused save is logged with the server's code and text; the devices keep the edits.
    void refusedSaveKeepsTheEdits()
    {
        desk()->setDelayQueue(15);
        f->sim->setFailure(ClientMessage::kSetLocation, qv::proto::base::Failure::FAILURE_UNKNOWN,
            QStringLiteral("no such device"));
        // Failures gathered earlier stay in the list, so the test waits for one more than before.
        const qsizetype before = failures().size();
        // Emitted directly and not through save(): a scripted answer bypasses the area, so its
        // list of saves would not grow and save() would run into its time-out.
        Q_EMIT f->account()->devices()->doSaveConfiguration();
        QTRY_COMPARE(failures().size(), before + 1);
        QVERIFY2(
            failures().constLast().startsWith(QLatin1String("Failed to save followMe configuration. Code: ")),
            qPrintable(failures().constLast()));
        QVERIFY(failures().constLast().contains(QLatin1String(" Reason: ")));
        // The edit was made before the refused save, so 15 here shows that the failure did not
        // reset the device to the server's values.
        QCOMPARE(desk()->delayQueue(), 15);
    }
};

QTEST_GUILESS_MAIN(TestFollowMeService)
#include "tst_followmeservice.moc"
