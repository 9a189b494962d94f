#include "platform/hid/UdevHidrawMonitor.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <libudev.h>

Q_LOGGING_CATEGORY(lcUdevHidraw, "platform.UdevHidrawMonitor")

namespace platform::hid {

namespace {

constexpr const char* kSubsystem = "hidraw";

} // namespace

UdevHidrawMonitor::UdevHidrawMonitor(QObject* parent)
    : HidrawMonitor(parent)
    , m_udev(udev_new())
{
    if (!m_udev)
        qCWarning(lcUdevHidraw) << "udev is not available, no hidraw devices are seen";
}

UdevHidrawMonitor::~UdevHidrawMonitor()
{
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

bool UdevHidrawMonitor::start()
{
    if (m_monitor)
        return true;
    if (!m_udev)
        return false;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor) {
        qCWarning(lcUdevHidraw) << "Failed to create the udev monitor";
        return false;
    }
    if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, kSubsystem, nullptr) < 0
        || udev_monitor_enable_receiving(m_monitor) < 0) {
        qCWarning(lcUdevHidraw) << "Failed to listen to hidraw devices";
        udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        return false;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UdevHidrawMonitor::onReadable);
    return true;
}

QStringList UdevHidrawMonitor::present()
{
    QStringList names;
    if (!m_udev)
        return names;
    udev_enumerate* enumerate = udev_enumerate_new(m_udev);
    if (!enumerate)
        return names;
    udev_enumerate_add_match_subsystem(enumerate, kSubsystem);
    if (udev_enumerate_scan_devices(enumerate) < 0)
        qCWarning(lcUdevHidraw) << "Failed to scan hidraw devices";
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
    {
        udev_device* device = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
        if (!device)
            continue;
        names.append(QString::fromUtf8(udev_device_get_sysname(device)));
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
    names.sort();
    return names;
}

void UdevHidrawMonitor::onReadable()
{
    udev_device* device = m_monitor ? udev_monitor_receive_device(m_monitor) : nullptr;
    if (!device)
        return;
    const QByteArray action(udev_device_get_action(device));
    const QString name = QString::fromUtf8(udev_device_get_sysname(device));
    udev_device_unref(device);
    qCDebug(lcUdevHidraw) << "hidraw event:" << action << name;
    if (action == "add")
        Q_EMIT added(name);
    else if (action == "remove")
        Q_EMIT removed(name);
}

} // namespace platform::hid
