#pragma once

#include "YealinkSdk.h"

#include <QString>

#include <memory>

class QThread;
class HidrawHeadsets;

namespace yealink {

// The headset SDK of Linux: the USB HID telephony controls that Yealink headsets implement,
// through hidraw (HidrawHeadsets). It runs on a thread of its own, where the nodes are read and
// the callbacks come from; ring, off-hook, mute and hold are the headset's LEDs, offered where its
// report descriptor declares them. There is no busylight, media-audio switch or contact display
// on that interface: those setters answer "not supported". A stand-in tree (standInRoot, the
// tests' and the demo's: <root>/sys and <root>/dev) takes the place of udev, /sys and /dev.
class HidrawYealinkSdk : public YealinkSdk
{
public:
    explicit HidrawYealinkSdk(const QString& standInRoot = QString());
    ~HidrawYealinkSdk() override;

    void setAppId(const QString& appId) override;
    bool initialize(const Callbacks& callbacks) override;
    void setSoftphoneReady(bool ready) override;
    void setStdHidEventsFromYealinkDevices(bool on) override;
    void registerSdkLogCallback(const LogCallback& callback) override;
    QByteArray firmwareVersion(uint16_t deviceId) override;
    void freeDeviceInfo(const DeviceInfo& info) override;

    bool isRingSupported(uint16_t deviceId) override;
    bool isOffHookSupported(uint16_t deviceId) override;
    bool isMuteSupported(uint16_t deviceId) override;
    bool isHoldSupported(uint16_t deviceId) override;
    bool isBusylightSupported(uint16_t deviceId) override;

    int32_t setRing(uint16_t deviceId, bool on) override;
    int32_t setOffHook(uint16_t deviceId, bool on) override;
    int32_t setMute(uint16_t deviceId, bool on) override;
    int32_t setHold(uint16_t deviceId, bool on) override;
    int32_t setBusylightStatus(uint16_t deviceId, int status) override;
    int32_t setMediaAudioStatus(uint16_t deviceId, bool on) override;
    int32_t setCurrentTalkContact(
        uint16_t deviceId, const QByteArray& name, const QByteArray& number) override;

    bool uninitialize() override;

private:
    const QString m_standInRoot;
    std::unique_ptr<QThread> m_thread;
    HidrawHeadsets* m_headsets = nullptr;
};

} // namespace yealink
