#pragma once

// The C functions of the vendor's headset library that the client calls, as the client declares
// them: their names, arguments and results, and the callbacks the library calls on threads of its
// own. The device record names only what the client reads of it (id, name, dongle flag); a library
// whose record is laid out otherwise needs this declaration adapted.
extern "C" {

struct JabraDeviceRecord
{
    unsigned short deviceID;
    // NUL-terminated 8-bit text (Latin-1); may be null.
    const char* deviceName;
    bool isDongle;
};

typedef void (*JabraFirstScanDoneCallback)(void);
typedef void (*JabraDeviceAttachedCallback)(JabraDeviceRecord device);
typedef void (*JabraDeviceRemovedCallback)(unsigned short deviceID);
typedef void (*JabraRawHidInputCallback)(
    unsigned short deviceID, unsigned short usagePage, unsigned short usage, bool value);
typedef void (*JabraButtonInputCallback)(unsigned short deviceID, unsigned int button, bool value);

typedef void (*JabraSetAppIdFunction)(const char* appId);
typedef bool (*JabraInitializeV2Function)(JabraFirstScanDoneCallback firstScanDone,
    JabraDeviceAttachedCallback attached, JabraDeviceRemovedCallback removed,
    JabraRawHidInputCallback rawInput, JabraButtonInputCallback buttonInput, bool nonJabraDevices,
    void* configuration);
typedef int (*JabraSetHidWorkingStateFunction)(unsigned short deviceID, int state);
typedef bool (*JabraIsSupportedFunction)(unsigned short deviceID);
typedef int (*JabraSetIndicatorFunction)(unsigned short deviceID, bool on);
}
