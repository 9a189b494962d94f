// A stand-in for the vendor's headset library, built by the tests: it exports the functions that
// the client looks up, records every call the client makes ("ringer 3 on"), and calls the client
// back from threads of its own, as the vendor's library does. The tests steer it through its
// jabra_standin_* functions (class JabraStandIn in support/jabra/JabraStandIn.h).
#include "platform/jabra/JabraAbi.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Device
{
    unsigned short id;
    std::string name;
    bool dongle;
};

std::mutex mutex;
std::vector<std::string> calls;
bool initializes = true;
std::vector<unsigned short> withoutMute;
// Reported by the library's own thread once it is initialised.
std::vector<Device> present;
JabraFirstScanDoneCallback firstScanDone = nullptr;
JabraDeviceAttachedCallback deviceAttached = nullptr;
JabraDeviceRemovedCallback deviceRemoved = nullptr;
JabraRawHidInputCallback rawInput = nullptr;
JabraButtonInputCallback buttonInput = nullptr;

void record(const std::string& call)
{
    const std::lock_guard lock(mutex);
    calls.push_back(call);
}

std::string onOff(bool on)
{
    return on ? "on" : "off";
}

// Runs the work on a thread of the library's and waits for it.
template<typename Work>
void onLibraryThread(Work work)
{
    std::thread thread(work);
    thread.join();
}

void attach(const Device& device)
{
    if (!deviceAttached)
        return;
    const JabraDeviceRecord record { device.id, device.name.empty() ? nullptr : device.name.c_str(),
        device.dongle };
    deviceAttached(record);
}

} // namespace

STANDIN_EXPORT void Jabra_SetAppID(const char* appId)
{
    record(std::string("app id ") + (appId ? appId : ""));
}

STANDIN_EXPORT bool Jabra_InitializeV2(JabraFirstScanDoneCallback scanDone,
    JabraDeviceAttachedCallback attached, JabraDeviceRemovedCallback removed, JabraRawHidInputCallback raw,
    JabraButtonInputCallback button, bool nonJabraDevices, void* configuration)
{
    record(std::string("initialize") + (nonJabraDevices ? " with others" : "")
        + (configuration ? " configured" : ""));
    if (!initializes)
        return false;
    firstScanDone = scanDone;
    deviceAttached = attached;
    deviceRemoved = removed;
    rawInput = raw;
    buttonInput = button;
    std::vector<Device> devices;
    {
        const std::lock_guard lock(mutex);
        devices = present;
    }
    onLibraryThread([devices] {
        for (const Device& device : devices)
            attach(device);
        if (firstScanDone)
            firstScanDone();
    });
    return true;
}

STANDIN_EXPORT int Jabra_SetHidWorkingState(unsigned short deviceId, int state)
{
    record("working state " + std::to_string(deviceId) + " " + std::to_string(state));
    return 0;
}

STANDIN_EXPORT bool Jabra_IsRingerSupported(unsigned short)
{
    return true;
}

STANDIN_EXPORT bool Jabra_IsHoldSupported(unsigned short)
{
    return true;
}

STANDIN_EXPORT bool Jabra_IsOffHookSupported(unsigned short)
{
    return true;
}

STANDIN_EXPORT bool Jabra_IsMuteSupported(unsigned short deviceId)
{
    const std::lock_guard lock(mutex);
    return std::find(withoutMute.begin(), withoutMute.end(), deviceId) == withoutMute.end();
}

STANDIN_EXPORT int Jabra_SetRinger(unsigned short deviceId, bool on)
{
    record("ringer " + std::to_string(deviceId) + " " + onOff(on));
    return 0;
}

STANDIN_EXPORT int Jabra_SetHold(unsigned short deviceId, bool on)
{
    record("hold " + std::to_string(deviceId) + " " + onOff(on));
    return 0;
}

STANDIN_EXPORT int Jabra_SetOffHook(unsigned short deviceId, bool on)
{
    record("offhook " + std::to_string(deviceId) + " " + onOff(on));
    return 0;
}

#ifndef JABRA_STANDIN_INCOMPLETE
// Left out of the incomplete stand-in: a library that lacks a function is not used.
STANDIN_EXPORT int Jabra_SetMute(unsigned short deviceId, bool on)
{
    record("mute " + std::to_string(deviceId) + " " + onOff(on));
    return 0;
}
#endif

// --- steered by the tests ---

STANDIN_EXPORT void jabra_standin_reset(bool initializesFromNowOn)
{
    const std::lock_guard lock(mutex);
    calls.clear();
    present.clear();
    withoutMute.clear();
    initializes = initializesFromNowOn;
}

STANDIN_EXPORT void jabra_standin_set_present(unsigned short deviceId, const char* name, bool dongle)
{
    const std::lock_guard lock(mutex);
    present.push_back({ deviceId, name ? name : "", dongle });
}

STANDIN_EXPORT void jabra_standin_set_mute_supported(unsigned short deviceId, bool supported)
{
    const std::lock_guard lock(mutex);
    withoutMute.erase(std::remove(withoutMute.begin(), withoutMute.end(), deviceId), withoutMute.end());
    if (!supported)
        withoutMute.push_back(deviceId);
}

STANDIN_EXPORT void jabra_standin_attach(unsigned short deviceId, const char* name, bool dongle)
{
    const Device device { deviceId, name ? name : "", dongle };
    onLibraryThread([device] { attach(device); });
}

STANDIN_EXPORT void jabra_standin_remove(unsigned short deviceId)
{
    onLibraryThread([deviceId] {
        if (deviceRemoved)
            deviceRemoved(deviceId);
    });
}

STANDIN_EXPORT void jabra_standin_button(unsigned short deviceId, unsigned int button, bool value)
{
    onLibraryThread([deviceId, button, value] {
        if (rawInput)
            rawInput(deviceId, 0x0B, 0x20, value);
        if (buttonInput)
            buttonInput(deviceId, button, value);
    });
}

STANDIN_EXPORT void jabra_standin_first_scan_done()
{
    onLibraryThread([] {
        if (firstScanDone)
            firstScanDone();
    });
}

// The calls recorded since the last take, one a line, written into out (at most size bytes with
// the final NUL); the length of the whole text. The record is emptied.
STANDIN_EXPORT size_t jabra_standin_take_calls(char* out, size_t size)
{
    std::string text;
    {
        const std::lock_guard lock(mutex);
        for (const std::string& call : calls)
            text += call + "\n";
        calls.clear();
    }
    if (out && size > 0) {
        const size_t n = std::min(size - 1, text.size());
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }
    return text.size();
}
