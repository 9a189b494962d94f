#pragma once

#include "platform/hid/HidrawMonitor.h"

struct udev;
struct udev_monitor;
class QSocketNotifier;

namespace platform::hid {

// The system's hidraw nodes through libudev: the "hidraw" subsystem, listed by an enumeration
// and followed through udev's monitor (after udev's rules ran, so that a node's access rights are
// set once it is reported).
class UdevHidrawMonitor : public HidrawMonitor
{
    Q_OBJECT

public:
    explicit UdevHidrawMonitor(QObject* parent = nullptr);
    ~UdevHidrawMonitor() override;

    bool start() override;
    QStringList present() override;

private:
    void onReadable();

    struct udev* m_udev = nullptr;
    struct udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform::hid
