#pragma once

#include "platform/usb/AbstractNativeUsbMonitor.h"
#include "service/store/registry/AbstractService.h"

#include <QSet>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace service {

// Which USB vendors have a device attached. The system's monitor starts once the client
// database is ready and the first window of the views' loader has opened, in either order; every
// report it makes restarts a short delay (1000 ms), after which devicesChanged() tells the readers
// to look at attachedVendors() again.
class UsbMonitor : public AbstractService
{
    Q_OBJECT

public:
    // native: the system's monitor; null takes the one of the running system.
    explicit UsbMonitor(
        std::unique_ptr<platform::AbstractNativeUsbMonitor> native = {}, QObject* parent = nullptr);
    ~UsbMonitor() override;

    void init() override;

    QSet<uint16_t> attachedVendors() const { return m_vendors; }
    // From a report of the system's monitor until devicesChanged() follows it.
    bool deviceRefreshInProgress() const { return m_notifyTimer.isActive(); }

    void setAttachedVendors(const QSet<uint16_t>& vendors);
    void notifyDevicesChanged();
    void setStoreReady(bool ready);
    void setMainWindowOpened(bool opened);
    void tryToStartUsbMonitor();
    bool isMonitorStarted() const { return m_started; }

    // The delay from the last report to devicesChanged() (1000 ms).
    void setNotifyDelay(int ms) { m_notifyTimer.setInterval(ms); }

Q_SIGNALS:
    void devicesChanged();

private Q_SLOTS:
    void onStoreReady();

private:
    std::unique_ptr<platform::AbstractNativeUsbMonitor> m_native;
    QSet<uint16_t> m_vendors;
    QTimer m_notifyTimer;
    bool m_storeReady = false;
    bool m_mainWindowOpened = false;
    bool m_started = false;
};

} // namespace service
