#pragma once

#include <QObject>

namespace platform {

// Notifications of the system's sound server when a playback or capture device comes or goes.
// They arrive on the thread that owns the watcher, one per change, unfiltered: the receiver
// collects bursts itself.
class AudioDeviceWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts listening; false when the system offers no such notifications.
    virtual bool start() = 0;
    virtual bool isAvailable() const = 0;

Q_SIGNALS:
    void devicesChanged();
};

} // namespace platform
