#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace jabra {

// The functions of the vendor's headset library that the Jabra integration uses, as an interface
// of ours. The library reports devices and buttons through the callbacks on threads of its own.
class JabraSdk
{
public:
    // Called on the library's threads.
    struct Callbacks
    {
        std::function<void()> firstScanDone;
        std::function<void(uint16_t deviceId, const QString& name, bool isDongle)> deviceAttached;
        std::function<void(uint16_t deviceId)> deviceRemoved;
        std::function<void(uint16_t deviceId, unsigned button, bool value)> buttonInput;
    };

    virtual ~JabraSdk() = default;

    // The identifier issued for this application, set before each initialisation.
    virtual void setAppId(const QByteArray& appId) = 0;
    // True once the library runs and reports devices through the callbacks.
    virtual bool initialize(const Callbacks& callbacks) = 0;
    virtual void setHidWorkingState(uint16_t deviceId, int state) = 0;
    virtual bool isRingerSupported(uint16_t deviceId) = 0;
    virtual bool isHoldSupported(uint16_t deviceId) = 0;
    virtual bool isOffHookSupported(uint16_t deviceId) = 0;
    virtual bool isMuteSupported(uint16_t deviceId) = 0;
    virtual void setRinger(uint16_t deviceId, bool on) = 0;
    virtual void setHold(uint16_t deviceId, bool on) = 0;
    virtual void setOffHook(uint16_t deviceId, bool on) = 0;
    virtual void setMute(uint16_t deviceId, bool on) = 0;
};

} // namespace jabra
