/*
 * Keeps devices in order of preference, row 0 first, and tells views and other listeners about
 * changes separately: the model signals serve the views, listChanged the rest. Two kinds of lookup
 * exist side by side. addDevice, toTop and the find methods compare captions, while removeDevice
 * and updateDevice go through indexOf, which compares the pointers. The list holds no null device,
 * because addDevice refuses one, so the loops use the entries unchecked.
 */
#include "ui/audio/AudioDeviceListModel.h"

namespace ui {

AudioDeviceListModel::AudioDeviceListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int AudioDeviceListModel::rowCount(const QModelIndex& /*parent*/) const
{
    return m_devices.size();
}

QVariant AudioDeviceListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which at returns null, so fetching the device before the
    // validity test does no harm.
    const data::AudioDevicePtr device = at(index.row());
    if (!index.isValid() || !device)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case CaptionRole:
        return device->caption();
    case DeviceRole:
        return QVariant::fromValue(device.data());
    default:
        return {};
    }
}

QHash<int, QByteArray> AudioDeviceListModel::roleNames() const
{
    return { { DeviceRole, QByteArrayLiteral("device") }, { CaptionRole, QByteArrayLiteral("caption") } };
}

data::AudioDevicePtr AudioDeviceListModel::at(int index) const
{
    if (index < 0 || index >= m_devices.size())
        return {};
    return m_devices.at(index);
}

data::AudioDevicePtr AudioDeviceListModel::findByCaption(const QString& caption) const
{
    for (const data::AudioDevicePtr& device : m_devices) {
        if (device->caption() == caption)
            return device;
    }
    return {};
}

QList<data::AudioDevicePtr> AudioDeviceListModel::findDevicesByCaption(const QString& caption) const
{
    QList<data::AudioDevicePtr> found;
    for (const data::AudioDevicePtr& device : m_devices) {
        if (device->caption() == caption)
            found.append(device);
    }
    return found;
}

void AudioDeviceListModel::addDevice(data::AudioDevicePtr device)
{
    if (!device)
        return;
    const QString caption = device->caption();
    // With A, B, C listed, adding a new object captioned B replaces row 1 and keeps its rank. From
    // then on removeDevice and updateDevice find the new object and no longer the old one.
    for (int row = 0; row < m_devices.size(); ++row) {
        if (m_devices.at(row)->caption() != caption)
            continue;
        device->setConfigurationState(data::AudioDevice::Configured);
        m_devices[row] = device;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
        Q_EMIT listChanged();
        return;
    }
    // The insert position is the current size: with three devices the new one becomes row 3, the
    // lowest preference.
    beginInsertRows(QModelIndex(), m_devices.size(), m_devices.size());
    m_devices.append(device);
    endInsertRows();
    // An unconfigured newcomer is passed along, so listeners can tell it from a plain change of
    // the list.
    if (device->configurationState() == data::AudioDevice::Configured)
        Q_EMIT listChanged();
    else
        Q_EMIT listChanged(device);
}

void AudioDeviceListModel::removeDevice(data::AudioDevicePtr device)
{
    // An unlisted device gives -1, which removeByIdx ignores.
    removeByIdx(indexOf(device));
}

void AudioDeviceListModel::removeByIdx(int idx)
{
    if (idx < 0 || idx >= m_devices.size())
        return;
    beginRemoveRows(QModelIndex(), idx, idx);
    m_devices.removeAt(idx);
    endRemoveRows();
    Q_EMIT listChanged();
}

void AudioDeviceListModel::updateDevice(data::AudioDevicePtr device)
{
    const int row = indexOf(device);
    if (row < 0)
        return;
    // Has the views read the row again after the device object itself has changed; listChanged
    // stays silent, as order and membership are the same.
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed);
}

bool AudioDeviceListModel::toTop(const QString& caption)
{
    for (int row = 0; row < m_devices.size(); ++row) {
        // The row is an int, so this calls the overload below, which does the move and the
        // signals.
        if (m_devices.at(row)->caption() == caption)
            return toTop(row);
    }
    return false;
}

bool AudioDeviceListModel::toTop(int index)
{
    if (index < 0 || index >= m_devices.size())
        return false;
    // Taken before the move, since afterwards this index can hold another device: moving row 2 of
    // A, B, C gives C, A, B, and row 2 is then B.
    const data::AudioDevicePtr device = m_devices.at(index);
    moveToTop(index);
    device->setConfigurationState(data::AudioDevice::Configured);
    Q_EMIT listChanged(device);
    return true;
}

// Signals even when the list was already empty.
void AudioDeviceListModel::clear()
{
    beginResetModel();
    m_devices.clear();
    endResetModel();
    Q_EMIT listChanged();
}

int AudioDeviceListModel::indexOf(const data::AudioDevicePtr& device) const
{
    for (int row = 0; row < m_devices.size(); ++row) {
        if (m_devices.at(row) == device)
            return row;
    }
    return -1;
}

void AudioDeviceListModel::moveToTop(int index)
{
    // A reset also covers index 0, where the row stays in place; beginMoveRows refuses a move onto
    // itself. The caller has checked the range.
    beginResetModel();
    m_devices.move(index, 0);
    endResetModel();
}

} // namespace ui
