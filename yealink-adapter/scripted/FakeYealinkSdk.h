#pragma once

#include "YealinkSdk.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace yealink {

// A scripted stand-in for the vendor's SDK. It records every call it gets as a line of text
// ("setRing 1 on", "setBusylightStatus 1 6"; capability queries are answered, not recorded) and
// fires the device callbacks from a thread of its own, as the SDK does. Events come from the
// program (attach(), detach(), press()) or from a control file that it follows while initialised,
// one command a line:
//   attach <id> <name...>          a headset is attached (vendor 0x6993, USB, no dongle)
//   detach <id>                    it is removed
//   button <id> <input> [0|1]      a button input with its buttonInData flag
//   unsupported <id> <feature...>  ring, offhook, mute, hold, busylight: not offered by that headset
//   error <id> <setter> <code>     that setter of that headset fails with the code
//   log <number> <text...>         one of the SDK's own log lines
//   print <text...>                the SDK writes the text to standard output itself, past the
//                                  program's logger (as vendor libraries do)
//   fail-init                      (read at initialisation) the SDK does not initialise
// The control path "demo" attaches one demo headset at initialisation instead. With a record path
// every recorded line is also appended to that file.
class FakeYealinkSdk : public YealinkSdk
{
public:
    explicit FakeYealinkSdk(const QString& controlPath = QString(), const QString& recordPath = QString());
    ~FakeYealinkSdk() override;

    // Settings of a program that drives the fake itself.
    void setInitializes(bool initializes);
    void setUnsupported(uint16_t deviceId, const QString& feature);
    void setError(uint16_t deviceId, const QString& setter, int32_t code);

    // Events, delivered on the fake's thread once it is initialised.
    void attach(const DeviceInfo& info);
    void detach(uint16_t deviceId);
    void press(uint16_t deviceId, int input, bool buttonInData);
    void sdkLog(int number, const QByteArray& text);
    // Waits until every event queued so far has been delivered.
    void waitDelivered();

    QStringList takeCalls();
    QStringList calls() const;

    void setAppId(const QString& appId) override;
    bool initialize(const Callbacks& callbacks) override;
    void setSoftphoneReady(bool ready) override;
    void setStdHidEventsFromYealinkDevices(bool on) override;
    void registerSdkLogCallback(const LogCallback& callback) override;
    QByteArray firmwareVersion(uint16_t deviceId) override;
    void freeDeviceInfo(const DeviceInfo& info) override;
    bool isRingSupported(uint16_t deviceId) override { return supported(deviceId, QStringLiteral("ring")); }
    bool isOffHookSupported(uint16_t deviceId) override
    {
        return supported(deviceId, QStringLiteral("offhook"));
    }
    bool isMuteSupported(uint16_t deviceId) override { return supported(deviceId, QStringLiteral("mute")); }
    bool isHoldSupported(uint16_t deviceId) override { return supported(deviceId, QStringLiteral("hold")); }
    bool isBusylightSupported(uint16_t deviceId) override
    {
        return supported(deviceId, QStringLiteral("busylight"));
    }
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
    using Event = std::function<void(const Callbacks&, const LogCallback&)>;

    bool supported(uint16_t deviceId, const QString& feature) const;
    int32_t setter(const QString& name, uint16_t deviceId, const QString& value);
    void record(const QString& line);
    void post(Event event);
    // Reads the control file's lines from the last position; the settings take effect at once,
    // the events are queued.
    void readControl();
    void command(const QString& line);
    void run();

    const QString m_controlPath;
    const QString m_recordPath;
    qint64 m_controlOffset = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Event> m_events;
    bool m_delivering = false;
    bool m_running = false;
    bool m_stop = false;
    bool m_initializes = true;
    Callbacks m_callbacks;
    LogCallback m_log;
    QStringList m_calls;
    QHash<QString, QSet<uint16_t>> m_unsupported;
    QHash<QString, int32_t> m_errors; // "<setter> <id>" to its code
    std::thread m_thread;
};

} // namespace yealink
