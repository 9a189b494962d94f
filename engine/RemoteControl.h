#pragma once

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
} // namespace service

namespace qv {

class ZkSoftphone;

// The PBX's remote control of the client's softphone: dial, hold or resume, answer, transfer,
// conference and DTMF arrive as legacy commands of the server. Each is checked to name this
// client's softphone device, carried out on the engine and answered with Success or Failure under
// the request's id; an answer says what really happened. The user's call model follows: a dial
// shows its call at once, a conference marks the calls, and registerless an answer picks the PBX's
// call up by its id.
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

    void onCommand(const qv::cmd::base::Dial& command);
    void onCommand(const qv::cmd::phone::Hold& command);
    void onCommand(const qv::cmd::phone::Offhook& command);
    void onCommand(const qv::cmd::phone::Transfer& command);
    void onCommand(const qv::cmd::phone::Dtmf& command);
    void onCommand(const qv::cmd::phone::Conference& command);

    // Pause between two DTMF digits of one command.
    void setDtmfInterval(int milliseconds) { m_dtmfIntervalMs = milliseconds; }

Q_SIGNALS:
    void offhookFailed();

private:
    void succeed(const qv::cmd::Command& request);
    void fail(const qv::cmd::Command& request, const QString& message = QString());

    QSharedPointer<ZkSoftphone> m_softphone;
    QSharedPointer<service::ConnectionService> m_connection;
    QSharedPointer<service::PhonecallService> m_phonecalls;
    int m_dtmfIntervalMs = 250;
};

} // namespace qv
