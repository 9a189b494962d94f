#pragma once

#include "data/device/Device.h"
#include "ui/controller/AbstractController.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

namespace service {
class SettingsStore;
}

namespace ui {

class ToastController;

// Lets the views choose which of the user's telephony devices is the user's own, the one on which
// calls are placed: the devices the client can place calls on, the selected device's name, and a
// lasting toast while the selected device cannot be used. When the client database is ready it
// restores this client's own device id and the cached follow-me locations.
class DeviceController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString selectedDeviceName READ selectedDeviceName WRITE setSelectedDeviceName NOTIFY
            selectedDeviceNameChanged)
    // How many devices allDevices() returns.
    Q_PROPERTY(int deviceCount READ deviceCount NOTIFY listChanged FINAL)
    // The devices the client can place calls on, as their names and as the captions the user
    // knows them by, in the same order.
    Q_PROPERTY(QStringList deviceNames READ deviceNames NOTIFY listChanged FINAL)
    Q_PROPERTY(QStringList deviceCaptions READ deviceCaptions NOTIFY listChanged FINAL)
    // Where the selected device is among them; -1 where it is none of them.
    Q_PROPERTY(int selectedDeviceIndex READ selectedDeviceIndex NOTIFY selectedDeviceNameChanged FINAL)

public:
    explicit DeviceController(QObject* parent = nullptr);
    ~DeviceController() override;

    void initController() override;

    QString selectedDeviceName() const { return m_selectedDeviceName; }
    void setSelectedDeviceName(const QString& name);
    Q_INVOKABLE QVariantList allDevices() const;
    int deviceCount() const { return static_cast<int>(m_controllableDevices.size()); }
    QStringList deviceNames() const;
    QStringList deviceCaptions() const;
    int selectedDeviceIndex() const;
    // The client can place calls on the device.
    static bool isControllable(const data::DevicePtr& device);
    void restartValidateSelectedDeviceTimer();
    void validateSelectedDevice();
    void reinitializeAfterRebind();
    void setValidationInterval(int milliseconds) { m_validationTimer.setInterval(milliseconds); }

Q_SIGNALS:
    void selectedDeviceNameChanged();
    void listChanged();

private Q_SLOTS:
    void onDeviceListChanged();
    void onSelectedDeviceChanged();
    void onStoreReady();

private:
    QList<data::DevicePtr> m_controllableDevices;
    QSharedPointer<ToastController> m_toastController;
    QSharedPointer<service::SettingsStore> m_settingsStore;
    QString m_selectedDeviceName;
    QTimer m_validationTimer;
};

} // namespace ui
