#pragma once

#include "data/call/Phonecall.h"
#include "engine/ZkCall.h"
#include "service/store/registry/AbstractService.h"

#include <QSharedPointer>

namespace qv::cmd {
class Command;
}
namespace qv::cmd::base {
class Dial;
}
namespace qv::cmd::phone {
class Conference;
class Dtmf;
class Hold;
class Offhook;
class Transfer;
} // namespace qv::cmd::phone
namespace service {
class ConnectionService;
class PhonecallService;
class ToastService;
} // namespace service

namespace qv {

class ZkSoftphone;

// The PBX's remote control of the client's softphone: dial, hold or resume, answer, transfer,
// conference and DTMF arrive as legacy commands of the server. Each is checked to name this
// client's softphone device, carried out on the engine and answered with Success or Failure under
// the request's id; an answer says what really happened. The user's call model follows: a dial
// shows its call at once, a conference marks the calls, and registerless an answer picks the PBX's
// call up by its id.
//
// The call model also follows the softphone's SIP calls that fail where the PBX may not report it:
// a dial whose SIP call ends before the PBX reported the call ends its call at once; a call that
// rings on the softphone alone ends when its SIP leg ended and the PBX did not end the call within
// a grace time, and at once when an answer finds the softphone without its SIP call. Each tells
// the user why.
class RemoteControl : public service::AbstractService
{
    Q_OBJECT

public:
    explicit RemoteControl(QObject* parent = nullptr);
    ~RemoteControl() override;

    void init() override;
    void stop() override;

    // The device text of a command names this softphone (its id or its name, exactly).
    bool checkDevice(const QString& device) const;
    // The same without the log line: the name or id of a call's device.
    bool isSoftphoneDevice(const QString& deviceName) const;

    void onCommand(const qv::cmd::base::Dial& command);
    void onCommand(const qv::cmd::phone::Hold& command);
    void onCommand(const qv::cmd::phone::Offhook& command);
    void onCommand(const qv::cmd::phone::Transfer& command);
    void onCommand(const qv::cmd::phone::Dtmf& command);
    void onCommand(const qv::cmd::phone::Conference& command);

    // Pause between two DTMF digits of one command.
    void setDtmfInterval(int milliseconds) { m_dtmfIntervalMs = milliseconds; }
    // The time the PBX has to end a call whose softphone leg ended while it rang (2500 ms).
    void setLegEndGrace(int milliseconds) { m_legEndGraceMs = milliseconds; }

Q_SIGNALS:
    void offhookFailed();

private:
    void succeed(const qv::cmd::Command& request);
    void fail(const qv::cmd::Command& request, const QString& message = QString());
    // Follows an incoming SIP call of the softphone until it ends.
    void followIncoming(const qv::ZkCallPtr& call);
    // Follows the SIP call of a remote-controlled dial whose call the user's list shows as call.
    void followDial(const qv::ZkCallPtr& sipCall, const data::call::PhonecallPtr& call);
    // The listed inbound call that rings on the softphone's SIP call of this Call-ID alone.
    data::call::PhonecallPtr ringingCallOfChannel(const QString& channel) const;
    // Ends the call that rang on a SIP call that is gone, with a toast that says why.
    void endRingingCall(const data::call::PhonecallPtr& call, const QString& why);
    void showWarning(const QString& text);
    // The reason of a failed SIP call for the user: "503 Service Unavailable", "503", the stack's
    // phrase of a call that ended without a failure status ("Incoming call cancelled"), else
    // "connection lost".
    static QString failureReason(int statusCode, const QString& reasonPhrase);

    QSharedPointer<ZkSoftphone> m_softphone;
    QSharedPointer<service::ConnectionService> m_connection;
    QSharedPointer<service::PhonecallService> m_phonecalls;
    QSharedPointer<service::ToastService> m_toasts;
    int m_dtmfIntervalMs = 250;
    int m_legEndGraceMs = 2500;
};

} // namespace qv
