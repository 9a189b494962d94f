#pragma once

#include <QObject>
#include <QSet>

#include <cstdint>

namespace platform {

// The system's view of the USB bus: reports the complete set of vendor ids of the attached
// devices whenever it may have changed (each id once).
class AbstractNativeUsbMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractNativeUsbMonitor() override = default;

public Q_SLOTS:
    virtual void startMonitor() = 0;
    virtual void stopMonitor() = 0;

Q_SIGNALS:
    void devicesChanged(QSet<uint16_t> attachedVendors);
};

} // namespace platform
