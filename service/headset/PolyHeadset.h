#pragma once

#include "data/call/Phonecall.h"
#include "platform/poly/PolyHubClient.h"
#include "service/headset/VendorApplicationHeadset.h"

#include <QSharedPointer>
#include <QTimer>

namespace data::call {
class PhonecallList;
}

namespace service::headset {

// Poly / Plantronics headsets, reached through the vendor's hub application on this computer over
// its local REST service: registers with the hub as a plug-in, polls it for the headset's events
// (every 10 s without calls, every 150 ms with calls) and turns talk, hold and mute into the button
// signals, and tells it about the user's calls as one call (id 1). A hub that stops answering is
// looked for again every second while the integration is wanted. Over hidraw where the hub does
// not answer (VendorApplicationHeadset).
class PolyHeadset : public VendorApplicationHeadset
{
    Q_OBJECT

public:
    static constexpr uint16_t VENDOR_ID = 1151;

    using AudioState = platform::poly::PolyHubClient::AudioState;

    // The intervals and delays of the integration; tests shorten them.
    struct Timings
    {
        int idlePolling = 10000;
        int callPolling = 150;
        int retry = 1000;
        int attachTimeout = 10000;
        int notStarted = 60000;
        int sync = 100;
        int followUp = 50;
        int request = 5000;
        // How often the hub is looked for while a device is attached and the hub did not answer.
        int applicationProbe = 5000;
    };

    PolyHeadset(service::HeadsetService* headsets, QSharedPointer<service::SettingsStore> settings,
        QSharedPointer<service::UsbMonitor> usbMonitor, data::call::PhonecallList* calls);
    ~PolyHeadset() override;

    QString vendorName() const override;
    QStringList alternativeVendorNames() const override;

    // The hub's address ("http://127.0.0.1:32017/Spokes/" by default).
    void setHubUrl(const QUrl& url);
    void setTimings(const Timings& timings);
    // The call state last told to the hub (Busy 0, Ringing 1, Hold 2, Hangup 3).
    int hubCallState() const { return m_hubCallState; }
    int pollingInterval() const { return m_currentInterval; }

protected:
    void enableThroughApplication() override;
    void disableThroughApplication() override;
    bool hasApplicationDevice() const override { return m_pollTimer.isActive(); }
    void tellCalls() override { m_syncTimer.start(); }
    void tellMute(bool muted) override { sendCallServiceMuteCallRequest(muted); }
    void vendorDetached() override;
    void probeAnswered(bool answers) override;

private:
    void startCommunication();
    void stopCommunication();
    void restError();
    bool isInstalled();
    void setPollingInterval();
    void syncState();

    // Sends the GET; the handler gets the reply's object (empty after a failure) and whether the
    // request failed in the network (or timed out), which has run the error recovery already.
    void send(const QString& route, std::function<void(const QJsonObject&, bool failed)> handler = {});
    void sendDeviceServiceAttachRequest();
    void sendSessionManagerRegisterRequest();
    void sendSessionManagerUnRegisterRequest();
    void sendDeviceServiceEventsRequest();
    void sendDeviceServiceAudioState(AudioState state);
    void sendCallServiceIncomingCallRequest(int callId);
    void sendCallServiceOutgoingCallRequest(int callId);
    void sendCallServiceAnswerCallRequest(int callId);
    void sendCallServiceHoldCallRequest(int callId);
    void sendCallServiceResumeCallRequest(int callId);
    void sendCallServiceTerminateCallRequest(int callId);
    void sendCallServiceMuteCallRequest(bool muted);
    void handleDeviceServiceEventsReply(const QJsonObject& reply);
    // The hub-not-started and not-installed messages.
    void raiseNotStarted();
    void raiseNotInstalled();

    platform::poly::PolyHubClient* m_hub;
    Timings m_timings;
    QString m_sessionId;
    QTimer m_pollTimer;
    QTimer m_retryTimer;
    QTimer m_syncTimer;
    QTimer m_attachTimeout;
    QMetaObject::Connection m_pollConnection;
    bool m_enableRequested = false;
    bool m_connecting = false;
    bool m_attachPending = false;
    int m_currentInterval = 10000;
    int m_hubCallState = 3;
    bool m_eventsPending = false;
    bool m_skipNextEvents = false;
    bool m_hubMuted = false;
    bool m_logMessages = false;
    bool m_hubSeen = false;
    bool m_lastRequestFailed = false;
    // Counts the ends of communication: a request belongs to the session it was sent in.
    quint64 m_session = 0;
};

} // namespace service::headset
