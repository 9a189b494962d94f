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
#include "data/call/PhonecallList.h"
#include "data/roster/RosterList.h"
#include "engine/ZkSoftphone.h"
#include "service/call/PhonecallService.h"
#include "service/connection/ConnectionService.h"
#include "service/store/registry/Registry.h"
#include "sipstack/SipStack.h"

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
    m_phonecalls = registry->get<service::PhonecallService>();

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
    data::call::PhonecallPtr created;
    bool dialled = false;
    if (checkDevice(command.device())) {
        // The call shows in the user's list at once, as a temporary call that the PBX's first
        // channel event of the new call takes over; one temporary call is enough.
        data::call::PhonecallList* calls = account()->calls();
        bool temporaryExists = false;
        for (const data::call::PhonecallPtr& call : calls->allCalls())
            temporaryExists = temporaryExists || call->isTemporaryCall();
        if (!temporaryExists) {
            const QSharedPointer<data::RosterItem> item
                = account()->roster()->findItemByExtension(command.target());
            const bool internal = item && !item->isPhonebookEntry();
            created = m_phonecalls->createTemporaryPhonecall(
                command.target(), command.device(), internal, item, true, false);
            m_phonecalls->addCallToList(created);
        }
        dialled = !m_softphone->dial(command.target()).isNull();
    }
    if (dialled) {
        succeed(command);
        return;
    }
    // A dial that did not start leaves no ringing row behind for a call that will never come.
    if (created && created->isTemporaryCall() && !created->isFinished())
        created->markFinished(false);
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
    bool accepted = false;
    if (account()->environment()->featureFlagRegisterless()) {
        // Registerless, the softphone picks the PBX's call up by the call's id, which the user's
        // call model knows by the channel on the call's device.
        const data::call::PhonecallPtr call = m_phonecalls->findCallByChannelId(command.channel());
        accepted = call && m_softphone->accept(command.channel(), call->phonecallId());
    } else {
        accepted = m_softphone->accept(command.channel());
    }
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
    if (!checkDevice(command.device()) || !m_softphone->createConference()) {
        fail(command);
        return;
    }
    // The bridge joins the user's calls: every call of the list shows as in conference.
    const QList<data::call::PhonecallPtr> calls = account()->calls()->allCalls();
    for (const data::call::PhonecallPtr& call : calls)
        call->setInConference(true);
    // The softphone's calls may not all be listed yet; the signal names what the list holds.
    if (!calls.isEmpty())
        Q_EMIT m_phonecalls->conferenceChanged(calls.value(0), calls.value(1));
    succeed(command);
}

} // namespace qv
