#include "data/device/DeviceList.h"

#include "data/Account.h"

namespace data {

DeviceList::DeviceList(data::Account* parent, LocationList* locations)
    : QAbstractListModel(parent)
    , m_locations(locations)
{ }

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
