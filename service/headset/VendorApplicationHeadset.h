#pragma once

#include "data/call/Phonecall.h"
#include "platform/headset/ApplicationProbe.h"
#include "service/headset/AbstractHeadset.h"

#include <QSharedPointer>

namespace data::call {
class PhonecallList;
}

namespace service {
class SettingsStore;
class UsbMonitor;
} // namespace service

namespace service::headset {

class HidrawHeadsetDriver;

// A headset integration that talks to its vendor's application on this computer, with the way
// round it where the application does not answer (it has no Linux version) and a headset of the
// vendor shows its telephony controls over hidraw: the integration is offered all the same and,
// once enabled, drives the headsets itself through its hidraw driver until it is disabled. The
// path is chosen when enabling, the application's while it answers.
//
// While a device of the vendor is attached and the integration waits for the application (Auto,
// not enabled), the application's port is looked for; it is offered again once it answers anew.
// The calls' changes go to the hidraw driver on that path and to the subclass otherwise.
class VendorApplicationHeadset : public service::headset::AbstractHeadset
{
    Q_OBJECT
    Q_PROPERTY(bool applicationAnswers READ applicationAnswers NOTIFY applicationAnswersChanged FINAL)
    Q_PROPERTY(bool hidrawHeadsetPresent READ hidrawHeadsetPresent NOTIFY offeredChanged FINAL)

public:
    VendorApplicationHeadset(uint16_t vendorId, service::HeadsetService* headsets,
        QSharedPointer<service::SettingsStore> settings, QSharedPointer<service::UsbMonitor> usbMonitor,
        data::call::PhonecallList* calls);
    ~VendorApplicationHeadset() override;

    uint16_t vendorId() const final { return m_vendorId; }
    bool hasAttachedDevice() const final;

    // Whether the vendor's application answered the last time it was asked or looked for.
    bool applicationAnswers() const { return m_applicationAnswers; }
    // Offered once the application has answered where it cannot be found otherwise (everywhere
    // but macOS), or while a headset of the vendor is there over hidraw.
    bool isOffered() const final;
    platform::headset::ApplicationProbe* applicationProbe() const { return m_probe; }
    HidrawHeadsetDriver* hidrawDriver() const { return m_hidraw; }
    bool hidrawHeadsetPresent() const;
    // The support runs over hidraw, not through the application.
    bool isOverHidraw() const { return m_overHidraw; }

public Q_SLOTS:
    void onPhonecallAdded(data::call::PhonecallPtr call) final;
    void onPhonecallRinging(data::call::PhonecallPtr call) final;
    void onPhonecallHold(data::call::PhonecallPtr call) final;
    void onPhonecallBusy(data::call::PhonecallPtr call) final;
    void onPhonecallFinished(qint64 phonecallId, bool outgoing) final;
    void onPhonecallMuted(bool muteEnabled) final;

Q_SIGNALS:
    void applicationAnswersChanged();

protected:
    void tryToEnable() final;
    void tryToDisable() final;

    // The application's side of enabling, disabling and the attached device.
    virtual void enableThroughApplication() = 0;
    virtual void disableThroughApplication() = 0;
    virtual bool hasApplicationDevice() const = 0;
    // The user's calls changed, or the mute: tell the application.
    virtual void tellCalls() = 0;
    virtual void tellMute(bool muted) = 0;
    // No device of the vendor is attached any more.
    virtual void vendorDetached() = 0;

    // The look for the application's port found it answering, or not any more.
    virtual void probeAnswered(bool answers) { setApplicationAnswers(answers); }
    void setApplicationAnswers(bool answers);
    bool vendorAttached() const;
    data::call::PhonecallList* calls() const { return m_calls; }
    const QSharedPointer<service::SettingsStore>& settings() const { return m_settings; }

private:
    // Looks for the application while a device is attached and the integration waits for it.
    void updateApplicationProbe();
    void onUsbDevicesChanged();
    void callsChanged();

    uint16_t m_vendorId;
    data::call::PhonecallList* m_calls;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::UsbMonitor> m_usbMonitor;
    platform::headset::ApplicationProbe* m_probe;
    HidrawHeadsetDriver* m_hidraw;
    bool m_overHidraw = false;
    bool m_applicationAnswers;
};

} // namespace service::headset
