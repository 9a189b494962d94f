#pragma once

// Stand-ins for the headset tests: an integration that records what the controller asks of it,
// and a USB monitor of the system whose reports the test makes.
#include "platform/usb/AbstractNativeUsbMonitor.h"
#include "ui/headset/AbstractHeadset.h"

#include <QStringList>

namespace headsettest {

// Records every request and call event as a short text ("enable", "ringing 7", "finished 7 in").
class RecordingHeadset : public ui::headset::AbstractHeadset
{
    Q_OBJECT

public:
    enum class Outcome { Enabled, Failed };

    RecordingHeadset(ui::HeadsetController* controller, uint16_t vendor, const QString& name)
        : AbstractHeadset(controller)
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

    void onPhonecallAdded(data::call::PhonecallPtr call) override { events << QStringLiteral("added %1").arg(call->id()); }
    void onPhonecallRinging(data::call::PhonecallPtr call) override { events << QStringLiteral("ringing %1").arg(call->id()); }
    void onPhonecallHold(data::call::PhonecallPtr call) override { events << QStringLiteral("hold %1").arg(call->id()); }
    void onPhonecallBusy(data::call::PhonecallPtr call) override { events << QStringLiteral("busy %1").arg(call->id()); }
    void onPhonecallFinished(qint64 id, bool outgoing) override
    {
        events << QStringLiteral("finished %1 %2").arg(id).arg(outgoing ? QStringLiteral("out") : QStringLiteral("in"));
    }
    void onPhonecallMuted(bool muted) override { events << (muted ? QStringLiteral("muted") : QStringLiteral("unmuted")); }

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

} // namespace headsettest
