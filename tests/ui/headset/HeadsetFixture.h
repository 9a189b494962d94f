#pragma once

// Stand-ins for the headset tests: an integration that records what the controller asks of it,
// and a USB monitor of the system whose reports the test makes.
#include "platform/jabra/JabraSdk.h"
#include "platform/usb/AbstractNativeUsbMonitor.h"
#include "service/headset/AbstractHeadset.h"

#include <QMutex>
#include <QSet>
#include <QStringList>

#include <thread>

namespace headsettest {

// Records every request and call event as a short text ("enable", "ringing 7", "finished 7 in").
class RecordingHeadset : public service::headset::AbstractHeadset
{
    Q_OBJECT

public:
    enum class Outcome { Enabled, Failed };

    RecordingHeadset(service::HeadsetService* service, uint16_t vendor, const QString& name)
        : AbstractHeadset(service)
        , m_vendor(vendor)
        , m_name(name)
    { }

    QStringList events;
    Outcome outcome = Outcome::Enabled;
    bool attached = true;

    uint16_t vendorId() const override { return m_vendor; }
    QString vendorName() const override { return m_name; }
    QStringList alternativeVendorNames() const override { return { m_name }; }
    bool hasAttachedDevice() const override { return attached; }

    void onPhonecallAdded(data::call::PhonecallPtr call) override
    {
        events << QStringLiteral("added %1").arg(call->id());
    }
    void onPhonecallRinging(data::call::PhonecallPtr call) override
    {
        events << QStringLiteral("ringing %1").arg(call->id());
    }
    void onPhonecallHold(data::call::PhonecallPtr call) override
    {
        events << QStringLiteral("hold %1").arg(call->id());
    }
    void onPhonecallBusy(data::call::PhonecallPtr call) override
    {
        events << QStringLiteral("busy %1").arg(call->id());
    }
    void onPhonecallFinished(qint64 id, bool outgoing) override
    {
        events << QStringLiteral("finished %1 %2")
                      .arg(id)
                      .arg(outgoing ? QStringLiteral("out") : QStringLiteral("in"));
    }
    void onPhonecallMuted(bool muted) override
    {
        events << (muted ? QStringLiteral("muted") : QStringLiteral("unmuted"));
    }

protected:
    void tryToEnable() override
    {
        events << QStringLiteral("enable");
        if (outcome == Outcome::Enabled)
            Q_EMIT supportEnabled();
        else
            Q_EMIT enablingFailed(QStringLiteral("No driver"), QString());
    }
    void tryToDisable() override
    {
        events << QStringLiteral("disable");
        Q_EMIT supportDisabled();
    }

private:
    uint16_t m_vendor;
    QString m_name;
};

// The system's USB monitor as the test drives it.
class FakeNativeUsbMonitor : public platform::AbstractNativeUsbMonitor
{
    Q_OBJECT

public:
    int starts = 0;

    void startMonitor() override { ++starts; }
    void stopMonitor() override { }
    void report(const QSet<uint16_t>& vendors) { Q_EMIT devicesChanged(vendors); }
};

// The Jabra library as a test scripts it: records every call the integration makes ("ringer 3
// on") and fires the callbacks from a thread of its own, as the library does.
class RecordingJabraSdk : public jabra::JabraSdk
{
public:
    bool initializes = true;
    int initializations = 0;
    QSet<uint16_t> withoutMute; // devices without a mute indicator

    QStringList takeCalls()
    {
        const QMutexLocker lock(&m_mutex);
        return std::exchange(m_calls, {});
    }

    // Runs the callback on another thread, as the library would, and waits for it to return.
    void fire(const std::function<void(const Callbacks&)>& callback)
    {
        std::thread thread([this, callback] { callback(m_callbacks); });
        thread.join();
    }

    void setAppId(const QByteArray& appId) override
    {
        record(QStringLiteral("app id ") + QString::fromLatin1(appId));
    }
    bool initialize(const Callbacks& callbacks) override
    {
        ++initializations;
        m_callbacks = callbacks;
        return initializes;
    }
    void setHidWorkingState(uint16_t id, int state) override
    {
        record(QStringLiteral("working state %1 %2").arg(id).arg(state));
    }
    bool isRingerSupported(uint16_t) override { return true; }
    bool isHoldSupported(uint16_t) override { return true; }
    bool isOffHookSupported(uint16_t) override { return true; }
    bool isMuteSupported(uint16_t id) override { return !withoutMute.contains(id); }
    void setRinger(uint16_t id, bool on) override
    {
        record(QStringLiteral("ringer %1 %2").arg(id).arg(onOff(on)));
    }
    void setHold(uint16_t id, bool on) override
    {
        record(QStringLiteral("hold %1 %2").arg(id).arg(onOff(on)));
    }
    void setOffHook(uint16_t id, bool on) override
    {
        record(QStringLiteral("offhook %1 %2").arg(id).arg(onOff(on)));
    }
    void setMute(uint16_t id, bool on) override
    {
        record(QStringLiteral("mute %1 %2").arg(id).arg(onOff(on)));
    }

private:
    static QString onOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }
    void record(const QString& call)
    {
        const QMutexLocker lock(&m_mutex);
        m_calls << call;
    }

    QMutex m_mutex;
    QStringList m_calls;
    Callbacks m_callbacks;
};

} // namespace headsettest
