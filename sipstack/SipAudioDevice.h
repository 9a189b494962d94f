#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace qv {

// One sound device as the stack sees it.
struct SipAudioDevice
{
    QString id;
    QString name;
    QString driver;
    bool canRecord = false;
    bool canPlay = false;

    bool operator==(const SipAudioDevice&) const = default;
};

// The devices and the ones used for calls (ids; empty when none).
struct SipAudioDeviceList
{
    QList<SipAudioDevice> devices;
    QString input;
    QString output;
    // The answer to reloadAudioDevices(): the system's devices listed anew. Lists sent for any
    // other reason (a choice of devices, the library's own notice) may predate a reload asked for.
    bool reloaded = false;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipAudioDeviceList)
