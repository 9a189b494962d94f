#pragma once

#include "data/call/Phonecall.h"
#include "service/headset/VendorApplicationHeadset.h"

#include <QSharedPointer>
#include <QTimer>

namespace data::call {
class PhonecallList;
}

namespace platform::epos {
class SennheiserAppListener;
class SennheiserConnection;
} // namespace platform::epos

namespace service::headset {

// EPOS / Sennheiser headsets, reached through the vendor's application on this computer over its
// local WebSocket. The application is told about the user's calls as one call (id 1): new,
// accepted, rejected, ended, held, resumed, and the mute; its reports of the headset's buttons
// become the button signals. Waits for the application while it is not running and connects when
// it comes up; disables itself when no device of the vendor is attached any more.
// Over hidraw where the application does not answer (VendorApplicationHeadset).
class SennheiserHeadset : public VendorApplicationHeadset
{
    Q_OBJECT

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

    QString vendorName() const override;
    QStringList alternativeVendorNames() const override;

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
    void onSocketConnected();
    void onSocketDisconnected();
    void onHeadsetAttached(const QString& deviceName, const QString& devicePath);
    void onHeadsetDetached(const QString& deviceName);
    void acceptCall(int callId);
    void hangupCall(int callId);
    void holdCall(int callId);
    void unholdCall(int callId);

protected:
    void enableThroughApplication() override;
    void disableThroughApplication() override;
    bool hasApplicationDevice() const override { return !m_headsetPath.isEmpty(); }
    void tellCalls() override;
    void tellMute(bool muted) override;
    void vendorDetached() override;

private:
    void syncState();
    QString address() const;
    QString notStartedReason() const;
    QString notStartedExplanation() const;

    platform::epos::SennheiserAppListener* m_listener;
    platform::epos::SennheiserConnection* m_connection;
    QTimer m_syncTimer;
    QTimer m_notStartedCheck;
    Timings m_timings;
    int m_headsetCallState = data::call::Phonecall::Hangup;
    bool m_muted = false;
    QString m_headsetName;
    QString m_headsetPath;
    bool m_secondCallHangup = false;
    bool m_syncSuspended = false;
};

} // namespace service::headset
