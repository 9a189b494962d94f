/*
 * Plays the PBX side of call control on a model of calls per connection. A command enters through
 * answer(), which logs it, picks the scripted outcome and, on plain success, lets apply() change
 * the model and collect the channel events. Calls from outside, and steps of the far end, start
 * from methods such as ringIn() or answerFarEnd(), which push their events through the simulator
 * instead of returning them. Both ways build events with change() and end(), which also tell the
 * watches.
 */
#include "areas/CallArea.h"

#include "PbxSimulator.h"
#include "areas/QueueArea.h"

#include <QTimer>

#include <algorithm>
#include <optional>

namespace pbxsim {

namespace {

// These words serve both as the event type sent to the client and as the state kept in a channel,
// so a comparison with a state must use the same constants.
const QString ringing = QStringLiteral("ringing");
const QString busy = QStringLiteral("busy");
const QString hold = QStringLiteral("hold");
const QString unhold = QStringLiteral("unhold");
const QString hangup = QStringLiteral("hangup");

std::string text(const QString& value)
{
    return value.toStdString();
}

QString qtext(const std::string& value)
{
    return QString::fromStdString(value);
}

// A call taken off hold keeps the state unhold, not busy, so both count as a running conversation.
bool isBusy(const QString& state)
{
    return state == busy || state == unhold;
}

} // namespace

QList<SimulatorArea::ClientMessage::MsgCase> CallArea::cases() const
{
    return { ClientMessage::kDial, ClientMessage::kHangup, ClientMessage::kOffhook, ClientMessage::kHold,
        ClientMessage::kTransfer, ClientMessage::kPhoneTransfer, ClientMessage::kConference,
        ClientMessage::kDtmf, ClientMessage::kCallerIdUpdate, ClientMessage::kPickup };
}

// The outcome holds for every later command of this kind until it is set anew or reset() clears
// it.
void CallArea::setOutcome(ClientMessage::MsgCase command, Outcome outcome, const QString& failureMessage)
{
    m_outcomes.insert(int(command), { outcome, failureMessage });
}

// Clears calls, records and scripted behaviour, but keeps the user, device ids, hooks and watches.
// The call and channel counters run on, so new calls do not start again at the first ids.
void CallArea::reset()
{
    m_outcomes.clear();
    m_eventsBeforeAnswer = false;
    m_calls.clear();
    m_requests.clear();
    m_pickups.clear();
    m_answerDelayMs = 0;
}

QList<CallArea::Request> CallArea::requests(ClientMessage::MsgCase command) const
{
    QList<Request> result;
    for (const Request& request : m_requests) {
        if (request.message.msg_case() == command)
            result.append(request);
    }
    return result;
}

QList<SimulatorArea::ServerMessage> CallArea::answer(const ClientMessage& message, int connection)
{
    // Logged before the outcome is looked up, so refused and unanswered commands show up in
    // requests() too.
    m_requests.append({ connection, message.id(), message });
    const auto outcome = m_outcomes.value(int(message.msg_case()), { Outcome::Success, QString() });
    ServerMessage reply;
    reply.set_id(message.id());
    // All outcomes but Success return before apply(), so the model stays as it was. After
    // SuccessWithoutEvents the client is told of success while the call keeps its old state.
    switch (outcome.first) {
    case Outcome::NoReply:
        return {};
    case Outcome::Failure:
        reply.mutable_failure()->set_message(text(outcome.second));
        return { reply };
    case Outcome::SuccessWithoutEvents:
        reply.mutable_success();
        return { reply };
    case Outcome::Success:
        break;
    }
    reply.mutable_success();
    // The events are built first in either case; the flag only decides whether the reply goes at
    // the end or the start of the list.
    QList<ServerMessage> events = apply(message, connection);
    if (m_eventsBeforeAnswer)
        return events << reply;
    events.prepend(reply);
    return events;
}

QList<SimulatorArea::ServerMessage> CallArea::apply(const ClientMessage& message, int connection)
{
    QList<ServerMessage> events;
    QMap<quint64, Call>& calls = m_calls[connection];
    Channel* channel = nullptr;
    switch (message.msg_case()) {
    case ClientMessage::kDial: {
        const auto& dial = message.dial();
        Call call;
        call.outbound = true;
        const QString target
            = qtext(dial.target()).isEmpty() ? qtext(dial.viasetting()) : qtext(dial.target());
        // Extensions, and the conferences of groups (*42#<group>), are the company's own.
        call.internal = target.size() <= 4 || target.startsWith(QLatin1String("*42#"));
        call.sourceName = m_userName;
        call.sourceNumber = m_userNumber;
        // The prefix counts for the number shown but not for the internal check above: prefix "0"
        // and target "102" give the number "0102" and still an internal call.
        call.targetNumber = qtext(dial.prefix()) + target;
        const QString device = deviceName(dial.device());
        const DeviceHooks hooks = m_hooks.value(device);
        // With a dial hook the channel starts without an id, since ringOut() supplies it later.
        call.channels.append({ device, hooks.dial ? QString() : newChannelId(device), QString() });
        const quint64 id = newCall(connection, call);
        // When the hook takes the call, the client gets the bare success now. The channel has no
        // state yet, so answerFarEnd() does nothing for it until ringOut() has made it ring.
        if (hooks.dial && hooks.dial(connection, calls[id]))
            break;
        // Reached without a hook or when the hook declined; in the second case the id is still
        // missing and is made here.
        if (calls[id].channels.first().eventId.isEmpty())
            calls[id].channels.first().eventId = newChannelId(device);
        events.append(change(connection, calls[id], calls[id].channels.first(), ringing));
        if (m_answerDelayMs > 0) {
            // The timer captures ids and not references, because the call may be gone when it
            // fires; answerFarEnd() looks it up again.
            QTimer::singleShot(
                m_answerDelayMs, simulator(), [this, connection, id] { answerFarEnd(connection, id); });
        }
        break;
    }
    case ClientMessage::kPickup: {
        const auto& pickup = message.pickup();
        const QString target = qtext(pickup.target());
        QList<PickupCall>& ringingAtColleagues = m_pickups[connection];
        // With several entries for one extension, the one that rang first is taken.
        const auto picked = std::find_if(ringingAtColleagues.cbegin(), ringingAtColleagues.cend(),
            [&target](const PickupCall& ringing) { return ringing.target == target; });
        Call call;
        if (picked != ringingAtColleagues.cend()) {
            call.sourceName = picked->sourceName;
            call.sourceNumber = picked->sourceNumber;
            call.sourcePhonebookId = picked->sourcePhonebookId;
            call.labels = picked->labels;
        } else {
            // No entry rings at that extension: the pickup still succeeds, with a made-up caller
            // whose number is the extension.
            call.sourceName = QStringLiteral("Picked caller");
            call.sourceNumber = target;
        }
        call.targetName = m_userName;
        call.targetNumber = m_userNumber;
        call.channels.append(
            { deviceName(pickup.device()), newChannelId(deviceName(pickup.device())), QString() });
        const quint64 id = newCall(connection, call);
        // A picked up call skips the ringing state, as the user has answered it by the pickup
        // itself.
        events.append(change(connection, calls[id], calls[id].channels.first(), busy));
        // The colleague's phone stops ringing: the entry goes.
        if (picked != ringingAtColleagues.cend()) {
            // The event reads the entry, so it has to be built before the erase makes the iterator
            // invalid.
            events.append(pickupEvent(*picked, QStringLiteral("gone")));
            ringingAtColleagues.erase(picked);
        }
        break;
    }
    case ClientMessage::kHangup: {
        // Text that is no number becomes 0. An id without a call yields no events, yet the client
        // still gets its success.
        const quint64 id = qtext(message.hangup().phonecall()).toULongLong();
        if (!calls.contains(id))
            break;
        // Taken out first, so watches and hooks already find the model without this call and work
        // on the copy.
        Call call = calls.take(id);
        for (const Channel& leg : std::as_const(call.channels))
            events.append(end(connection, call, leg));
        // A device with several channels of the call gets its hook called once.
        QStringList hooked;
        for (const Channel& leg : std::as_const(call.channels)) {
            const DeviceHooks hooks = m_hooks.value(leg.device);
            if (hooks.hangup && !hooked.contains(leg.device)) {
                hooked.append(leg.device);
                hooks.hangup(connection, call);
            }
        }
        break;
    }
    case ClientMessage::kOffhook: {
        Call* call = findByChannel(connection, qtext(message.offhook().channel()), &channel);
        // Only a ringing channel can be answered, so a second offhook changes nothing.
        if (!call || channel->state != ringing)
            break;
        // When the hook takes over, the channel stays ringing and no event goes out here;
        // answerFarEnd() can turn it busy later.
        if (const DeviceHooks hooks = m_hooks.value(channel->device);
            hooks.offhook && hooks.offhook(connection, *call, *channel))
            break;
        events.append(change(connection, *call, *channel, busy));
        // The other devices stop ringing.
        const QString answered = channel->device;
        // With "desk" and "mobile" ringing, an offhook on "desk" sends busy for "desk", then
        // hangup for "mobile", and leaves one channel.
        for (const Channel& leg : std::as_const(call->channels)) {
            if (leg.device != answered)
                events.append(end(connection, *call, leg));
        }
        // Removing channels can shift the list and leave the channel pointer stale, which is why
        // the device name was copied beforehand.
        call->channels.removeIf([&answered](const Channel& leg) { return leg.device != answered; });
        break;
    }
    case ClientMessage::kHold: {
        Call* call = findByChannel(connection, qtext(message.hold().channel()), &channel);
        if (!call)
            break;
        // Repeated commands move the state from busy to hold, to unhold and to hold again. A
        // ringing channel is left alone.
        if (channel->state == hold)
            events.append(change(connection, *call, *channel, unhold));
        else if (isBusy(channel->state))
            events.append(change(connection, *call, *channel, hold));
        break;
    }
    case ClientMessage::kTransfer: {
        const quint64 id = quint64(message.transfer().phonecall());
        // An id that is not in the model may belong to a caller waiting in a queue, but only a
        // transfer to the user's own number fetches it.
        if (!calls.contains(id)) {
            if (qtext(message.transfer().target()) == m_userNumber)
                events.append(takeQueuedCall(connection, id));
            break;
        }
        if (qtext(message.transfer().target()) == m_userNumber) {
            events.append(moveToOtherDevices(connection, calls[id]));
            // No channels are left when the user has no other device; the call must then go, or it
            // would stay in the model without any channel.
            if (calls[id].channels.isEmpty())
                calls.remove(id);
            break;
        }
        // The call leaves the user's devices for the target.
        Call call = calls.take(id);
        for (const Channel& leg : std::as_const(call.channels))
            events.append(end(connection, call, leg));
        break;
    }
    case ClientMessage::kPhoneTransfer:
    case ClientMessage::kConference: {
        // The busy and the held call of the device: joined to each other (transfer) or to the user
        // (conference).
        const QString device
            = deviceName(message.msg_case() == ClientMessage::kConference ? message.conference().device()
                                                                          : message.phonetransfer().device());
        const bool conference = message.msg_case() == ClientMessage::kConference;
        QList<quint64> ended;
        for (Call& call : calls) {
            for (Channel& leg : call.channels) {
                // Ringing channels, and those of other devices, take no part.
                if (leg.device != device || (!isBusy(leg.state) && leg.state != hold))
                    continue;
                // With 5001 on hold and 5002 busy, a conference sends one busy event for 5001 and
                // keeps both calls. A phone transfer sends a hangup for each and drops both.
                if (conference) {
                    if (leg.state == hold)
                        events.append(change(connection, call, leg, busy));
                } else {
                    events.append(end(connection, call, leg));
                    ended.append(call.id);
                }
            }
        }
        // Removed only after the loop, because removing entries while iterating over the map would
        // break the iteration. An id listed twice does no harm.
        for (const quint64 id : std::as_const(ended))
            calls.remove(id);
        break;
    }
    default:
        break; // DTMF and the caller-id update change no channel
    }
    return events;
}

QList<SimulatorArea::ServerMessage> CallArea::moveToOtherDevices(int connection, Call& call)
{
    QStringList carrying;
    for (const Channel& leg : std::as_const(call.channels))
        carrying.append(leg.device);
    // The hash has no fixed order and may map two ids to one name, so the names are sorted and
    // made unique; the events then come in a repeatable order.
    QStringList others = m_nameById.values();
    others.sort();
    others.removeDuplicates();
    others.removeIf([&carrying](const QString& device) { return carrying.contains(device); });

    // The other devices ring first, so that the call goes on when it leaves the one it was on.
    QList<ServerMessage> events;
    // The new channels are gathered apart, so that the loop below ends just the old ones. Until
    // the list is swapped, watches see the call with its old channels. With no other device the
    // result is an empty list and only hangup events.
    QList<Channel> moved;
    for (const QString& device : std::as_const(others)) {
        moved.append({ device, newChannelId(device), QString() });
        events.append(change(connection, call, moved.last(), ringing));
    }
    for (const Channel& leg : std::as_const(call.channels))
        events.append(end(connection, call, leg));
    call.channels = moved;
    return events;
}

QList<SimulatorArea::ServerMessage> CallArea::takeQueuedCall(int connection, quint64 id)
{
    // Without a simulator or a queue area nothing is found, and the transfer yields no events.
    QueueArea* queues = simulator() ? simulator()->area<QueueArea>() : nullptr;
    const std::optional<QueueArea::QueuedCall> queued = queues ? queues->takeCall(qint64(id)) : std::nullopt;
    if (!queued)
        return {};
    Call call;
    // The call keeps the id it had in the queue instead of getting one from newCall(), so the
    // client can go on using the id it sent.
    call.id = id;
    call.sourceName = QString::fromStdString(queued->entry.display_name());
    call.sourceNumber = QString::fromStdString(queued->entry.number());
    call.targetName = m_userName;
    call.targetNumber = m_userNumber;
    call.fromResource = queued->queue;
    QStringList devices = m_nameById.values();
    devices.sort();
    devices.removeDuplicates();
    for (const QString& device : std::as_const(devices)) {
        // Devices with hooks are left out, since their channels depend on a SIP peer.
        if (!m_hooks.contains(device))
            call.channels.append({ device, newChannelId(device), QString() });
    }
    if (call.channels.isEmpty())
        return {};
    // The reference points at the stored copy; change() must write the ringing state there and not
    // into the local call.
    Call& stored = m_calls[connection].insert(id, call).value();
    QList<ServerMessage> events;
    for (Channel& channel : stored.channels)
        events.append(change(connection, stored, channel, ringing));
    return events;
}

void CallArea::ringPickup(int connection, const PickupCall& call)
{
    // The entry stays until a pickup of its target or reset() removes it.
    m_pickups[connection].append(call);
    simulator()->push(pickupEvent(call, ringing), connection);
}

SimulatorArea::ServerMessage CallArea::pickupEvent(const PickupCall& call, const QString& type)
{
    ServerMessage message;
    qv::proto::legacy::PickupEvent* event = message.mutable_pickupevent();
    event->set_eventtype(text(type));
    event->set_eventid(text(call.eventId));
    event->set_sourcename(text(call.sourceName));
    event->set_sourcenumber(text(call.sourceNumber));
    event->set_sourcephonebookentryid(int(call.sourcePhonebookId));
    event->set_target(text(call.target));
    for (const QString& label : call.labels)
        event->mutable_labellist()->add_labels()->set_displayname(text(label));
    return message;
}

quint64 CallArea::ringIn(
    int connection, const QStringList& devices, const QString& name, const QString& number, bool internal)
{
    Call call;
    call.internal = internal;
    call.sourceName = name;
    call.sourceNumber = number;
    call.targetName = m_userName;
    call.targetNumber = m_userNumber;
    for (const QString& device : devices)
        call.channels.append({ device, newChannelId(device), QString() });
    return ringIn(connection, call);
}

// Channels that bring their own id keep it and the others get a new one. An id set in the given
// call is ignored, as newCall() assigns its own.
quint64 CallArea::ringIn(int connection, Call call)
{
    for (Channel& channel : call.channels) {
        if (channel.eventId.isEmpty())
            channel.eventId = newChannelId(channel.device);
    }
    const quint64 id = newCall(connection, call);
    Call& stored = m_calls[connection][id];
    for (Channel& channel : stored.channels)
        simulator()->push(change(connection, stored, channel, ringing), connection);
    return id;
}

// Goes through the usual steps, so the client sees ringing, then busy and, when held, hold: up to
// three events for one call.
quint64 CallArea::connectIn(
    int connection, const QString& device, const QString& name, const QString& number, bool held)
{
    const quint64 id = ringIn(connection, { device }, name, number);
    Call& call = m_calls[connection][id];
    simulator()->push(change(connection, call, call.channels.first(), busy), connection);
    if (held)
        simulator()->push(change(connection, call, call.channels.first(), hold), connection);
    return id;
}

void CallArea::ringOut(int connection, quint64 callId, const QString& channelId)
{
    // The check works on a copy from value(), which adds no entry for an unknown connection. The
    // call may have ended before the far end rings.
    if (!m_calls.value(connection).contains(callId))
        return;
    Call& call = m_calls[connection][callId];
    if (call.channels.isEmpty())
        return;
    // From here on, commands and lookups find the channel by this id.
    call.channels.first().eventId = channelId;
    simulator()->push(change(connection, call, call.channels.first(), ringing), connection);
}

void CallArea::answerFarEnd(int connection, quint64 callId)
{
    if (!m_calls.value(connection).contains(callId))
        return;
    Call& call = m_calls[connection][callId];
    for (Channel& channel : call.channels) {
        // Skips channels already answered, so a late timer does not send busy twice or take a call
        // off hold.
        if (channel.state == ringing)
            simulator()->push(change(connection, call, channel, busy), connection);
    }
}

void CallArea::labelCall(int connection, quint64 callId, const QStringList& labels)
{
    if (!m_calls.value(connection).contains(callId))
        return;
    Call& call = m_calls[connection][callId];
    // Replaces the whole list, so labels to be kept must be passed again. The events come straight
    // from channelEvent(): states stay as they are and the watches are not called.
    call.labels = labels;
    for (const Channel& channel : std::as_const(call.channels))
        simulator()->push(channelEvent(call, channel, channel.state), connection);
}

void CallArea::hangupFarEnd(int connection, quint64 callId)
{
    if (!m_calls.value(connection).contains(callId))
        return;
    // The call leaves the model before the first event is pushed. The device's hangup hook is not
    // called here; it belongs to a hangup by the client.
    const Call call = m_calls[connection].take(callId);
    for (const Channel& channel : call.channels)
        simulator()->push(end(connection, call, channel), connection);
}

void CallArea::pushEvent(int connection, const Call& call, const Channel& channel, const QString& type)
{
    simulator()->push(channelEvent(call, channel, type), connection);
}

// Only builds the event; the caller returns or pushes it. The state is set before the watches run,
// so they see the new one. Callers hold references into the model across this call, hence the rule
// that a watch must not change it.
SimulatorArea::ServerMessage CallArea::change(
    int connection, Call& call, Channel& channel, const QString& type)
{
    channel.state = type;
    for (const CallWatch& watch : std::as_const(m_watches))
        watch(connection, call, type);
    return channelEvent(call, channel, type);
}

// Leaves the channel's last state and the model untouched; taking out the channel or the call is
// up to the caller.
SimulatorArea::ServerMessage CallArea::end(int connection, const Call& call, const Channel& channel)
{
    for (const CallWatch& watch : std::as_const(m_watches))
        watch(connection, call, hangup);
    return channelEvent(call, channel, hangup);
}

SimulatorArea::ServerMessage CallArea::channelEvent(
    const Call& call, const Channel& channel, const QString& type)
{
    ServerMessage message;
    qv::proto::legacy::ChannelEvent* event = message.mutable_channelevent();
    event->set_eventtype(text(type));
    event->set_eventid(text(channel.eventId));
    event->set_phonecallid(call.id);
    // Derived from the call id, so all channels of call 5001 share "chain-5001", also after a move
    // to other devices.
    event->set_chain(text(QStringLiteral("chain-%1").arg(call.id)));
    event->set_outbound(call.outbound);
    event->set_internal(call.internal);
    event->set_sourcename(text(call.sourceName));
    event->set_sourcenumber(text(call.sourceNumber));
    event->set_sourcephonebookentryid(call.sourcePhonebookId);
    event->set_targetname(text(call.targetName));
    event->set_targetnumber(text(call.targetNumber));
    event->set_targetphonebookentryid(call.targetPhonebookId);
    event->set_device(text(channel.device));
    event->set_fromresource(text(call.fromResource));
    for (const QString& name : call.labels) {
        qv::proto::call::Label* label = event->add_labels();
        // The label "VIP" gets the name "labels/vip"; labels that differ only in case therefore
        // share a name.
        label->set_name(text(QStringLiteral("labels/") + name.toLower()));
        label->set_display_name(text(name));
        label->set_type(qv::proto::call::Label::GENERIC);
        label->set_visible(true);
    }
    return message;
}

quint64 CallArea::callIdOfChannel(int connection, const QString& channelId) const
{
    for (const Call& call : m_calls.value(connection)) {
        for (const Channel& channel : call.channels) {
            if (channel.eventId == channelId)
                return call.id;
        }
    }
    return 0;
}

// The pointers lead into the model, so that callers can change it in place; they hold only until
// calls or channels are added or removed. When nothing matches, the found pointer is left as it
// was.
CallArea::Call* CallArea::findByChannel(int connection, const QString& channelId, Channel** found)
{
    for (Call& call : m_calls[connection]) {
        for (Channel& channel : call.channels) {
            if (channel.eventId == channelId) {
                *found = &channel;
                return &call;
            }
        }
    }
    return nullptr;
}

quint64 CallArea::newCall(int connection, Call call)
{
    // Overwrites any id in the given call. The caller's own copy does not get it, so callers go on
    // with the returned id.
    call.id = m_nextCallId++;
    m_calls[connection].insert(call.id, call);
    return call.id;
}

QString CallArea::deviceName(const std::string& nameOrId) const
{
    const QString text = qtext(nameOrId);
    // Text that is no known id is taken as the device name itself, so commands may give either.
    return m_nameById.value(text, text);
}

QString CallArea::newChannelId(const QString& device)
{
    // The counter is shared by all devices and connections and written as eight hex digits: 1 on
    // "desk" gives "SIP/desk-00000001", and 10 ends in "0000000a".
    return QStringLiteral("SIP/%1-%2").arg(device).arg(m_nextChannel++, 8, 16, QLatin1Char('0'));
}

} // namespace pbxsim
