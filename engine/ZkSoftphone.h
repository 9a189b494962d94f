#pragma once

#include "data/device/Device.h"
#include "engine/CallQualityReport.h"
#include "engine/ZkCall.h"
#include "engine/ZkSoftphoneConfig.h"
#include "service/store/registry/AbstractService.h"
#include "sipstack/SipAccountConfig.h"
#include "sipstack/SipCodec.h"
#include "sipstack/SipHeader.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

namespace qv::proto::event {
class EventsEvent;
}
namespace qv::proto::message {
class ClientMessage;
}
namespace service {
class ConnectionService;
class SettingsStore;
class ToastService;
} // namespace service

namespace qv {

class SipStack;
class ZkTonePlayer;
struct SipIncomingCall;
struct SipRegistrationEvent;
struct SipStackEvent;

// The client's own SIP telephone, one registry service: it brings the SIP stack up and down with
// the signed-in account, keeps the one SIP account and its registration, the list of the
// softphone's calls with the call-waiting rules and the call-progress tones, carries out the call
// control, and keeps the calls' quality reports until the server's call journal names their call.
//
// Everything runs on the main thread; the SIP stack does its work on its own thread and reports
// back with queued signals.
class ZkSoftphone : public service::AbstractService
{
    Q_OBJECT

public:
    // stack: the SIP stack to drive, owned by the caller; null: one of its own (SipStackFactory), made
    // when the stack is first started, once the user has a softphone device.
    explicit ZkSoftphone(SipStack* stack = nullptr, QObject* parent = nullptr);
    ~ZkSoftphone() override;

    void init() override;
    void configure() override;
    void stop() override;

    // Null until the stack is first started.
    SipStack* sipStack() const { return m_stack; }
    // False when the SIP stack module could not be loaded: the softphone does nothing.
    bool isAvailable() const { return !m_unavailable; }
    // The stack runs (it reported itself ready and was not stopped since).
    bool isStackReady() const { return m_stackReady; }
    bool hasSipAccount() const { return m_hasAccount; }
    ZkTonePlayer* tonePlayer() const;

    bool hdAudio() const { return m_hdAudio; }
    // Applies the codec choice at once, for calls set up from now on; does not store the setting.
    void setHdAudio(bool enabled);
    ZkSoftphoneConfig getConfig() const { return m_config; }
    void setConfig(const ZkSoftphoneConfig& config) { m_config = config; }
    QString callWavFile() const { return m_callWavFile; }
    bool isMuted() const { return m_muted; }

    // Shuts the stack down; silent: no BYE, no un-REGISTER (the connection is gone).
    void stopPjSip(bool silent);

    // "<login>@<instance>/<installation id>": the User-Agent of this installation.
    QString createSipUserAgent() const;
    // The registered user agent that the server reported is this installation's (or none).
    bool thisClientRegistered() const;
    // "v=... os=... osv=... rdp=... datev=false", heading every call's statistics line.
    QString generateStatsPrefix() const;

    ZkCallPtr findCall(int id) const;
    // The call of this SIP Call-ID; an empty id names the only call, and no call beside others.
    ZkCallPtr findCall(const QString& sipcallid) const;
    QList<int> allCallIds() const;
    QStringList allSipCallIds() const;
    int countCalls() const;

    // Holds every call but except; false (and nothing held) while a call is not established.
    bool holdAll(const ZkCallPtr& except);
    bool accept(const ZkCallPtr& call);
    void playBusyTone();
    // After the audio devices changed: the tone plays again on the current device.
    void restartTransmit();

    // Quality reports waiting for their call-journal entry.
    QList<CallQualityReport> pendingReports() const { return m_pendingReports; }
    void onCallQualityReportCreated(const qv::CallQualityReport& report);
    // What a call-journal entry of the server tells about a finished call.
    struct JournalEntry
    {
        bool inbound = false;
        QString number;
        QString record;
    };
    // The call-journal entries of one server event, in order; sends the pending reports they match.
    void onJournalEntries(const QList<JournalEntry>& entries);
    // The server's events: the call-journal entries among them.
    void onMessage(const qv::proto::event::EventsEvent& event);
    // The request that sends one report with the record of its journal entry.
    static void fillCallQualityRequest(
        const CallQualityReport& report, const QString& record, qv::proto::message::ClientMessage& message);

    // Sends one report with the record of its journal entry through the connection and logs the
    // server's answer.
    void sendCallQualityReport(const CallQualityReport& report, const QString& record);
    // Sends one report with its journal record to the server instead (tests).
    using ReportSender = std::function<void(const CallQualityReport& report, const QString& record)>;
    void setReportSender(ReportSender sender) { m_reportSender = std::move(sender); }

    // Timers, for tests.
    void setCleanupInterval(int milliseconds) { m_cleanupTimer.setInterval(milliseconds); }
    void setReportExpiry(int milliseconds) { m_reportExpiryTimer.setInterval(milliseconds); }
    void setRebuildDelay(int milliseconds) { m_rebuildDelayMs = milliseconds; }
    // Base of the wait before a failed registration is tried again (up to a quarter more at random; a
    // longer Retry-After of the server wins).
    void setRegistrationRetryInterval(int milliseconds) { m_retryIntervalMs = milliseconds; }
    // Where the stack keeps its files and the tones are rendered; by default "sip" in the user
    // directory.
    void setDataDirectory(const QString& directory) { m_dataDirectory = directory; }
    QString dataDirectory() const;
    // Trusted certificates for the server's, instead of the system's trust store.
    void setRootCertificateFile(const QString& file) { m_rootCertificateFile = file; }
    // Calls play and record files instead of the sound devices (no sound card).
    void setUseFiles(bool useFiles) { m_useFiles = useFiles; }

    // The account of the softphone device: identity and registrar of the login's server, outbound
    // proxy over TLS, this installation in the Contact, digest credentials for any realm.
    static SipAccountConfig accountConfig(const QString& peerUser, const QString& peerPassword,
        const QString& serverAddress, const QString& instanceName);
    // The codec choice with or without HD audio (Opus and G.722).
    static SipCodecSettings codecSettings(bool hdAudio);
    // The toast for a call that ended with this status; empty when none is shown.
    static QString busyToastText(int statusCode);

public Q_SLOTS:
    // Null when no call was started.
    qv::ZkCallPtr dial(const QString& destination, const qv::SipHeaderList& headers = {});
    bool hangup(const QString& sipcallid);
    bool toggleHold(const QString& sipcallid);
    bool accept(const QString& sipcallid);
    // Registerless: picks the PBX call up by calling its service code.
    bool accept(const QString& channel, qint64 phonecallId);
    void scheduleResumeCall(const QString& channel, qint64 phonecallId);
    // Attended transfer of the held call's far end to the other call's far end; sipcallid must be
    // empty.
    bool transfer(const QString& sipcallid);
    bool dtmf(const QString& sipcallid, const QString& digits);
    // Mutes or unmutes every call; kept for calls that come later.
    void mute(bool mute);
    bool registerSoftphone(bool newRegisterState);
    // The server's Register event for a SIP peer: which user agent holds its registration.
    void onRegisterEvent(const QString& peerName, const QString& userAgent);
    bool createConference();
    bool hasOutboundRingingCall() const;
    bool isRegistered() const { return m_hasAccount && m_registered; }
    bool registrationErrorOccured() const { return m_registrationError; }
    bool isAcceptEnabled() const { return m_acceptEnabled; }
    void setAcceptEnabled(bool enabled);
    void reinitializeSipAccount();
    void cleanupCalls();

Q_SIGNALS:
    void newCall(qv::ZkCallPtr call);
    void registerStateChanged(bool isRegistered, bool thisClient, bool registrationError);
    void configurationChanged(qv::ZkSoftphoneConfig config);
    void dndMode(bool enabled);
    void callsCountChanged();
    void pjSipReady();
    void pjSipShutdown();
    void sipAccountInitialized();
    void acceptEnabledChanged();
    void callStartedAudio();

private Q_SLOTS:
    void initPjsip();
    bool initSipAccount();
    void destroySipAccount(bool hangupCalls = true);
    void onNewIncomingCall(const qv::SipIncomingCall& incoming);
    void onCallState(int id, qv::ZkCall::CallState state, int lastStatusCode);
    void onCallStartedAudio();

private:
    // What the engine reads of the user's calls on the PBX.
    struct CallModelFacts
    {
        bool callWaiting = false;
        // A call rings inbound while another call exists.
        bool waitingCall = false;
        bool groupCall = false;
        int callsCount = 0;
    };
    CallModelFacts callModelFacts() const;
    // The user's device that carries the SIP peer credentials (the account's first device with
    // them); null when the user has none or nobody is signed in.
    data::DevicePtr softphoneDevice() const;
    // The account's devices changed: creates the SIP account once the softphone device is there, and
    // creates it again when the device's credentials changed.
    void followSoftphoneDevice();
    void removeConnectionLostToast();
    // The stack, made on the first call; null when its module cannot be loaded.
    SipStack* stack();
    bool stackWanted() const;
    bool softphoneSelected() const;
    void connectStack();
    void onStackState(const qv::SipStackEvent& event);
    void onRegistration(const qv::SipRegistrationEvent& event);
    void registered(bool isRegistered, int retryAfter);
    // The account is gone with the stack: only the engine's view of it is reset.
    void forgetSipAccount();
    void addCall(const ZkCallPtr& call);
    void removeCall(const ZkCallPtr& call);
    bool sipDebugging() const;
    void applyCodecs();
    void showWarning(const QString& text);
    void stopTone(const char* why);
    data::Account* signedInAccount() const;

    SipStack* m_stack = nullptr;
    SipStack* m_ownStack = nullptr;
    bool m_unavailable = false;
    QPointer<ZkTonePlayer> m_tonePlayer;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::ToastService> m_toasts;
    QSharedPointer<service::ConnectionService> m_connection;

    ZkSoftphoneConfig m_config;
    QList<ZkCallPtr> m_calls;
    QList<CallQualityReport> m_pendingReports;
    ReportSender m_reportSender;
    const QList<int> m_busyToneCodes { 486, 600, 480, 403, 404 };

    QString m_dataDirectory;
    QString m_rootCertificateFile;
    // The credentials the SIP account was created with.
    QString m_peerUser;
    QString m_peerPassword;
    QString m_callWavFile;
    QString m_registeredUserAgent;
    bool m_stackStarting = false;
    bool m_stackReady = false;
    bool m_hasAccount = false;
    // The account is to be created as soon as the stack runs.
    bool m_accountWanted = false;
    bool m_useFiles = false;
    bool m_registered = false;
    bool m_registrationInProgress = false;
    bool m_registrationWanted = false;
    bool m_registrationError = false;
    bool m_hdAudio = true;
    bool m_sipDebugOption = false;
    bool m_sipDebuggingApplied = false;
    bool m_acceptEnabled = true;
    bool m_muted = false;
    bool m_ipv6 = false;
    int m_rebuildDelayMs = 1000;
    int m_retryIntervalMs = 40000;

    QTimer m_cleanupTimer;
    QTimer m_reportExpiryTimer;
    QTimer m_retryTimer;
};

} // namespace qv
