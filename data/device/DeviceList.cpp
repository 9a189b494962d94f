#include "data/device/DeviceList.h"

#include "data/device/DeviceListModel.h"
#include "data/device/LocationList.h"
#include "data/roster/SignedInUser.h"

#include <algorithm>

namespace data {

DeviceList::DeviceList(data::SignedInUser* account, LocationList* locations)
    : QObject(account)
    , m_locations(locations)
    , m_model(new DeviceListModel(this))
{
    if (m_locations)
        connect(
            m_locations, &LocationList::currentLocationChanged, this, &DeviceList::onCurrentLocationChanged);
    if (account)
        connect(account, &SignedInUser::clearData, this, &DeviceList::onClearData);
}

DeviceList::~DeviceList() = default;

DevicePtr DeviceList::at(int index) const
{
    if (index < 0 || index >= m_devices.size())
        return {};
    return m_devices.at(index);
}

DevicePtr DeviceList::at(const QString& identifier) const
{
    if (identifier.isEmpty())
        return {};
    for (const DevicePtr& device : m_devices) {
        if (device->name() == identifier || device->id() == identifier)
            return device;
    }
    return {};
}

namespace {
QString identifierOf(const Device* device)
{
    if (!device)
        return {};
    const QString id = device->id();
    return id.isEmpty() ? device->name() : id;
}
} // namespace

QString DeviceList::identifierFromDevice(const DevicePtr& device)
{
    return identifierOf(device.data());
}

QString DeviceList::identifierFromDevicePtr(data::Device* device) const
{
    return identifierOf(device);
}

QList<Device*> DeviceList::mobilePhones() const
{
    QList<Device*> phones;
    for (const DevicePtr& device : m_devices) {
        if (device->isIntegratedExternalPhone())
            phones.append(device.data());
    }
    return phones;
}

QQmlListProperty<Device> DeviceList::mobilePhoneList()
{
    const auto count = [](QQmlListProperty<Device>* list) -> qsizetype {
        return static_cast<const DeviceList*>(list->object)->mobilePhones().size();
    };
    const auto at = [](QQmlListProperty<Device>* list, qsizetype index) -> Device* {
        return static_cast<const DeviceList*>(list->object)->mobilePhones().value(index);
    };
    return QQmlListProperty<Device>(this, nullptr, count, at);
}

DevicePtr DeviceList::softphoneDevice() const
{
    for (const DevicePtr& device : m_devices) {
        if (device->hasPeerInfo())
            return device;
    }
    return {};
}

bool DeviceList::hasIntegratedSoftphone() const
{
    return std::any_of(m_devices.cbegin(), m_devices.cend(),
        [](const DevicePtr& device) { return device && device->isIntegratedSoftphone(); });
}

DevicePtr DeviceList::currentPairedDevice() const
{
    for (const DevicePtr& device : m_devices) {
        if (device->isCurrentPairedDevice())
            return device;
    }
    return {};
}

bool DeviceList::isCurrentPairedDeviceGsmOnly() const
{
    const DevicePtr device = currentPairedDevice();
    return device && device->gsmOnly();
}

void DeviceList::setCurrentPairedDeviceId(int id)
{
    m_currentPairedDeviceId = id;
    for (const DevicePtr& device : std::as_const(m_devices))
        markCurrentPairedDevice(device);
}

void DeviceList::markCurrentPairedDevice(const DevicePtr& device) const
{
    device->setIsCurrentPairedDevice(
        m_currentPairedDeviceId > 0 && device->phonedeviceId() == m_currentPairedDeviceId);
}

void DeviceList::selectDevice(const QString& identifier)
{
    setSelected(at(identifier));
}

void DeviceList::setSelected(const DevicePtr& device)
{
    if (m_selected == device)
        return;
    m_selected = device;
    Q_EMIT selectedDeviceChanged();
}

void DeviceList::onCurrentLocationChanged()
{
    QList<DevicePtr> wanted;
    if (const StaticLocationPtr location = m_locations->staticLocation())
        wanted = location->devices();
    if (const DynamicLocationPtr location = m_locations->dynamicLocation())
        wanted.append(location->devices());

    for (const DevicePtr& device : std::as_const(wanted)) {
        if (m_devices.contains(device))
            continue;
        m_devices.append(device);
        m_model->addDevice(device, -1);
    }
    const QList<DevicePtr> known = m_devices;
    for (const DevicePtr& device : known) {
        if (!wanted.contains(device)) {
            m_devices.removeOne(device);
            m_model->removeDevice(device);
            continue;
        }
        markCurrentPairedDevice(device);
    }
    Q_EMIT listChanged();
}

void DeviceList::clear()
{
    m_devices.clear();
    m_model->clear();
    m_selected.reset();
    Q_EMIT selectedDeviceChanged();
}

void DeviceList::onClearData()
{
    m_currentPairedDeviceId = 0;
    clear();
}

} // namespace data
