#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace yealink {

// One attached headset as the SDK reports it. A null text is a missing one.
struct DeviceInfo
{
    uint16_t deviceId = 0;
    uint16_t vendorId = 0;
    QByteArray name;
    int32_t errorStatus = 0;
    bool viaDongle = false;
    QByteArray dongleName;
    QByteArray variant;
    // 0 for USB, anything else for Bluetooth.
    uint32_t connectionType = 0;
    uint16_t parentDeviceId = 0;
};

// The headset's button inputs (the values the SDK reports).
enum HidInput : int {
    Undefined = 0,
    OffHook = 1,
    Mute = 2,
    Flash = 3,
    Reject = 9,
    Key0 = 14,
    Key9 = 23,
    KeyStar = 24,
    KeyPound = 25,
    KeyPlayPause = 34,
};

// The busylight states the worker sets.
enum BusylightStatus : int {
    BusylightRinging = 1,
    BusylightOffHook = 2,
    BusylightMuted = 4,
    BusylightIdle = 6,
};

// The headset vendor's SDK as the worker uses it. The callbacks may come on any thread; every
// other operation is called on the worker's thread, except uninitialize(), which the program calls
// once the worker's thread has ended. After uninitialize() no callback comes any more.
class YealinkSdk
{
public:
    struct Callbacks
    {
        std::function<void(const DeviceInfo&)> deviceAttached;
        std::function<void(uint16_t deviceId)> deviceRemoved;
        std::function<void(uint16_t deviceId, int input, bool buttonInData)> buttonInput;
    };
    // The SDK's own log lines: a number and a text (null for none).
    using LogCallback = std::function<void(int, const char*, int)>;

    virtual ~YealinkSdk() = default;

    virtual void setAppId(const QString& appId) = 0;
    virtual bool initialize(const Callbacks& callbacks) = 0;
    virtual void setSoftphoneReady(bool ready) = 0;
    virtual void setStdHidEventsFromYealinkDevices(bool on) = 0;
    virtual void registerSdkLogCallback(const LogCallback& callback) = 0;
    virtual QByteArray firmwareVersion(uint16_t deviceId) = 0;
    virtual void freeDeviceInfo(const DeviceInfo& info) = 0;

    virtual bool isRingSupported(uint16_t deviceId) = 0;
    virtual bool isOffHookSupported(uint16_t deviceId) = 0;
    virtual bool isMuteSupported(uint16_t deviceId) = 0;
    virtual bool isHoldSupported(uint16_t deviceId) = 0;
    virtual bool isBusylightSupported(uint16_t deviceId) = 0;

    // 0 for success, otherwise an error code.
    virtual int32_t setRing(uint16_t deviceId, bool on) = 0;
    virtual int32_t setOffHook(uint16_t deviceId, bool on) = 0;
    virtual int32_t setMute(uint16_t deviceId, bool on) = 0;
    virtual int32_t setHold(uint16_t deviceId, bool on) = 0;
    virtual int32_t setBusylightStatus(uint16_t deviceId, int status) = 0;
    virtual int32_t setMediaAudioStatus(uint16_t deviceId, bool on) = 0;
    virtual int32_t setCurrentTalkContact(uint16_t deviceId, const QByteArray& name, const QByteArray& number)
        = 0;

    virtual bool uninitialize() = 0;
};

} // namespace yealink
