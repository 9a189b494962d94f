#pragma once

#include "sipstack/SipStack.h"

#include <QHash>
#include <QStringList>

namespace qv::test {

// A SIP stack for tests of the engine's logic: it records each command as a line of text
// ("dial 3 sip:123@pbx.example [X-Test: 1]", "ring 3", "decline 3 603") and sends events only
// when the test injects them. The rules that the real stack applies before it accepts a command
// (no dial without a running stack and an account, acceptable URIs, headers and digits) hold
// here too. Tones are confirmed as playing at the next turn of the event loop unless a tone error
// is set.
class FakeSipStack : public SipStack
{
    Q_OBJECT

public:
    explicit FakeSipStack(QObject* parent = nullptr);

    QStringList commands() const { return m_commands; }
    // The commands recorded so far, which are then forgotten.
    QStringList takeCommands();
    SipStackConfig lastStackConfig() const { return m_stackConfig; }
    SipAccountConfig lastAccountConfig() const { return m_accountConfig; }
    SipCodecSettings lastCodecs() const { return m_codecs; }
    // Tones that play, by id, and the file of each.
    QHash<int, QString> playingTones() const { return m_tones; }

    void setToneError(const QString& error) { m_toneError = error; }

    // Events, emitted at once.
    void injectStackState(SipStackState state, const QString& error = {});
    void injectRegistration(const SipRegistrationEvent& event);
    // A new incoming call; returns its id.
    int injectIncomingCall(const QString& remoteUri, const QString& sipCallId = {});
    void injectCallState(
        int callId, SipCallState state, int statusCode, bool audioActive = false, bool earlyMedia = false);
    void injectTransfer(int callId, int statusCode, bool final);
    void injectStreamEnded(const SipStreamStats& stats);
    void injectLogLine(const SipLogLine& line);
    void injectDevices(const SipAudioDeviceList& devices);
    // The devices plugged in: reloadAudioDevices() and setAudioDevices() answer with them (and the
    // chosen ones) at the next turn of the event loop, as the real stack does from its thread.
    void setPluggedDevices(const QList<SipAudioDevice>& devices);
    SipAudioDeviceList audioDevices() const { return m_devices; }
    // A tone that ends or fails on the stack's side.
    void injectToneStopped(int toneId, const QString& error = {});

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
    void record(const QString& command);
    void answerDevices(bool reloaded);

    QStringList m_commands;
    SipStackState m_state = SipStackState::Stopped;
    bool m_hasAccount = false;
    SipStackConfig m_stackConfig;
    SipAccountConfig m_accountConfig;
    SipCodecSettings m_codecs;
    QHash<int, QString> m_tones;
    QString m_toneError;
    SipAudioDeviceList m_devices;
};

} // namespace qv::test
