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
    Q_PROPERTY(data::Device* selectedDevice READ selectedDeviceObject NOTIFY selectedDeviceChanged)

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
    Device* selectedDeviceObject() const { return m_selected.data(); }
    QString selectedDeviceName() const { return m_selected ? m_selected->name() : QString(); }
    // Selects the device whose name, or else whose id, equals the text; none matches: no device.
    void selectDevice(const QString& nameOrId);
    void setCurrentPairedDeviceId(int id);

    // The device whose name, or else whose id, equals the text; null when none (or the text is empty).
    DevicePtr at(const QString& nameOrId) const;
    DevicePtr findByIdentifier(const QString& nameOrId) const { return at(nameOrId); }
    // What the PBX's commands name a device by: its id, or its name when the id is empty.
    static QString identifierFromDevice(const DevicePtr& device);
    QString selectedDeviceNameOrId() const { return identifierFromDevice(m_selected); }
    bool isSelectedDeviceGsmOnly() const { return m_selected && m_selected->gsmOnly(); }

Q_SIGNALS:
    void listChanged();
    void selectedDeviceChanged();
    void doSaveConfiguration();

private:
    // Stand-in until the telephony settings land: the devices of the current locations.
    void takeDevicesOfLocations();
    void setSelected(const DevicePtr& device);
    void markCurrentPairedDevice();

    LocationList* m_locations = nullptr;
    QList<DevicePtr> m_devices;
    DevicePtr m_selected;
    int m_currentPairedDeviceId = 0;
};

} // namespace data
