#pragma once

#include "platform/kuando/HidDeviceAccess.h"

namespace kuando {

// HID devices through hidapi's hidraw backend. Reading /dev/hidraw* needs the udev rule that the
// install script puts in place for the logged-in user.
class HidapiDeviceAccess : public HidDeviceAccess
{
public:
    ~HidapiDeviceAccess() override;

    bool open() override;
    void close() override;
    QList<HidDeviceInfo> devices() override;
    QString writeReport(const QByteArray& path, const QByteArray& report) override;

private:
    bool m_initialised = false;
};

} // namespace kuando
