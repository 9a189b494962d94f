#pragma once

#include "sipstack/CloseOnExecMarker.h"
#include "sipstack/SipStack.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

namespace linphone {
class Account;
class Call;
class Core;
class LoggingService;
class Player;
} // namespace linphone

namespace qv {

class LinphoneCoreListener;
class LinphoneLogListener;
class LinphoneToneListener;

// The part of LinphoneSipStack that lives on the stack's thread: it owns the liblinphone core,
// iterates it every 10 ms, carries out the commands and turns the core's callbacks into events,
// which it hands to the stack object on the owner's thread.
class LinphoneStackWorker : public QObject
{
    Q_OBJECT

public:
    // events: the object whose signals carry the events; it outlives the worker's use.
    explicit LinphoneStackWorker(SipStack* events);
    ~LinphoneStackWorker() override;

    void start(const SipStackConfig& config);
    void stop(SipStack::StopMode mode);
    void setCodecs(const SipCodecSettings& codecs);
    void setAccount(const SipAccountConfig& account);
    void removeAccount();
    void setRegistration(bool enabled);
    void refreshRegistration();
    void dial(int callId, const QString& uri, const SipHeaderList& headers);
    void ring(int callId);
    void decline(int callId, int statusCode);
    void answer(int callId);
    void hangup(int callId);
    void hold(int callId);
    void resume(int callId);
    void transferBlind(int callId, const QString& uri);
    void transferAttended(int callId, int targetCallId);
    void sendDtmf(int callId, const QString& digits);
    void setMuted(int callId, bool muted);
    void createConference(const QList<int>& callIds);
    void reloadAudioDevices();
    void setAudioDevices(const QString& inputId, const QString& outputId);
    void playTone(int toneId, const QString& wavFile, bool loop);
    void stopTone(int toneId);
    // Stops the core (orderly) and frees everything of liblinphone, on this thread.
    void shutdown();

    // Callbacks of the core, on this thread.
    void onCallState(const std::shared_ptr<linphone::Call>& call, int state);
    void onTransferState(const std::shared_ptr<linphone::Call>& call, int state);
    void onRegistrationState(const std::shared_ptr<linphone::Account>& account, int state);
    void onAudioDevicesChanged();
    void onToneEnded(int toneId);

private:
    struct CallRecord
    {
        int id = 0;
        std::shared_ptr<linphone::Call> call;
        bool inbound = false;
        bool answered = false;
        SipCallEvent last;
        bool streamStarted = false;
        // Of the running stream: the library forgets them when the call ends.
        QString codec;
        bool srtp = false;
        QElapsedTimer streamTimer;
        bool ended = false;
        // A hold or resume asked for while the opposite one is under way: carried out when the
        // call has settled.
        bool holdPending = false;
        bool resumePending = false;
    };

    template<typename Signal, typename Event>
    void post(Signal signal, const Event& event);
    void postState(SipStackState state, const QString& error = {});
    void iterateSoon();
    // After the library ran on this thread: what it opened is closed in the client's children.
    void markDescriptors();
    void failStart(const QString& error);
    void releaseCore();
    void writeConfigFile(const QString& path);
    void applyCodecs(const SipCodecSettings& codecs);
    void failCall(int callId, const QString& reason);
    CallRecord* record(int callId);
    CallRecord* record(const std::shared_ptr<linphone::Call>& call);
    void emitCallEvent(CallRecord& rec, SipCallEvent event);
    void emitStreamStats(CallRecord& rec);
    void emitDevices(bool reloaded = false);
    void closeTone();

    SipStack* m_events;
    CloseOnExecMarker m_descriptors;
    QTimer* m_iterateTimer = nullptr;
    std::shared_ptr<linphone::Core> m_core;
    std::shared_ptr<linphone::LoggingService> m_loggingService;
    std::shared_ptr<LinphoneCoreListener> m_coreListener;
    std::shared_ptr<LinphoneLogListener> m_logListener;
    std::shared_ptr<linphone::Account> m_account;
    std::map<int, CallRecord> m_calls;
    int m_pendingOutgoingId = 0;

    std::shared_ptr<linphone::Player> m_tonePlayer;
    std::shared_ptr<LinphoneToneListener> m_toneListener;
    int m_toneId = 0;
    bool m_toneLoop = false;
};

} // namespace qv
