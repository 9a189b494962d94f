#pragma once

#include "YealinkSdk.h"

#include <QHash>
#include <QMutex>
#include <QObject>

namespace platform::hid {
class HidTelephonyDevice;
class HidrawMonitor;
} // namespace platform::hid

// The Yealink headsets (USB vendor 0x6993) among the hidraw nodes, on the SDK's thread: a node
// that comes (udev's "add", or present at the start) is read from sysfs and, where its report
// descriptor has a telephony collection, opened and reported attached; one that goes (udev's
// "remove", or its node ends) is reported removed. Requests of a headset's controls become the
// SDK's button inputs: the hook switch OffHook with the hook state asked for, the phone mute Mute
// with the muted state asked for, flash Flash, line busy Reject (a headset answers a ringing call
// with "busy" to refuse it); the programmable buttons have no input of the SDK and are logged.
// The LED state is set from any thread: it is kept and written on this object's thread, all of a
// headset's LEDs at once, after the setters of one call change (platform/hid/HidTelephonyDevice.h
// tells how the models differ and how they are kept in step).
class HidrawHeadsets : public QObject
{
    Q_OBJECT

public:
    static constexpr uint16_t vendorId = 0x6993;

    enum Led { Ring, OffHook, Mute, Hold };
    // Setter results besides 0.
    static constexpr int32_t noSuchHeadset = 1;
    static constexpr int32_t notSupported = 2;

    // standInRoot: a stand-in tree (<root>/sys, followed by its folder, and <root>/dev) instead of
    // udev, /sys and /dev. The callbacks come on this object's thread.
    HidrawHeadsets(const QString& standInRoot, const yealink::YealinkSdk::Callbacks& callbacks);
    ~HidrawHeadsets() override;

    // On this object's thread: starts following the nodes and attaches the headsets present;
    // false when the nodes cannot be followed. stop() closes them without a callback, and no
    // callback comes after it.
    bool start();
    void stop();

    // From any thread.
    bool supports(uint16_t deviceId, Led led) const;
    int32_t set(uint16_t deviceId, Led led, bool on);

private:
    struct State
    {
        bool supported[4] = {};
        bool on[4] = {};
    };

    void add(const QString& name);
    void remove(const QString& name);
    void flush();

    const QString m_sysfsRoot;
    const QString m_devRoot;
    const bool m_standIn;
    const yealink::YealinkSdk::Callbacks m_callbacks;
    platform::hid::HidrawMonitor* m_monitor = nullptr;
    // This thread's: the open headsets by node name, with their device ids.
    QHash<QString, platform::hid::HidTelephonyDevice*> m_devices;
    QHash<QString, uint16_t> m_ids;
    uint16_t m_nextId = 1;
    bool m_stopped = false;

    mutable QMutex m_mutex;
    QHash<uint16_t, State> m_states;
    bool m_flushQueued = false;
};
