#pragma once

#include "data/device/Device.h"
#include "data/device/DeviceQmlProxy.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>

namespace data {

class SignedInUser;
class DeviceListModel;
class LocationList;

// The user's devices: those of the current static location, then those of the dynamic location,
// and the one device selected as the user's own, from which the client dials and for which it
// rings. Follows the location list: devices that stay keep their objects.
class DeviceList : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/device/DeviceListModel.h")
    Q_PROPERTY(int count READ size NOTIFY listChanged FINAL)
    Q_PROPERTY(data::DeviceListModel* deviceListModel READ deviceListModel CONSTANT FINAL)
    Q_PROPERTY(bool hasSoftphone READ hasSoftphone NOTIFY listChanged FINAL)
    // The user's mobile telephones (used through the mobile application), paired or not, in list order.
    Q_PROPERTY(QQmlListProperty<data::Device> mobilePhones READ mobilePhoneList NOTIFY listChanged FINAL)
    // One of the devices is the integrated softphone, with its SIP account or still without.
    Q_PROPERTY(bool hasIntegratedSoftphone READ hasIntegratedSoftphone NOTIFY listChanged FINAL)
    Q_PROPERTY(
        data::DeviceQmlProxy selectedDevice READ selectedDeviceProxy NOTIFY selectedDeviceChanged FINAL)
    Q_PROPERTY(bool isDeviceSelected READ isDeviceSelected NOTIFY selectedDeviceChanged FINAL)
    Q_PROPERTY(QString selectedDeviceName READ selectedDeviceName WRITE selectDevice NOTIFY
            selectedDeviceChanged FINAL)

public:
    DeviceList(data::SignedInUser* account, LocationList* locations);
    ~DeviceList() override;

    LocationList* locations() const { return m_locations; }
    DeviceListModel* deviceListModel() const { return m_model; }
    QList<DevicePtr> allDevices() const { return m_devices; }
    QList<Device*> mobilePhones() const;
    QQmlListProperty<Device> mobilePhoneList();
    Q_INVOKABLE int size() const { return int(m_devices.size()); }

    // Null when the index is outside the list.
    DevicePtr at(int index) const;
    // The first device whose name, or whose id text, is the identifier; null when none.
    DevicePtr at(const QString& identifier) const;
    DevicePtr findByIdentifier(const QString& identifier) const { return at(identifier); }

    DevicePtr selectedDevice() const { return m_selected; }
    DeviceQmlProxy selectedDeviceProxy() const { return DeviceQmlProxy(m_selected); }
    bool isDeviceSelected() const { return !m_selected.isNull(); }
    QString selectedDeviceName() const { return m_selected ? m_selected->name() : QString(); }
    QString selectedDeviceNameOrId() const { return identifierFromDevice(m_selected); }
    bool isSelectedDeviceGsmOnly() const { return m_selected && m_selected->gsmOnly(); }

    // What the PBX's commands name a device by: its id text, or its name when that is empty; "" for
    // no device.
    static QString identifierFromDevice(const DevicePtr& device);
    Q_INVOKABLE QString identifierFromDevicePtr(data::Device* device) const;

    // The device that carries SIP credentials: the first with peer user and password.
    DevicePtr softphoneDevice() const;
    bool hasSoftphone() const { return !softphoneDevice().isNull(); }
    bool hasIntegratedSoftphone() const;

    // This installation's own paired (mobile) device, by the id it was paired under.
    DevicePtr currentPairedDevice() const;
    bool isCurrentPairedDeviceGsmOnly() const;
    // Marks the devices at once (no list signal) and at every change of the current locations.
    void setCurrentPairedDeviceId(int id);
    int currentPairedDeviceId() const { return m_currentPairedDeviceId; }

public Q_SLOTS:
    // Selects the device of that name or id text; an identifier that matches none clears the
    // selection.
    void selectDevice(const QString& identifier);

Q_SIGNALS:
    void listChanged();
    // The views changed follow-me or GSM settings of a device: they are to be sent.
    void doSaveConfiguration();
    void selectedDeviceChanged();

private Q_SLOTS:
    void onCurrentLocationChanged();
    void clear();
    void onClearData();

private:
    void setSelected(const DevicePtr& device);
    void markCurrentPairedDevice(const DevicePtr& device) const;

    LocationList* m_locations = nullptr;
    DeviceListModel* m_model = nullptr;
    QList<DevicePtr> m_devices;
    DevicePtr m_selected;
    int m_currentPairedDeviceId = 0;
};

} // namespace data
