#include "data/device/DeviceListModel.h"

#include "data/device/DeviceQmlProxy.h"

namespace data {

DeviceListModel::DeviceListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

DeviceListModel::~DeviceListModel() = default;

int DeviceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_devices.size());
}

QVariant DeviceListModel::data(const QModelIndex& index, int role) const
{
    if (role != DeviceRole || index.row() < 0 || index.row() >= m_devices.size())
        return QVariant::fromValue(DeviceQmlProxy());
    return QVariant::fromValue(DeviceQmlProxy(m_devices.at(index.row())));
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    return { { DeviceRole, QByteArrayLiteral("device") } };
}

void DeviceListModel::addDevice(const DevicePtr& device, int position)
{
    const int row = position < 0 || position > m_devices.size() ? int(m_devices.size()) : position;
    beginInsertRows(QModelIndex(), row, row);
    m_devices.insert(row, device);
    endInsertRows();
    Q_EMIT deviceAdded(device);
}

void DeviceListModel::removeDevice(const DevicePtr& device)
{
    const int row = int(m_devices.indexOf(device));
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_devices.removeAt(row);
    endRemoveRows();
}

DevicePtr DeviceListModel::findDeviceByIdentifier(const QString& identifier) const
{
    for (const DevicePtr& device : m_devices) {
        if (device->name() == identifier || device->id() == identifier)
            return device;
    }
    return {};
}

void DeviceListModel::clear()
{
    if (m_devices.isEmpty())
        return;
    beginResetModel();
    m_devices.clear();
    endResetModel();
}

} // namespace data
