#include "engine/RemoteControl.h"

#include "cmd/base/Dial.h"
#include "cmd/base/Failure.h"
#include "cmd/base/Success.h"
#include "cmd/phone/Conference.h"
#include "cmd/phone/Dtmf.h"
#include "cmd/phone/Hold.h"
#include "cmd/phone/Offhook.h"
#include "cmd/phone/Transfer.h"
#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/PhonecallList.h"
#include "data/roster/RosterList.h"
#include "engine/ZkSoftphone.h"
#include "service/call/PhonecallService.h"
#include "service/connection/ConnectionService.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "sipstack/SipStack.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcRemoteControl, "service.RemoteControl")

constexpr int toastIntervalMs = 5000;

// How the user knows the other party of a call: by name, else by number.
QString partyOf(const data::call::Phonecall& call)
{
    const QSharedPointer<data::Contact> participant = call.participant();
    if (participant && !participant->fullName().isEmpty())
        return participant->fullName();
    return call.participantNumber();
}

} // namespace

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
    if (registry->has<service::ToastService>())
        m_toasts = registry->get<service::ToastService>();
    connect(m_softphone.data(), &ZkSoftphone::newCall, this, [this](const ZkCallPtr& call) {
        if (call && call->isInbound())
            followIncoming(call);
    });

    util::cmd::CommandDispatcher& dispatcher = m_connection->commandDispatcher;
    dispatcher.addListener<cmd::base::Dial>([this](const cmd::base::Dial& command) { onCommand(command); });
    dispatcher.addListener<cmd::phone::Hold>([this](const cmd::phone::Hold& command) { onCommand(command); });
    dispatcher.addListener<cmd::phone::Offhook>(
        [this](const cmd::phone::Offhook& command) { onCommand(command); });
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

bool RemoteControl::isSoftphoneDevice(const QString& deviceName) const
{
    const ZkSoftphoneConfig config = m_softphone ? m_softphone->getConfig() : ZkSoftphoneConfig();
    return !deviceName.isEmpty() && (deviceName == config.deviceName || deviceName == config.deviceId);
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
    data::call::PhonecallPtr shown;
    ZkCallPtr sipCall;
    if (checkDevice(command.device())) {
        // The call shows in the user's list at once, as a temporary call that the PBX's first
        // channel event of the new call takes over; one temporary call is enough (the user's own
        // dial on the softphone, which the PBX has the softphone place, has one).
        data::call::PhonecallList* calls = account()->calls();
        data::call::PhonecallPtr existing;
        for (const data::call::PhonecallPtr& call : calls->allCalls()) {
            if (!existing && call->isTemporaryCall())
                existing = call;
        }
        if (!existing) {
            const QSharedPointer<data::RosterItem> item
                = account()->roster()->findItemByExtension(command.target());
            const bool internal = item && !item->isPhonebookEntry();
            created = m_phonecalls->createTemporaryPhonecall(
                command.target(), command.device(), internal, item, true, false);
            m_phonecalls->addCallToList(created);
            shown = created;
        } else if (isSoftphoneDevice(existing->deviceName())) {
            shown = existing;
        }
        sipCall = m_softphone->dial(command.target());
    }
    if (sipCall) {
        if (shown)
            followDial(sipCall, shown);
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
    if (accepted) {
        succeed(command);
        return;
    }
    fail(command);
    // A call that still rings on a SIP call that the softphone no longer has cannot be answered
    // here any more.
    if (account()->environment()->featureFlagRegisterless() || command.channel().isEmpty()
        || m_softphone->findCall(command.channel()))
        return;
    if (const data::call::PhonecallPtr call = ringingCallOfChannel(command.channel())) {
        endRingingCall(call,
            tr("The call from %1 could not be answered: the softphone no longer has it").arg(partyOf(*call)));
    }
}

QString RemoteControl::failureReason(int statusCode, const QString& reasonPhrase)
{
    // A call that ends without a failure status (a cancel, a lost connection) has at most the
    // stack's phrase.
    if (statusCode < 300)
        return reasonPhrase.isEmpty() ? tr("connection lost") : reasonPhrase;
    if (reasonPhrase.isEmpty())
        return QString::number(statusCode);
    return QStringLiteral("%1 %2").arg(statusCode).arg(reasonPhrase);
}

void RemoteControl::showWarning(const QString& text)
{
    if (m_toasts)
        Q_EMIT m_toasts->warning(lcRemoteControl(), text, QString(), toastIntervalMs);
}

data::call::PhonecallPtr RemoteControl::ringingCallOfChannel(const QString& channel) const
{
    for (const data::call::PhonecallPtr& call : account()->calls()->allCalls()) {
        if (call->isFinished() || call->outbound() || call->state() != data::call::Phonecall::Ringing)
            continue;
        const QList<data::call::DeviceChannel> legs = call->channels();
        // A call that also rings elsewhere stays with its other legs: the PBX tells what becomes
        // of it.
        if (legs.size() != 1 || legs.first().channel != channel)
            continue;
        if (isSoftphoneDevice(legs.first().device))
            return call;
    }
    return {};
}

void RemoteControl::endRingingCall(const data::call::PhonecallPtr& call, const QString& why)
{
    qCInfo(lcRemoteControl) << "Call" << call->id()
                            << "rang on a SIP call of the softphone that is gone, ending it";
    call->markFinished(false);
    showWarning(why);
}

void RemoteControl::followIncoming(const ZkCallPtr& call)
{
    const QWeakPointer<ZkCall> weak = call;
    connect(call.data(), &ZkCall::callState, this, [this, weak](int, ZkCall::CallState state, int) {
        const ZkCallPtr sipCall = weak.toStrongRef();
        if (!sipCall || state != ZkCall::Disconnected || sipCall->sipCallId().isEmpty())
            return;
        // As a rule the PBX ends the call itself (the caller hung up, another device took it, the
        // call was answered and ended): only a call that still rings on this leg alone after the
        // grace time lost it.
        const QString channel = sipCall->sipCallId();
        const bool answered = sipCall->isAnswered();
        const QString reason = failureReason(sipCall->getLastStatusCode(), sipCall->lastReason());
        QTimer::singleShot(m_legEndGraceMs, this, [this, channel, answered, reason] {
            const data::call::PhonecallPtr ringing = ringingCallOfChannel(channel);
            if (!ringing)
                return;
            const QString party = partyOf(*ringing);
            endRingingCall(ringing,
                answered
                    ? tr("The call from %1 could not be answered on the softphone (%2)").arg(party, reason)
                    : tr("The call from %1 was lost on the softphone before it was answered (%2)")
                          .arg(party, reason));
        });
    });
}

void RemoteControl::followDial(const ZkCallPtr& sipCall, const data::call::PhonecallPtr& call)
{
    const QWeakPointer<ZkCall> weakSipCall = sipCall;
    const QWeakPointer<data::call::Phonecall> weakCall = call;
    connect(sipCall.data(), &ZkCall::callState, this,
        [this, weakSipCall, weakCall](int, ZkCall::CallState state, int statusCode) {
            const ZkCallPtr ended = weakSipCall.toStrongRef();
            const data::call::PhonecallPtr shown = weakCall.toStrongRef();
            // Once the PBX reported the call, its own events end it.
            if (state != ZkCall::Disconnected || !ended || !shown || shown->isFinished()
                || !shown->isTemporaryCall())
                return;
            qCInfo(lcRemoteControl).nospace()
                << "The remote-controlled dial failed with " << statusCode << ", ending its call";
            shown->markFinished(false);
            // The engine names the busy and not-found answers itself.
            if (ZkSoftphone::busyToastText(statusCode).isEmpty()) {
                showWarning(tr("The call to %1 failed (%2)")
                                .arg(partyOf(*shown), failureReason(statusCode, ended->lastReason())));
            }
        });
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
