#pragma once

#include "data/call/Phonecall.h"
#include "platform/headset/ApplicationProbe.h"
#include "service/headset/AbstractHeadset.h"

#include <QSharedPointer>
#include <QTimer>

namespace data::call {
class PhonecallList;
}

namespace platform::epos {
class SennheiserAppListener;
class SennheiserConnection;
} // namespace platform::epos

namespace service {
class SettingsStore;
class UsbMonitor;
} // namespace service

namespace service::headset {

class HidrawHeadsetDriver;

// EPOS / Sennheiser headsets, reached through the vendor's application on this computer over its
// local WebSocket. The application is told about the user's calls as one call (id 1): new,
// accepted, rejected, ended, held, resumed, and the mute; its reports of the headset's buttons
// become the button signals. Waits for the application while it is not running and connects when
// it comes up; disables itself when no device of the vendor is attached any more.
//
// Where the application does not answer (it has no Linux version) and a headset of the vendor
// shows its telephony controls over hidraw, the integration is offered all the same and, once
// enabled, drives the headsets itself through its hidraw driver (HidrawHeadsetDriver) until it
// is disabled: the path is chosen when enabling, the application's while it answers.
class SennheiserHeadset : public AbstractHeadset
{
    Q_OBJECT
    Q_PROPERTY(bool applicationAnswers READ applicationAnswers NOTIFY applicationAnswersChanged)
    Q_PROPERTY(bool hidrawHeadsetPresent READ hidrawHeadsetPresent NOTIFY offeredChanged)

public:
    static constexpr uint16_t VENDOR_ID = 5013;

    // The delays of the integration; tests shorten them.
    struct Timings
    {
        int sync = 100;
        int notInstalled = 1000;
        int notStarted = 60000;
        int listenPeriod = 5000;
        int accepted = 1000;
        int holdResume = 500;
        // How often the application is looked for while a device is attached and it did not answer.
        int applicationProbe = 5000;
    };

    SennheiserHeadset(service::HeadsetService* headsets, QSharedPointer<service::SettingsStore> settings,
        QSharedPointer<service::UsbMonitor> usbMonitor, data::call::PhonecallList* calls);
    ~SennheiserHeadset() override;

    uint16_t vendorId() const override { return VENDOR_ID; }
    QString vendorName() const override;
    QStringList alternativeVendorNames() const override;
    bool hasAttachedDevice() const override;

    // Whether the vendor's application answered the last time it was looked for.
    bool applicationAnswers() const { return m_applicationAnswers; }
    // Offered once the application has answered where it cannot be found otherwise (everywhere
    // but macOS), or while a headset of the vendor is there over hidraw.
    bool isOffered() const override;
    platform::headset::ApplicationProbe* applicationProbe() const { return m_probe; }
    HidrawHeadsetDriver* hidrawDriver() const { return m_hidraw; }
    bool hidrawHeadsetPresent() const;
    // The support runs over hidraw, not through the application.
    bool isOverHidraw() const { return m_overHidraw; }
    // The check 60 s after enabling whether the application has started meanwhile is due.
    bool isNotStartedCheckPending() const { return m_notStartedCheck.isActive(); }

    // Where the application listens (127.0.0.1:41087 by default).
    void setAddress(const QString& host, int port);
    void setTimings(const Timings& timings);
    platform::epos::SennheiserConnection* connection() const { return m_connection; }
    // The call state last told to the application (PhoneStateType numbering, 3: no call).
    int headsetCallState() const { return m_headsetCallState; }
    // A change of the calls waits to be told to the application.
    bool isSyncPending() const { return m_syncTimer.isActive(); }

public Q_SLOTS:
    void onPhonecallAdded(data::call::PhonecallPtr call) override;
    void onPhonecallRinging(data::call::PhonecallPtr call) override;
    void onPhonecallHold(data::call::PhonecallPtr call) override;
    void onPhonecallBusy(data::call::PhonecallPtr call) override;
    void onPhonecallFinished(qint64 phonecallId, bool outgoing) override;
    void onPhonecallMuted(bool muteEnabled) override;

    void onSocketConnected();
    void onSocketDisconnected();
    void onHeadsetAttached(const QString& deviceName, const QString& devicePath);
    void onHeadsetDetached(const QString& deviceName);
    void acceptCall(int callId);
    void hangupCall(int callId);
    void holdCall(int callId);
    void unholdCall(int callId);

Q_SIGNALS:
    void applicationAnswersChanged();

protected:
    void tryToEnable() override;
    void tryToDisable() override;

private:
    void syncState();
    void onUsbDevicesChanged();
    void setApplicationAnswers(bool answers);
    // Looks for the application while a device is attached and the integration waits for it.
    void updateApplicationProbe();
    QString address() const;
    QString notStartedReason() const;
    QString notStartedExplanation() const;

    data::call::PhonecallList* m_calls;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::UsbMonitor> m_usbMonitor;
    platform::epos::SennheiserAppListener* m_listener;
    platform::epos::SennheiserConnection* m_connection;
    platform::headset::ApplicationProbe* m_probe;
    HidrawHeadsetDriver* m_hidraw;
    bool m_overHidraw = false;
    QTimer m_syncTimer;
    QTimer m_notStartedCheck;
    Timings m_timings;
    int m_headsetCallState = data::call::Phonecall::Hangup;
    bool m_muted = false;
    QString m_headsetName;
    QString m_headsetPath;
    bool m_secondCallHangup = false;
    bool m_syncSuspended = false;
    bool m_applicationAnswers;
};

} // namespace service::headset
