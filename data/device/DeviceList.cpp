#include "data/device/DeviceList.h"

#include "data/Account.h"

namespace data {

DeviceList::DeviceList(data::Account* parent, LocationList* locations)
    : QAbstractListModel(parent)
    , m_locations(locations)
{
    if (m_locations)
        connect(m_locations, &LocationList::currentLocationChanged, this, &DeviceList::takeDevicesOfLocations);
}

void DeviceList::takeDevicesOfLocations()
{
    QList<qv::cmd::location::Location> locations;
    if (m_locations->hasDynamicLocation())
        locations.append(m_locations->dynamicLocation());
    if (m_locations->hasStaticLocation())
        locations.append(m_locations->staticLocation());
    QList<DevicePtr> devices;
    for (const qv::cmd::location::Location& location : std::as_const(locations)) {
        for (const qv::cmd::location::DeviceEntry& entry : location.items) {
            const qv::cmd::phone::Phonedevice phone = entry.phonedevice();
            const QString id = QString::number(phone.id());
            DevicePtr device = at(phone.name());
            if (!device || device->id() != id || device->type() != phone.type())
                device = DevicePtr::create(id, phone.name(), phone.type(), phone.capabilities());
            device->setPaired(phone.paired());
            device->setGsmOnly(phone.gsmOnly());
            if (!devices.contains(device))
                devices.append(device);
        }
    }
    const QString selected = selectedDeviceName();
    setDevices(devices);
    if (!selected.isEmpty())
        selectDevice(selected);
    // Until the user's choice is kept, the first device that can dial is the user's own.
    for (int i = 0; !m_selected && i < m_devices.size(); ++i) {
        if (m_devices.at(i)->hasCapability(QStringLiteral("dial")))
            setSelected(m_devices.at(i));
    }
}

DeviceList::~DeviceList() = default;

int DeviceList::rowCount(const QModelIndex&) const
{
    return m_devices.size();
}

QVariant DeviceList::data(const QModelIndex& index, int role) const
{
    const DevicePtr device = at(index.row());
    if (!device || role != Qt::DisplayRole)
        return {};
    return device->name();
}

void DeviceList::setDevices(const QList<DevicePtr>& devices)
{
    beginResetModel();
    m_devices = devices;
    endResetModel();
    markCurrentPairedDevice();
    if (m_selected && !m_devices.contains(m_selected))
        setSelected({});
    Q_EMIT listChanged();
}

DevicePtr DeviceList::at(const QString& nameOrId) const
{
    if (nameOrId.isEmpty())
        return {};
    for (const DevicePtr& device : std::as_const(m_devices)) {
        if (device->name() == nameOrId)
            return device;
    }
    for (const DevicePtr& device : std::as_const(m_devices)) {
        if (device->id() == nameOrId)
            return device;
    }
    return {};
}

QString DeviceList::identifierFromDevice(const DevicePtr& device)
{
    if (!device)
        return {};
    return device->id().isEmpty() ? device->name() : device->id();
}

void DeviceList::selectDevice(const QString& nameOrId)
{
    DevicePtr found;
    for (const DevicePtr& device : std::as_const(m_devices)) {
        if (device->name() == nameOrId) {
            found = device;
            break;
        }
    }
    if (!found) {
        for (const DevicePtr& device : std::as_const(m_devices)) {
            if (device->id() == nameOrId) {
                found = device;
                break;
            }
        }
    }
    setSelected(found);
}

void DeviceList::setCurrentPairedDeviceId(int id)
{
    m_currentPairedDeviceId = id;
    markCurrentPairedDevice();
}

void DeviceList::setSelected(const DevicePtr& device)
{
    if (m_selected == device)
        return;
    m_selected = device;
    Q_EMIT selectedDeviceChanged();
}

void DeviceList::markCurrentPairedDevice()
{
    for (const DevicePtr& device : std::as_const(m_devices))
        device->setCurrentPairedDevice(
            m_currentPairedDeviceId != 0 && device->id() == QString::number(m_currentPairedDeviceId));
}

} // namespace data
