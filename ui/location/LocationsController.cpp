#include "ui/location/LocationsController.h"

#include "data/account/Account.h"
#include "data/device/DeviceList.h"
#include "data/device/LocationList.h"
#include "service/location/LocationsService.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"

#include <QLoggingCategory>

namespace ui {

namespace {
Q_LOGGING_CATEGORY(lcLocationsController, "controller.LocationsController")

bool isUsable(const data::DevicePtr& device)
{
    return device && (!device->isIntegratedExternalPhone() || device->paired());
}
} // namespace

const QString LocationsController::S_DEVICE_HISTORY = QStringLiteral("location~history~devices");
const QString LocationsController::S_LOCATION_HISTORY = QStringLiteral("location~history~recent");
const QString LocationsController::S_CACHED_LOCATIONS = QStringLiteral("client~locations");

LocationsController::LocationsController(QObject* parent)
    : AbstractController(parent)
{ }

LocationsController::~LocationsController() = default;

void LocationsController::initController()
{
    data::Account* user = account();
    connect(user->locations(), &data::LocationList::currentLocationChanged, this,
        &LocationsController::onLocationChanged);
    connect(user->locations(), &data::LocationList::allLocationsChanged, this,
        &LocationsController::onAllLocationsChanged);
    connect(user->devices(), &data::DeviceList::selectedDeviceChanged, this,
        &LocationsController::onSelectedDeviceChanged);
    service::Registry* registry = getRegistry();
    m_settings = registry->get<service::SettingsStore>();
    if (registry->has<service::LocationsService>())
        m_service = registry->get<service::LocationsService>();
    if (registry->has<service::ToastService>())
        m_toasts = registry->get<service::ToastService>();
}

QString LocationsController::deviceKey(const QString& locationName)
{
    return S_DEVICE_HISTORY + QLatin1Char('~') + locationName;
}

QString LocationsController::currentDynamicName() const
{
    const data::DynamicLocationPtr dynamic = account()->locations()->dynamicLocation();
    return dynamic ? dynamic->displayName() : QString();
}

QString LocationsController::currentName() const
{
    // After a logout the dynamic location stays, emptied: the user is back at the static location.
    const QString dynamic = currentDynamicName();
    if (!dynamic.isEmpty())
        return dynamic;
    const data::StaticLocationPtr staticLocation = account()->locations()->staticLocation();
    return staticLocation ? staticLocation->displayName() : QString();
}

void LocationsController::cacheLocations()
{
    // The SIP credentials stay in memory.
    m_settings->setString(
        S_CACHED_LOCATIONS, service::LocationsService::cachedForm(account()->locations()->locationList()));
}

void LocationsController::onLocationChanged()
{
    cacheLocations();
    data::LocationList* locations = account()->locations();
    if (!locations->staticLocation() && !locations->dynamicLocation())
        return;

    QStringList history = m_settings->getValueAsStringList(S_LOCATION_HISTORY);
    // A location without a name (what remains of the dynamic location after a logout) is none.
    history.removeAll(QString());
    const QString dynamicName = currentDynamicName();
    if (!dynamicName.isEmpty()) {
        history.removeAll(dynamicName);
        history.prepend(dynamicName);
    }

    QMap<QString, QString> deviceHistory;
    if (const data::StaticLocationPtr staticLocation = locations->staticLocation();
        staticLocation && !staticLocation->displayName().isEmpty()) {
        const QString key = deviceKey(staticLocation->displayName());
        deviceHistory.insert(key, m_settings->getValueAsString(key));
    }
    while (history.size() > MaxRecentLocations)
        history.removeLast();
    m_settings->setStringList(S_LOCATION_HISTORY, history);
    for (const QString& name : std::as_const(history))
        deviceHistory.insert(deviceKey(name), m_settings->getValueAsString(deviceKey(name)));

    QStringList rows = history;
    rows.prepend(tr("No location"));

    selectDeviceForCurrentLocation(deviceHistory);

    m_settings->deleteAny(S_DEVICE_HISTORY);
    m_settings->setStringMap(deviceHistory);

    m_recentLocations.setStringList(rows);
    Q_EMIT locations->doRequestAllLocations();
    Q_EMIT locationChanged();
}

void LocationsController::selectDeviceForCurrentLocation(QMap<QString, QString>& deviceHistory)
{
    const QString name = currentName();
    if (name.isEmpty())
        return;
    data::DeviceList* devices = account()->devices();
    const QString key = deviceKey(name);
    const data::DevicePtr preferred = devices->at(deviceHistory.value(key));
    if (isUsable(preferred)) {
        devices->selectDevice(preferred->name());
        return;
    }
    const data::DevicePtr selected = devices->at(devices->selectedDeviceName());
    if (selected && !selected->isSoftphone()) {
        const data::DynamicLocationPtr dynamic = account()->locations()->dynamicLocation();
        if (dynamic && !dynamic->devices().isEmpty()) {
            const QString first = dynamic->devices().first()->name();
            devices->selectDevice(first);
            deviceHistory.insert(key, first);
        }
        return;
    }
    QString candidate;
    for (const data::DevicePtr& device : devices->allDevices()) {
        if (device->hasPeerInfo()) {
            candidate = device->name();
            break;
        }
        if (device->capabilities().contains(QStringLiteral("dial")))
            candidate = device->name();
    }
    if (!candidate.isEmpty())
        devices->selectDevice(candidate);
}

void LocationsController::onAllLocationsChanged()
{
    const QString noLocation = tr("No location");
    const data::LocationList* locations = account()->locations();
    QStringList rows = m_recentLocations.stringList();
    rows.erase(
        std::remove_if(rows.begin(), rows.end(),
            [&](const QString& row) { return row != noLocation && !locations->allLocationsContains(row); }),
        rows.end());
    m_recentLocations.setStringList(rows);
    Q_EMIT locationChanged();
}

void LocationsController::onSelectedDeviceChanged()
{
    const data::DevicePtr device = account()->devices()->selectedDevice();
    if (!device || device->name() == m_lastSelectedDevice)
        return;
    // The first device of a run (the one restored at start) is no change to announce.
    const bool changed = !m_lastSelectedDevice.isEmpty();
    m_lastSelectedDevice = device->name();
    const QString name = currentName();
    // Without a location there is nothing to remember the device for.
    if (!name.isEmpty()) {
        if (!m_lastSelectedDevice.isEmpty())
            m_settings->setString(deviceKey(name), m_lastSelectedDevice);
        else
            m_settings->deleteAny(deviceKey(name));
    }
    if (m_toasts && changed)
        Q_EMIT m_toasts->info(lcLocationsController(),
            tr("The new preferred device is: %1").arg(device->caption()), QString(), 5000);
}

int LocationsController::recentLocationIndex() const
{
    const QString name = currentDynamicName();
    if (name.isEmpty())
        return 0;
    return qMax(0, int(m_recentLocations.stringList().indexOf(name)));
}

void LocationsController::setRecentLocationIndex(int index)
{
    if (index == recentLocationIndex())
        return;
    const QStringList rows = m_recentLocations.stringList();
    if (index < 0 || index >= rows.size())
        return;
    data::LocationList* locations = account()->locations();
    if (index == 0) {
        if (const data::DynamicLocationPtr dynamic = locations->dynamicLocation();
            dynamic && !dynamic->displayName().isEmpty())
            Q_EMIT dynamic->doLocationLogout();
        return;
    }
    const QString name = locations->getLocationByName(rows.at(index)).name();
    if (name.isEmpty()) {
        // Not in the last list the server sent: ask for all locations rather than for no location.
        qCInfo(lcLocationsController).noquote()
            << "Unknown location" << rows.at(index) << "- fetching all locations";
        Q_EMIT locations->doRequestAllLocations();
        return;
    }
    Q_EMIT locations->doLocationChange(name);
}

} // namespace ui
