#include "service/call/CallControlService.h"

#include "data/account/Account.h"
#include "data/call/PhonecallList.h"
#include "data/device/Device.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcCallControl, "service.CallControlService")

namespace service {

using data::call::Phonecall;
using data::call::PhonecallPtr;

namespace {

// The call is the user's softphone's: never a call of another of the user's devices, nor one
// that no device has taken yet.
bool onSoftphone(const PhonecallPtr& call)
{
    const data::DevicePtr device = call ? call->preferredDevice() : data::DevicePtr();
    return device && device->isSoftphone();
}

// The active call among those the press reaches: the one being set up, then the ringing, the
// connected and the held one.
PhonecallPtr activeCall(const QList<PhonecallPtr>& calls, bool softphoneOnly)
{
    for (const Phonecall::PhoneStateType state : { Phonecall::Precall, Phonecall::Ringing, Phonecall::Busy,
             Phonecall::Hold, Phonecall::Hangup, Phonecall::Postcall }) {
        for (const PhonecallPtr& call : calls) {
            if (call->state() == state && (!softphoneOnly || onSoftphone(call)))
                return call;
        }
    }
    return {};
}

} // namespace

CallControlService::CallControlService(QObject* parent)
    : AbstractService(parent)
{
    setObjectName(QStringLiteral("CallControlService"));
}

PhonecallPtr CallControlService::headsetCall() const
{
    return activeCall(account()->calls()->allCalls(), true);
}

CallControlService::Outcome CallControlService::press(Press press, const PhonecallPtr& call)
{
    data::call::PhonecallList* calls = account()->calls();
    switch (press) {
    case Press::HeadsetHook:
        return hook(true);
    case Press::SmartOffHook:
        return hook(false);
    case Press::HeadsetHold: {
        const PhonecallPtr active = headsetCall();
        if (active && active->state() == Phonecall::Busy) {
            Q_EMIT active->doHold();
            return Outcome::Held;
        }
        if (active && active->state() == Phonecall::Hold) {
            Q_EMIT active->doUnhold();
            return Outcome::Resumed;
        }
        return Outcome::Nothing;
    }
    case Press::HeadsetMute:
        if (calls->muted()) {
            Q_EMIT calls->doUnmute();
            return Outcome::Unmuted;
        }
        Q_EMIT calls->doMute();
        return Outcome::Muted;
    case Press::NotificationAccept:
        return accept(call);
    case Press::NotificationHangup:
        return hangup(call);
    case Press::NotificationEndConference:
        if (calls->allCalls().isEmpty())
            return Outcome::Nothing;
        calls->hangupAllCalls();
        return Outcome::ConferenceEnded;
    }
    return Outcome::Nothing;
}

CallControlService::Outcome CallControlService::hook(bool headset)
{
    data::call::PhonecallList* calls = account()->calls();
    // A conference ends as a whole only when all of its calls are within reach: for a headset a
    // call on the desk phone, or one that no device has taken yet, is never its to end.
    const QList<PhonecallPtr> all = calls->allCalls();
    if (calls->isInConference() && (!headset || std::all_of(all.cbegin(), all.cend(), onSoftphone))) {
        calls->hangupAllCalls();
        return Outcome::ConferenceEnded;
    }
    const PhonecallPtr call = activeCall(all, headset);
    const Outcome leftOver = headset ? Outcome::Nothing : Outcome::ShowCallView;
    if (!call)
        return leftOver;
    switch (call->state()) {
    case Phonecall::Ringing:
        return call->outbound() ? hangup(call) : accept(call);
    case Phonecall::Busy:
        return hangup(call);
    case Phonecall::Hold:
        return headset ? hangup(call) : leftOver;
    default:
        return leftOver;
    }
}

CallControlService::Outcome CallControlService::accept(const PhonecallPtr& call)
{
    if (!call || call->state() != Phonecall::Ringing || call->outbound())
        return Outcome::Nothing;
    qCDebug(lcCallControl) << "accept call:" << call->id();
    Q_EMIT call->doAccept();
    return Outcome::Accepted;
}

CallControlService::Outcome CallControlService::hangup(const PhonecallPtr& call)
{
    if (!call)
        return Outcome::Nothing;
    qCDebug(lcCallControl) << "hangup call:" << call->id();
    Q_EMIT call->doHangup();
    return Outcome::HungUp;
}

} // namespace service
