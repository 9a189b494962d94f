/*
 * Simulates call queues with their members and waiting calls, and the subscriptions of connections
 * to them. answer() handles subscriptions, pause reasons and queue updates itself and hands the
 * agent commands to agentCommand(). Subscriptions and updates address a queue by its key in
 * m_queues, while agent commands use the display name, which queueByDisplayName() translates. The
 * events are built from the stored queues at the moment of sending, so a change must be stored
 * before its event is made.
 */
#include "areas/QueueArea.h"

#include "PbxSimulator.h"
#include "legacy.pb.h"

#include <QDateTime>

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> QueueArea::cases() const
{
    return { ClientMessage::kSubscribeQueueRequest, ClientMessage::kGetQueuePauseReasonsRequest,
        ClientMessage::kUpdateQueueRequest, ClientMessage::kAgentLogin, ClientMessage::kAgentLogout,
        ClientMessage::kAgentPause, ClientMessage::kAgentUnpause };
}

// Builds a complete state stamped with the current time, so agentCommand() can replace a member's
// old state with it.
qv::proto::team::QueueMemberState QueueArea::member(
    const QString& agent, bool loggedIn, bool paused, const QString& reason)
{
    qv::proto::team::QueueMemberState state;
    state.set_name(agent.toStdString());
    state.set_dynamic(true);
    state.set_loggedin(loggedIn);
    state.set_paused(paused);
    state.set_pause_reason(reason.toStdString());
    state.mutable_update_time()->set_seconds(QDateTime::currentSecsSinceEpoch());
    return state;
}

// The waiting time is turned into a start time: with 90 the call counts as waiting since a minute
// and a half ago.
qv::proto::team::QueueCallEntry QueueArea::call(
    qint64 phonecall, const QString& displayName, const QString& number, qint64 waitedSecs)
{
    qv::proto::team::QueueCallEntry entry;
    entry.set_phonecall(phonecall);
    entry.set_display_name(displayName.toStdString());
    entry.set_number(number.toStdString());
    entry.mutable_since()->set_seconds(QDateTime::currentSecsSinceEpoch() - waitedSecs);
    return entry;
}

// An unknown queue gives an event with the name and no members; reading with value() does not
// create the queue.
SimulatorArea::ServerMessage QueueArea::memberStatesEvent(const QString& name) const
{
    ServerMessage event;
    auto* states = event.mutable_queuememberstatesevent();
    states->set_name(name.toStdString());
    for (const auto& state : m_queues.value(name).members)
        *states->add_member_states() = state;
    return event;
}

SimulatorArea::ServerMessage QueueArea::callEntriesEvent(const QString& name) const
{
    ServerMessage event;
    auto* entries = event.mutable_queuecallentrylistevent();
    entries->set_name(name.toStdString());
    for (const auto& entry : m_queues.value(name).calls)
        *entries->add_call_entries() = entry;
    return event;
}

// If two queues share a display name, the first one in the container's order is taken. An empty
// result means that none was found.
QString QueueArea::queueByDisplayName(const QString& displayName) const
{
    for (auto it = m_queues.cbegin(); it != m_queues.cend(); ++it) {
        if (it->displayName == displayName)
            return it.key();
    }
    return {};
}

QList<SimulatorArea::ServerMessage> QueueArea::answer(const ClientMessage& message, int connection)
{
    ServerMessage reply;
    reply.set_id(message.id());
    switch (message.msg_case()) {
    case ClientMessage::kSubscribeQueueRequest: {
        const auto& request = message.subscribequeuerequest();
        const QString name = QString::fromStdString(request.name());
        reply.mutable_subscribequeueresponse()->set_name(request.name());
        // The reply goes first, followed by the current state of whatever was subscribed, so a
        // client has a full picture before the first change.
        QList<ServerMessage> answers { reply };
        // Asking for neither agents nor calls ends the subscription. The entry in
        // m_subscribedCalls may stay, since takeCall() reads it only for connections still in
        // m_subscribed.
        if (!request.subscribe_agents() && !request.subscribe_calls()) {
            m_subscribed.remove(connection);
            return answers;
        }
        m_subscribed.insert(connection, name);
        m_subscribedCalls.insert(connection, request.subscribe_calls());
        if (request.subscribe_agents())
            answers.append(memberStatesEvent(name));
        if (request.subscribe_calls())
            answers.append(callEntriesEvent(name));
        return answers;
    }
    case ClientMessage::kGetQueuePauseReasonsRequest: {
        auto* response = reply.mutable_getqueuepausereasonsresponse();
        response->set_name(message.getqueuepausereasonsrequest().name());
        // Id and code are both the position in the list counted from 1: two reasons get 1 and 2.
        // The id is set before the increment, so the two stay equal.
        qint64 id = 1;
        for (const QString& text : m_pauseReasons) {
            auto* reason = response->add_pause_reasons();
            reason->set_id(id);
            reason->set_code(int(id++));
            reason->set_reason(text.toStdString());
        }
        return { reply };
    }
    case ClientMessage::kUpdateQueueRequest: {
        const auto& queue = message.updatequeuerequest().queue();
        const QString name = QString::fromStdString(queue.name());
        // Only the avatar is taken over, and one left out of the message empties the stored one.
        // The test keeps the index operator from creating a queue for an unknown name; the reply
        // repeats the sent queue either way.
        if (m_queues.contains(name))
            m_queues[name].avatar = QByteArray::fromStdString(queue.avatar());
        *reply.mutable_updatequeueresponse()->mutable_queue() = queue;
        return { reply };
    }
    default:
        // The reply prepared above is dropped here, as agentCommand() builds its own with the
        // message's id.
        return agentCommand(message, connection);
    }
}

// Searches all queues for the call and removes it, returning it with the name of its queue. Gives
// no value if the call waits nowhere, and then nothing is pushed.
std::optional<QueueArea::QueuedCall> QueueArea::takeCall(qint64 phonecall)
{
    for (auto it = m_queues.begin(); it != m_queues.end(); ++it) {
        QList<qv::proto::team::QueueCallEntry>& calls = it->calls;
        for (qsizetype i = 0; i < calls.size(); ++i) {
            if (calls.at(i).phonecall() != phonecall)
                continue;
            // Taken out before the push below, so the list the subscribers receive no longer has
            // the call.
            QueuedCall taken { it.key(), calls.takeAt(i) };
            if (simulator()) {
                // Only connections that subscribed to this queue and asked for its calls are told;
                // one that asked for agents alone is passed over.
                for (auto watch = m_subscribed.cbegin(); watch != m_subscribed.cend(); ++watch) {
                    if (watch.value() == taken.queue && m_subscribedCalls.value(watch.key()))
                        simulator()->push(callEntriesEvent(taken.queue), watch.key());
                }
            }
            return taken;
        }
    }
    return std::nullopt;
}

QList<SimulatorArea::ServerMessage> QueueArea::agentCommand(const ClientMessage& message, int connection)
{
    QString agent;
    QString queueName;
    // These defaults are the state after a login or an unpause, so those two cases set only the
    // names. A logout changes the first flag, a pause the second and the reason.
    bool loggedIn = true;
    bool paused = false;
    QString reason;
    switch (message.msg_case()) {
    case ClientMessage::kAgentLogin:
        agent = QString::fromStdString(message.agentlogin().agent());
        queueName = QString::fromStdString(message.agentlogin().queue());
        break;
    case ClientMessage::kAgentLogout:
        agent = QString::fromStdString(message.agentlogout().agent());
        queueName = QString::fromStdString(message.agentlogout().queue());
        loggedIn = false;
        break;
    case ClientMessage::kAgentPause:
        agent = QString::fromStdString(message.agentpause().agent());
        queueName = QString::fromStdString(message.agentpause().queue());
        paused = true;
        reason = QString::fromStdString(message.agentpause().reason());
        break;
    case ClientMessage::kAgentUnpause:
        agent = QString::fromStdString(message.agentunpause().agent());
        queueName = QString::fromStdString(message.agentunpause().queue());
        break;
    default:
        return {};
    }
    ServerMessage reply;
    reply.set_id(message.id());
    const QString name = queueByDisplayName(queueName);
    if (name.isEmpty()) {
        reply.mutable_failure()->set_message("no such queue");
        return { reply };
    }
    reply.mutable_success();
    // The name comes from m_queues itself, so this finds an existing queue and does not create
    // one.
    Queue& queue = m_queues[name];
    // Members are stored under a resource name: the one registered for the agent, or else the
    // prefix followed by the agent as sent.
    const QString resource = m_agentResources.value(agent, m_userPrefix + agent);
    bool found = false;
    for (auto& state : queue.members) {
        if (QString::fromStdString(state.name()) == resource) {
            // Replaces the whole state, so an unpause or a new login also clears an earlier pause
            // and its reason. After a logout the member stays listed as logged out.
            state = member(resource, loggedIn, paused, reason);
            found = true;
        }
    }
    // An agent not yet in the queue is added by any of the four commands, so a pause without an
    // earlier login gives a paused member that counts as logged in.
    if (!found)
        queue.members.append(member(resource, loggedIn, paused, reason));
    QList<ServerMessage> answers { reply };
    // A connection without a subscription gives an empty name here, which cannot match because an
    // empty queue name was refused above. The event is built after the change and so shows the new
    // state.
    if (m_subscribed.value(connection) == name)
        answers.append(memberStatesEvent(name));
    return answers;
}

} // namespace pbxsim
