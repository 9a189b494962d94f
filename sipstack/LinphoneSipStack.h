#pragma once

#include "sipstack/SipStack.h"

#include <QThread>

namespace qv {

class LinphoneStackWorker;

// The SIP stack on liblinphone. One thread of its own owns the liblinphone core and iterates it;
// the commands are posted to that thread and the core's callbacks come back as events on the
// thread that owns this object. No liblinphone type leaves this class.
//
// The library's log is one for the process: when two stacks run in one process (tests), each
// reports the lines of both, and the log level of the one started last holds.
class LinphoneSipStack : public SipStack
{
    Q_OBJECT

public:
    explicit LinphoneSipStack(QObject* parent = nullptr);
    // Stops a running stack (orderly) and ends its thread.
    ~LinphoneSipStack() override;

    SipStackState state() const override { return m_state; }

    void start(const SipStackConfig& config) override;
    void stop(StopMode mode) override;
    void setCodecs(const SipCodecSettings& codecs) override;
    void setAccount(const SipAccountConfig& account) override;
    void removeAccount() override;
    void setRegistration(bool enabled) override;
    void refreshRegistration() override;
    int dial(const QString& uri, const SipHeaderList& headers = {}) override;
    void ring(int callId) override;
    void decline(int callId, int statusCode) override;
    void answer(int callId) override;
    void hangup(int callId) override;
    void hold(int callId) override;
    void resume(int callId) override;
    void transferBlind(int callId, const QString& uri) override;
    void transferAttended(int callId, int targetCallId) override;
    void sendDtmf(int callId, const QString& digits) override;
    void setMuted(int callId, bool muted) override;
    void createConference(const QList<int>& callIds) override;
    void reloadAudioDevices() override;
    void setAudioDevices(const QString& inputId, const QString& outputId) override;
    int playTone(const QString& wavFile, bool loop) override;
    void stopTone(int toneId) override;

private:
    template<typename Job>
    void post(Job job);
    bool isUp() const;

    QThread m_thread;
    LinphoneStackWorker* m_worker;
    SipStackState m_state = SipStackState::Stopped;
    bool m_hasAccount = false;
};

} // namespace qv
