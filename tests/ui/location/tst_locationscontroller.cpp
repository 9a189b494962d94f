// The locations controller: the history of recent dynamic locations behind the location combo box,
// the device remembered for each location, the requests the combo box makes, and the cached list
// of locations (never with SIP passwords).
#include "cmd/location/LocationList.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "legacy.pb.h"
#include "support/DeviceFixture.h"
#include "support/StoreFixture.h"
#include "ui/location/LocationsController.h"

#include <QSignalSpy>
#include <QTest>

using qv::cmd::location::Location;

namespace {

const QString office = QStringLiteral("Office");
const QString noLocation = QStringLiteral("No location");

// The office with a desk phone and the softphone (which has SIP credentials).
Location officeLocation()
{
    Location location = DeviceFixture::location(office, true,
        { DeviceFixture::desk(11, QStringLiteral("desk")),
            DeviceFixture::softphone(
                12, QStringLiteral("softphone"), QStringLiteral("peer12"), QStringLiteral("s3cret")) },
        1);
    location.items[0].phonedeviceRef().setCaption(QStringLiteral("Desk phone"));
    return location;
}

// A dynamic location whose one desk phone is named after it.
Location dynamicLocation(int id, const QString& name)
{
    return DeviceFixture::location(
        name, false, { DeviceFixture::desk(100 + id, name.toLower() + QStringLiteral("-phone")) }, id);
}

qv::cmd::location::LocationList current(const QString& dynamicName = QString(), int id = 2)
{
    qv::cmd::location::LocationList list;
    list.items << officeLocation();
    if (!dynamicName.isEmpty())
        list.items << dynamicLocation(id, dynamicName);
    return list;
}

} // namespace

class TestLocationsController : public QObject
{
    Q_OBJECT

    StoreFixture* m_store = nullptr;
    ui::LocationsController* m_controller = nullptr;

    data::LocationList* locations() const { return m_store->account()->locations(); }
    data::DeviceList* devices() const { return m_store->account()->devices(); }
    service::SettingsStore* settings() const { return m_store->settings; }
    QStringList rows() const { return m_controller->recentLocations()->stringList(); }
    QStringList storedHistory() const
    {
        return settings()->getValueAsStringList(ui::LocationsController::S_LOCATION_HISTORY);
    }
    QStringList deviceKeys() const
    {
        return m_store->rows(QStringLiteral(
            "SELECT key FROM settings WHERE key LIKE 'location~history~devices%' ORDER BY key"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_store = new StoreFixture;
        m_store->start();
        m_controller = new ui::LocationsController;
        m_store->registry.add(m_controller);
        m_controller->setRegistry(&m_store->registry);
        m_controller->initController();
    }

    void cleanupTestCase() { delete m_store; }

    void init()
    {
        settings()->deleteAny(QStringLiteral("location~"));
        locations()->onCurrentLocationReceived(current());
        settings()->deleteAny(QStringLiteral("location~"));
    }

    // The newest dynamic location comes first; the history keeps three, without duplicates, and the
    // combo box shows "No location" before them.
    void history_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("new location pushes out the oldest")
            << QStringList { "A", "B", "C" } << "D" << QStringList { "D", "A", "B" };
        QTest::newRow("known location moves to the front")
            << QStringList { "A", "B", "C" } << "B" << QStringList { "B", "A", "C" };
        QTest::newRow("static location only") << QStringList { "A", "B" } << "" << QStringList { "A", "B" };
        QTest::newRow("first location") << QStringList {} << "A" << QStringList { "A" };
    }

    void history()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, entered);
        QFETCH(QStringList, expected);
        settings()->setStringList(ui::LocationsController::S_LOCATION_HISTORY, stored);
        QSignalSpy changed(m_controller, &ui::LocationsController::locationChanged);
        QSignalSpy fetch(locations(), &data::LocationList::doRequestAllLocations);
        locations()->onCurrentLocationReceived(current(entered));
        QCOMPARE(storedHistory(), expected);
        QCOMPARE(rows(), (QStringList { noLocation } + expected));
        QCOMPARE(m_controller->recentLocationIndex(), entered.isEmpty() ? 0 : 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fetch.count(), 1);
    }

    // After a logout the dynamic location stays, emptied: the user is back at the static location.
    // An empty name neither enters the history nor names a device key.
    void logoutLeavesNoEmptyLocation()
    {
        locations()->onCurrentLocationReceived(current(QStringLiteral("Meeting room")));
        devices()->selectDevice(QStringLiteral("desk"));
        locations()->onCurrentLocationReceived(current());
        QVERIFY(locations()->hasDynamicLocation());
        QCOMPARE(storedHistory(), (QStringList { "Meeting room" }));
        QCOMPARE(rows(), (QStringList { noLocation, "Meeting room" }));
        QCOMPARE(m_controller->recentLocationIndex(), 0);
        devices()->selectDevice(QStringLiteral("softphone"));
        QVERIFY(!deviceKeys().contains(QStringLiteral("location~history~devices~")));
        QCOMPARE(settings()->getValueAsString(QStringLiteral("location~history~devices~Office")),
            QStringLiteral("softphone"));
        // The full list later does not bring an empty row back either.
        qv::cmd::location::LocationList all = current(QStringLiteral("Meeting room"));
        locations()->onAllLocationsReceived(all);
        QCOMPARE(rows(), (QStringList { noLocation, "Meeting room" }));
    }

    // The full list of locations drops the rows of locations the PBX no longer has, not the history.
    void fullListPrunesRows()
    {
        settings()->setStringList(ui::LocationsController::S_LOCATION_HISTORY, { "B", "C" });
        locations()->onCurrentLocationReceived(current(QStringLiteral("A")));
        QCOMPARE(rows(), (QStringList { noLocation, "A", "B", "C" }));
        qv::cmd::location::LocationList all;
        all.items << officeLocation() << dynamicLocation(2, QStringLiteral("A"))
                  << dynamicLocation(4, QStringLiteral("D")) << dynamicLocation(3, QStringLiteral("C"));
        locations()->onAllLocationsReceived(all);
        QCOMPARE(rows(), (QStringList { noLocation, "A", "C" }));
        QCOMPARE(storedHistory(), (QStringList { "A", "B", "C" }));
    }

    // The combo box: another row asks for that location by its resource name, row 0 leaves the
    // dynamic location, the current row does nothing.
    void pickingARow()
    {
        settings()->setStringList(ui::LocationsController::S_LOCATION_HISTORY, { "B" });
        locations()->onCurrentLocationReceived(current(QStringLiteral("A")));
        qv::cmd::location::LocationList all;
        all.items << officeLocation() << dynamicLocation(2, QStringLiteral("A"))
                  << dynamicLocation(7, QStringLiteral("B"));
        locations()->onAllLocationsReceived(all);
        QCOMPARE(m_controller->recentLocationIndex(), 1);

        QSignalSpy change(locations(), &data::LocationList::doLocationChange);
        QSignalSpy logout(locations()->dynamicLocation().data(), &data::DynamicLocation::doLocationLogout);
        m_controller->setRecentLocationIndex(1);
        m_controller->setRecentLocationIndex(5);
        QCOMPARE(change.count(), 0);
        m_controller->setRecentLocationIndex(2);
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.first().first().toString(), QStringLiteral("locations/location-7"));
        m_controller->setRecentLocationIndex(0);
        QCOMPARE(logout.count(), 1);
        QCOMPARE(change.count(), 1);
    }

    // The device a run starts with (restored or chosen at start) is no change to announce; the
    // next choice is.
    void firstDeviceOfARun()
    {
        // A controller of its own, as a start makes it; it takes the shared one's place.
        auto* fresh = new ui::LocationsController;
        m_store->registry.add(fresh);
        fresh->setRegistry(&m_store->registry);
        fresh->initController();
        m_controller = fresh;
        QSignalSpy toasts(m_store->toasts, &service::ToastService::info);
        const auto pick = [this] {
            return devices()->selectedDeviceName() == QLatin1String("desk") ? QStringLiteral("softphone")
                                                                            : QStringLiteral("desk");
        };
        devices()->selectDevice(pick());
        QCOMPARE(toasts.count(), 0);
        devices()->selectDevice(pick());
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.first().at(1).toString(),
            QStringLiteral("The new preferred device is: ") + devices()->selectedDevice()->caption());
    }

    // Each location remembers the device chosen there and selects it again on return.
    void preferredDevicePerLocation()
    {
        locations()->onCurrentLocationReceived(current(QStringLiteral("A")));
        devices()->selectDevice(QStringLiteral("desk"));
        QCOMPARE(settings()->getValueAsString(QStringLiteral("location~history~devices~A")),
            QStringLiteral("desk"));
        locations()->onCurrentLocationReceived(current(QStringLiteral("B"), 3));
        devices()->selectDevice(QStringLiteral("softphone"));
        QCOMPARE(settings()->getValueAsString(QStringLiteral("location~history~devices~B")),
            QStringLiteral("softphone"));
        QSignalSpy toasts(m_store->toasts, &service::ToastService::info);
        locations()->onCurrentLocationReceived(current(QStringLiteral("A")));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("desk"));
        // The toast names the device by its caption.
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("The new preferred device is: Desk phone"));
        locations()->onCurrentLocationReceived(current(QStringLiteral("B"), 3));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("softphone"));
    }

    // Without a usable preferred device: a desk phone gives way to the dynamic location's first
    // device; otherwise the first device with SIP credentials is taken.
    void fallbackDevice()
    {
        locations()->onCurrentLocationReceived(current(QStringLiteral("A")));
        devices()->selectDevice(QStringLiteral("desk"));
        settings()->deleteAny(QStringLiteral("location~history~devices"));
        locations()->onCurrentLocationReceived(current(QStringLiteral("C"), 5));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("c-phone"));
        QCOMPARE(settings()->getValueAsString(QStringLiteral("location~history~devices~C")),
            QStringLiteral("c-phone"));

        devices()->selectDevice(QStringLiteral("softphone"));
        settings()->deleteAny(QStringLiteral("location~history~devices"));
        locations()->onCurrentLocationReceived(current(QStringLiteral("D"), 6));
        QCOMPARE(devices()->selectedDeviceName(), QStringLiteral("softphone"));
    }

    // The cached list is the current one without any SIP credentials.
    void cachedListHoldsNoPassword()
    {
        locations()->onCurrentLocationReceived(current(QStringLiteral("A")));
        const QString stored
            = m_store->scalar(QStringLiteral("SELECT value FROM settings WHERE key='client~locations'"))
                  .toString();
        QVERIFY(!stored.isEmpty());
        const QByteArray bytes = QByteArray::fromBase64(stored.toUtf8());
        qv::proto::legacy::LocationList list;
        QVERIFY(list.ParseFromArray(bytes.constData(), int(bytes.size())));
        QCOMPARE(list.locations_size(), 2);
        QCOMPARE(list.locations(0).name(), std::string("Office"));
        QCOMPARE(list.locations(0).id(), 1);
        QCOMPARE(list.locations(1).id(), 2);
        QCOMPARE(list.locations(0).deviceentries(1).phonedevice().name(), std::string("softphone"));
        QVERIFY(!bytes.contains("s3cret"));
        QVERIFY(!bytes.contains("peer12"));
        // The credentials stay in memory for the softphone.
        QCOMPARE(devices()->at(QStringLiteral("softphone"))->peerpass(), QStringLiteral("s3cret"));
    }
};

QTEST_GUILESS_MAIN(TestLocationsController)
#include "tst_locationscontroller.moc"
