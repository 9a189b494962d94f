#pragma once

#include "data/device/Device.h"
#include "data/device/LocationList.h"

#include <QAbstractListModel>
#include <QList>

namespace data {

class Account;

// The user's devices on the PBX and the one selected as the user's own.
// Minimal until its subsystem lands: the devices are set as a whole (setDevices), and the
// selection and this client's own paired device are kept.
class DeviceList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit DeviceList(data::Account* parent, LocationList* locations);
    ~DeviceList() override;

    LocationList* locations() const { return m_locations; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int size() const { return m_devices.size(); }
    DevicePtr at(int index) const { return m_devices.value(index); }
    // Replaces the devices; a selected device that is gone leaves no device selected.
    void setDevices(const QList<DevicePtr>& devices);

    DevicePtr selectedDevice() const { return m_selected; }
    QString selectedDeviceName() const { return m_selected ? m_selected->name() : QString(); }
    // Selects the device whose name, or else whose id, equals the text; none matches: no device.
    void selectDevice(const QString& nameOrId);
    void setCurrentPairedDeviceId(int id);

Q_SIGNALS:
    void listChanged();
    void selectedDeviceChanged();
    void doSaveConfiguration();

private:
    void setSelected(const DevicePtr& device);
    void markCurrentPairedDevice();

    LocationList* m_locations = nullptr;
    QList<DevicePtr> m_devices;
    DevicePtr m_selected;
    int m_currentPairedDeviceId = 0;
};

} // namespace data
