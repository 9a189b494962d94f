#include "engine/RemoteControl.h"

#include "cmd/base/Dial.h"
#include "cmd/base/Failure.h"
#include "cmd/base/Success.h"
#include "cmd/phone/Conference.h"
#include "cmd/phone/Dtmf.h"
#include "cmd/phone/Hold.h"
#include "cmd/phone/Offhook.h"
#include "cmd/phone/Transfer.h"
#include "data/Account.h"
#include "data/Environment.h"
#include "engine/ZkSoftphone.h"
#include "engine/sipstack/SipStack.h"
#include "service/connection/ConnectionService.h"
#include "service/registry/Registry.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace qv {

namespace {
Q_LOGGING_CATEGORY(lcRemoteControl, "service.RemoteControl")
}

RemoteControl::RemoteControl(QObject* parent)
    : service::AbstractService(parent)
{ }

RemoteControl::~RemoteControl() = default;

void RemoteControl::init()
{
    service::AbstractService::init();
    service::Registry* registry = getRegistry();
    m_softphone = registry->get<ZkSoftphone>();
    m_connection = registry->get<service::ConnectionService>();

    util::cmd::CommandDispatcher& dispatcher = m_connection->commandDispatcher;
    dispatcher.addListener<cmd::base::Dial>([this](const cmd::base::Dial& command) { onCommand(command); });
    dispatcher.addListener<cmd::phone::Hold>([this](const cmd::phone::Hold& command) { onCommand(command); });
    dispatcher.addListener<cmd::phone::Offhook>([this](const cmd::phone::Offhook& command) { onCommand(command); });
    dispatcher.addListener<cmd::phone::Dtmf>([this](const cmd::phone::Dtmf& command) { onCommand(command); });
    dispatcher.addListener<cmd::phone::Transfer>(
        [this](const cmd::phone::Transfer& command) { onCommand(command); });
    dispatcher.addListener<cmd::phone::Conference>(
        [this](const cmd::phone::Conference& command) { onCommand(command); });
}

void RemoteControl::stop() { }

bool RemoteControl::checkDevice(const QString& device) const
{
    const ZkSoftphoneConfig config = m_softphone ? m_softphone->getConfig() : ZkSoftphoneConfig();
    if (device.isEmpty() || (config.deviceId.isEmpty() && config.deviceName.isEmpty())) {
        qCWarning(lcRemoteControl)
            << "Either matched device or softphone configuration is empty, can't determine device";
        return false;
    }
    if (device == config.deviceId || device == config.deviceName)
        return true;
    qCWarning(lcRemoteControl) << "Ignore request for wrong device:" << device;
    return false;
}

void RemoteControl::succeed(const cmd::Command& request)
{
    m_connection->sendResponse(request, new cmd::base::Success);
}

void RemoteControl::fail(const cmd::Command& request, const QString& message)
{
    auto* failure = new cmd::base::Failure;
    failure->setMessage(message);
    m_connection->sendResponse(request, failure);
}

void RemoteControl::onCommand(const cmd::base::Dial& command)
{
    if (checkDevice(command.device()) && m_softphone->dial(command.target())) {
        succeed(command);
        return;
    }
    qCCritical(lcRemoteControl).nospace().noquote()
        << "Unable to execute remote controlled dial to number: " << command.target() << ".";
    fail(command);
}

void RemoteControl::onCommand(const cmd::phone::Hold& command)
{
    if (checkDevice(command.device()) && m_softphone->toggleHold(command.channel()))
        succeed(command);
    else
        fail(command);
}

void RemoteControl::onCommand(const cmd::phone::Offhook& command)
{
    if (!checkDevice(command.device())) {
        fail(command);
        return;
    }
    if (!m_softphone->isAcceptEnabled()) {
        qCDebug(lcRemoteControl) << "Accept is disabled, sending failure";
        fail(command, tr("Accepting calls is currently not possible"));
        Q_EMIT offhookFailed();
        return;
    }
    // Registerless, the call is picked up at the PBX by its call id, which only the user's call
    // model knows; until it carries the calls' channels no call is found and the answer says so.
    const bool registerless = account()->environment()->featureFlagRegisterless();
    const bool accepted = !registerless && m_softphone->accept(command.channel());
    // The PBX waits for the answer: a call that is not there or not ringing is a failure.
    if (accepted)
        succeed(command);
    else
        fail(command);
}

void RemoteControl::onCommand(const cmd::phone::Transfer& command)
{
    if (checkDevice(command.device()) && m_softphone->transfer(command.target()))
        succeed(command);
    else
        fail(command);
}

void RemoteControl::onCommand(const cmd::phone::Dtmf& command)
{
    if (!checkDevice(command.device())) {
        fail(command);
        return;
    }
    // Digits for a call that is not there or not talking, or text that is no DTMF, fail at once:
    // nothing is sent.
    const ZkCallPtr call = m_softphone->findCall(command.channel());
    if (!call || call->getCallState() != ZkCall::Busy
        || (!command.digits().isEmpty() && !SipStack::isAcceptableDtmf(command.digits()))) {
        fail(command);
        return;
    }
    if (command.digits().isEmpty()) {
        succeed(command);
        return;
    }
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    const QPointer<QTimer> guard(timer);
    auto remaining = std::make_shared<QString>(command.digits());
    const cmd::phone::Dtmf request = command;
    connect(timer, &QTimer::timeout, this, [this, guard, remaining, request] {
        const bool sent = m_softphone->dtmf(request.channel(), remaining->left(1));
        remaining->remove(0, 1);
        if (sent && !remaining->isEmpty()) {
            guard->start(m_dtmfIntervalMs);
            return;
        }
        guard->deleteLater();
        // A call that ended between two digits ends the command with a failure.
        if (sent)
            succeed(request);
        else
            fail(request);
    });
    timer->start(0);
}

void RemoteControl::onCommand(const cmd::phone::Conference& command)
{
    if (checkDevice(command.device()) && m_softphone->createConference())
        succeed(command);
    else
        fail(command);
}

} // namespace qv
