#pragma once

#include "sipstack/SipAccountConfig.h"
#include "sipstack/SipAudioDevice.h"
#include "sipstack/SipCallEvent.h"
#include "sipstack/SipCodec.h"
#include "sipstack/SipHeader.h"
#include "sipstack/SipIncomingCall.h"
#include "sipstack/SipLogLine.h"
#include "sipstack/SipRegistrationEvent.h"
#include "sipstack/SipStackConfig.h"
#include "sipstack/SipStackEvent.h"
#include "sipstack/SipStreamStats.h"
#include "sipstack/SipToneEvent.h"
#include "sipstack/SipTransferEvent.h"

#include <QObject>

namespace qv {

// The softphone's SIP stack as the engine sees it: commands in, events out.
//
// Every command returns at once; the stack carries it out on its own thread in the order given.
// Its outcome arrives as an event, a signal emitted on the thread that owns this object (the main
// thread). Calls are named by ids that the stack hands out: dial() returns the id of the new
// outgoing call, incomingCall() brings the id of a new incoming one. A command for a call id that
// does not exist (any more) does nothing.
class SipStack : public QObject
{
    Q_OBJECT

public:
    enum class StopMode {
        // Calls are hung up (BYE, CANCEL or decline) and the account unregisters.
        Orderly,
        // Nothing more is sent: no BYE, no REGISTER with Expires 0.
        Silent,
    };

    explicit SipStack(QObject* parent = nullptr);
    ~SipStack() override;

    // The state as the last stackStateChanged() told it, Starting from start() on.
    virtual SipStackState state() const = 0;

    virtual void start(const SipStackConfig& config) = 0;
    virtual void stop(StopMode mode) = 0;
    // Applies to the calls set up from now on.
    virtual void setCodecs(const SipCodecSettings& codecs) = 0;

    // Creates the account, replacing one that exists (which unregisters).
    virtual void setAccount(const SipAccountConfig& account) = 0;
    virtual void removeAccount() = 0;
    virtual void setRegistration(bool enabled) = 0;
    // Sends a new REGISTER now (a retry after a failure, or an early refresh).
    virtual void refreshRegistration() = 0;

    // Places a call. 0 when nothing is dialled: the stack is not started, there is no account, or
    // the URI or a header is not acceptable (control characters, a header name that is no token).
    // A failure after that arrives as a Disconnected event.
    virtual int dial(const QString& uri, const SipHeaderList& headers = {}) = 0;
    // Incoming call: 180 Ringing, a final refusal (603, 486, ...) or 200 OK.
    virtual void ring(int callId) = 0;
    virtual void decline(int callId, int statusCode) = 0;
    virtual void answer(int callId) = 0;
    // Ends a call in any state: BYE, CANCEL, or 603 for an incoming call not answered yet.
    virtual void hangup(int callId) = 0;
    virtual void hold(int callId) = 0;
    virtual void resume(int callId) = 0;
    // REFER to the far end of the call, asking it to call the URI.
    virtual void transferBlind(int callId, const QString& uri) = 0;
    // REFER with Replaces to the far end of callId, asking it to call the far end of targetCallId
    // and replace that call.
    virtual void transferAttended(int callId, int targetCallId) = 0;
    // RFC 4733 telephone events; digits 0-9, *, #, A-D.
    virtual void sendDtmf(int callId, const QString& digits) = 0;
    virtual void setMuted(int callId, bool muted) = 0;
    // Joins the calls in a local conference.
    virtual void createConference(const QList<int>& callIds) = 0;

    // Lists the system's devices anew and answers with audioDevicesChanged().
    virtual void reloadAudioDevices() = 0;
    // Devices by id; an empty id keeps the current one. Every call, running, held or waiting,
    // moves to them without being set up again. Answers with audioDevicesChanged().
    virtual void setAudioDevices(const QString& inputId, const QString& outputId) = 0;

    // Plays a WAV file on the output device, from its start again at its end when looping. A tone
    // started while another plays replaces it. Returns the tone's id for toneChanged().
    virtual int playTone(const QString& wavFile, bool loop) = 0;
    virtual void stopTone(int toneId) = 0;

    // "sip:<user>@<host>" with the user part escaped: characters outside RFC 3261's unreserved set
    // and "&=+$,/" are written as %XX, so that no parameter, header or second address can be
    // slipped in through it ("***#17" becomes "***%2317"). An IPv6 host is put in brackets.
    static QString userUri(const QString& user, const QString& host);

    // What dial() and sendDtmf() accept.
    static bool isAcceptableUri(const QString& uri);
    static bool isAcceptableHeader(const SipHeader& header);
    static bool isAcceptableDtmf(const QString& digits);

    // Ids of calls and tones, unique in the process.
    static int newId();

Q_SIGNALS:
    void stackStateChanged(const qv::SipStackEvent& event);
    void registrationChanged(const qv::SipRegistrationEvent& event);
    void incomingCall(const qv::SipIncomingCall& call);
    void callStateChanged(const qv::SipCallEvent& event);
    void transferProgress(const qv::SipTransferEvent& event);
    void streamEnded(const qv::SipStreamStats& stats);
    void logLine(const qv::SipLogLine& line);
    void audioDevicesChanged(const qv::SipAudioDeviceList& devices);
    void toneChanged(const qv::SipToneEvent& event);
};

} // namespace qv
