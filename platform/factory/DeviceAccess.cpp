/*
 * Chooses the USB, Busylight and Jabra access at compile time and hands ownership to the caller.
 * On Linux the generic monitor and driver get real device sources; elsewhere the same classes get
 * sources that are empty, so callers follow one path on each system.
 */
#include "platform/factory/DeviceAccess.h"

#include "platform/dummy/DummyUsbDeviceSource.h"
#include "platform/jabra/JabraLibrary.h"
#include "platform/kuando/HidKuandoNative.h"
#include "platform/usb/ScanningUsbMonitor.h"

#ifdef Q_OS_LINUX
#include "platform/linux/HidapiDeviceAccess.h"
#include "platform/linux/UdevUsbDeviceSource.h"
#endif

namespace platform {

namespace {

#ifndef Q_OS_LINUX
// Opening fails, the device list is empty and a write answers with a text that tells why, so
// HidKuandoNative needs no special case for a system without HID access.
class NoHidDevices : public kuando::HidDeviceAccess
{
public:
    bool open() override { return false; }
    void close() override { }
    QList<kuando::HidDeviceInfo> devices() override { return {}; }
    QString writeReport(const QByteArray&, const QByteArray&) override
    {
        return QStringLiteral("no HID access");
    }
};
#endif

} // namespace

std::unique_ptr<AbstractNativeUsbMonitor> createUsbMonitor()
{
#ifdef Q_OS_LINUX
    return std::make_unique<ScanningUsbMonitor>(std::make_unique<UdevUsbDeviceSource>());
#else
    return std::make_unique<ScanningUsbMonitor>(std::make_unique<DummyUsbDeviceSource>());
#endif
}

std::unique_ptr<kuando::AbstractKuandoNative> createKuandoNative()
{
#ifdef Q_OS_LINUX
    return std::make_unique<kuando::HidKuandoNative>(std::make_unique<kuando::HidapiDeviceAccess>());
#else
    return std::make_unique<kuando::HidKuandoNative>(std::make_unique<NoHidDevices>());
#endif
}

std::unique_ptr<jabra::JabraSdk> createJabraSdk()
{
    // Not bound to a system at compile time: the lookup happens at run time, so the result has to
    // be checked for null.
    return jabra::JabraLibrary::load();
}

} // namespace platform
