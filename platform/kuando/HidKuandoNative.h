#pragma once

#include "platform/kuando/AbstractKuandoNative.h"
#include "platform/kuando/HidDeviceAccess.h"

#include <memory>

namespace kuando {

// The Busylights among the system's HID devices (vendor 0x04D8 product 0xF848, vendor 0x27BB
// products 0x3BCA to 0x3BCF), each reported as "Kuando Busylight"; every command goes to each of
// them as one output report.
class HidKuandoNative : public AbstractKuandoNative
{
    Q_OBJECT

public:
    explicit HidKuandoNative(std::unique_ptr<HidDeviceAccess> access, QObject* parent = nullptr);
    ~HidKuandoNative() override;

    static bool isBusylight(uint16_t vendorId, uint16_t productId);
    static QString deviceName();

    void writeCmd(const kuando::BusylightCommand& command) override;
    void enable() override;
    void disable() override;
    bool hasAttachedDevice() const override { return !m_devices.isEmpty(); }
    void refreshDevices() override;

private:
    std::unique_ptr<HidDeviceAccess> m_access;
    bool m_open = false;
    QList<QByteArray> m_devices; // paths of the Busylights of the last scan
};

} // namespace kuando
