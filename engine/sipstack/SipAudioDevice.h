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
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipAudioDeviceList)
