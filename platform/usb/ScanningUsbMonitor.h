#pragma once

#include "platform/usb/AbstractNativeUsbMonitor.h"

#include <QTimer>

#include <memory>

namespace platform {

class UsbDeviceSource;

// The USB monitor over a device source: a full scan at the start, each added device's vendor
// added to the set, and a fresh scan a short while after the last removal (a removed device no
// longer tells its vendor). Every change reports the complete set.
class ScanningUsbMonitor : public AbstractNativeUsbMonitor
{
    Q_OBJECT

public:
    explicit ScanningUsbMonitor(std::unique_ptr<UsbDeviceSource> source, QObject* parent = nullptr);
    ~ScanningUsbMonitor() override;

    // The vendor id written as four hexadecimal digits; 0 when it cannot be read.
    static uint16_t parseVendor(const QByteArray& text);

    void setRescanDelay(int ms) { m_rescanTimer.setInterval(ms); }
    QSet<uint16_t> attachedVendors() const { return m_vendors; }

public Q_SLOTS:
    void startMonitor() override;
    void stopMonitor() override;
    void onStartRescanDebounceTimer();

private Q_SLOTS:
    void onDeviceAdded(const QByteArray& vendor);

private:
    std::unique_ptr<UsbDeviceSource> m_source;
    QSet<uint16_t> m_vendors;
    QTimer m_rescanTimer;
};

} // namespace platform
