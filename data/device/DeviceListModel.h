#pragma once

#include "data/device/Device.h"

#include <QAbstractListModel>
#include <QList>

namespace data {

// The devices of the device list for the settings views: one role, "device", a DeviceQmlProxy of
// the row's device.
class DeviceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int DeviceRole = Qt::UserRole;

    explicit DeviceListModel(QObject* parent = nullptr);
    ~DeviceListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<DevicePtr> devices() const { return m_devices; }
    // Inserts the device at the position; a negative one, or one past the end, appends it.
    void addDevice(const DevicePtr& device, int position = -1);
    // Removes the row of this very device (two devices may share a name); nothing when it has none.
    void removeDevice(const DevicePtr& device);
    // The first device whose name, or whose id text, is the identifier; null when none.
    DevicePtr findDeviceByIdentifier(const QString& identifier) const;
    // Removes every row.
    void clear();

Q_SIGNALS:
    void deviceAdded(data::DevicePtr device);

private:
    QList<DevicePtr> m_devices;
};

} // namespace data
