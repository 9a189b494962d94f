#include "platform/linux/UdevUsbDeviceSource.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <libudev.h>

Q_LOGGING_CATEGORY(lcUdev, "platform.UdevUsbDeviceSource")

namespace platform {

namespace {

constexpr const char* kSubsystem = "usb";
constexpr const char* kDeviceType = "usb_device";

} // namespace

UdevUsbDeviceSource::UdevUsbDeviceSource(QObject* parent)
    : UsbDeviceSource(parent)
    , m_udev(udev_new())
{
    if (!m_udev)
        qCWarning(lcUdev) << "udev is not available, no USB devices are seen";
}

UdevUsbDeviceSource::~UdevUsbDeviceSource()
{
    stopListening();
    if (m_udev)
        udev_unref(m_udev);
}

bool UdevUsbDeviceSource::startListening()
{
    if (m_monitor)
        return true;
    if (!m_udev)
        return false;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor) {
        qCWarning(lcUdev) << "Failed to create the udev monitor";
        return false;
    }
    if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, kSubsystem, kDeviceType) < 0
        || udev_monitor_enable_receiving(m_monitor) < 0) {
        qCWarning(lcUdev) << "Failed to listen to USB devices";
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        return false;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UdevUsbDeviceSource::onReadable);
    return true;
}

void UdevUsbDeviceSource::stopListening()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    m_monitor = nullptr;
}

QList<QByteArray> UdevUsbDeviceSource::presentVendors()
{
    QList<QByteArray> vendors;
    if (!m_udev)
        return vendors;
    udev_enumerate* enumerate = udev_enumerate_new(m_udev);
    if (!enumerate) {
        qCWarning(lcUdev) << "Failed to list USB devices";
        return vendors;
    }
    udev_enumerate_add_match_subsystem(enumerate, kSubsystem);
    udev_enumerate_add_match_property(enumerate, "DEVTYPE", kDeviceType);
    if (udev_enumerate_scan_devices(enumerate) < 0)
        qCWarning(lcUdev) << "Failed to scan USB devices";
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
    {
        udev_device* device = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
        if (!device)
            continue;
        vendors.append(QByteArray(udev_device_get_sysattr_value(device, "idVendor")));
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
    return vendors;
}

void UdevUsbDeviceSource::onReadable()
{
    udev_device* device = m_monitor ? udev_monitor_receive_device(m_monitor) : nullptr;
    if (!device)
        return;
    const QByteArray action(udev_device_get_action(device));
    const QByteArray vendor(udev_device_get_sysattr_value(device, "idVendor"));
    udev_device_unref(device);
    qCDebug(lcUdev) << "USB device event:" << action << vendor;
    if (action == "add")
        Q_EMIT deviceAdded(vendor);
    else if (action == "remove")
        Q_EMIT deviceRemoved();
}

} // namespace platform
