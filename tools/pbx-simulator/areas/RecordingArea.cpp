/*
 * Answers the recording commands of a client and looks up past records from tables filled
 * beforehand. Each message reaching answer() is first logged for requests(). A start or stop is
 * then resolved to a call through CallArea, and on success the reply is followed by an event built
 * by recordEvent(), which pushRecordEvent() uses too. The current rule, permission and identity
 * are read when the answer is made, so setters must run before the command they are meant for.
 */
#include "areas/RecordingArea.h"

#include "PbxSimulator.h"
#include "areas/CallArea.h"

namespace pbxsim {

QList<SimulatorArea::ClientMessage::MsgCase> RecordingArea::cases() const
{
    return { ClientMessage::kStart, ClientMessage::kStop, ClientMessage::kFindRecord,
        ClientMessage::kFindChain };
}

// Identity and the event counter are kept, so event ids go on rising after a reset instead of
// starting again at record-1.
void RecordingArea::reset()
{
    m_requests.clear();
    m_records.clear();
    m_chains.clear();
    m_ruleId = 1;
    m_permission = QStringLiteral("allow");
}

QList<SimulatorArea::ClientMessage> RecordingArea::requests(ClientMessage::MsgCase command) const
{
    QList<ClientMessage> result;
    for (const ClientMessage& request : m_requests) {
        if (request.msg_case() == command)
            result.append(request);
    }
    return result;
}

QList<SimulatorArea::ServerMessage> RecordingArea::answer(const ClientMessage& message, int connection)
{
    // Logged before the channel is checked, so commands answered with a failure show up in
    // requests() as well.
    m_requests.append(message);
    ServerMessage reply;
    reply.set_id(message.id());
    switch (message.msg_case()) {
    case ClientMessage::kStart:
    case ClientMessage::kStop: {
        const bool start = message.msg_case() == ClientMessage::kStart;
        const QString channel
            = QString::fromStdString(start ? message.start().channel() : message.stop().channel());
        const CallArea* calls = simulator()->area<CallArea>();
        // The connection is part of the lookup. Zero stands for no call, also when the simulator
        // has no CallArea.
        const quint64 callId = calls ? calls->callIdOfChannel(connection, channel) : 0;
        if (!callId) {
            reply.mutable_failure()->set_message("Unknown channel");
            return { reply };
        }
        reply.mutable_success();
        return { reply,
            recordEvent(callId, start ? QStringLiteral("start") : QStringLiteral("stop"), m_ruleId,
                m_permission, m_identity) };
    }
    case ClientMessage::kFindRecord: {
        const QString id = QString::fromStdString(message.findrecord().recordid());
        // The entry is created before the lookup, so an unknown id gets an entry with its id and
        // no records, not a failure.
        qv::proto::legacy::RecordEntry* entry = reply.mutable_recordentry();
        entry->set_id(id.toStdString());
        for (const qv::proto::legacy::Record& record : m_records.value(id))
            *entry->add_records() = record;
        return { reply };
    }
    case ClientMessage::kFindChain: {
        const QString chain = QString::fromStdString(message.findchain().chain());
        // Likewise an unknown chain gets an empty list.
        qv::proto::legacy::PhonecallRecordList* list = reply.mutable_phonecallrecordlist();
        for (const qv::proto::legacy::PhonecallRecord& record : m_chains.value(chain))
            *list->add_phonecallrecords() = record;
        return { reply };
    }
    default:
        return {};
    }
}

void RecordingArea::pushRecordEvent(int connection, quint64 callId, const QString& type, int ruleId,
    const QString& permission, const QString& identity)
{
    simulator()->push(recordEvent(callId, type, ruleId, permission, identity), connection);
}

SimulatorArea::ServerMessage RecordingArea::recordEvent(
    quint64 callId, const QString& type, int ruleId, const QString& permission, const QString& identity)
{
    ServerMessage message;
    qv::proto::legacy::RecordEvent* event = message.mutable_recordevent();
    event->set_phonecallid(qint64(callId));
    event->set_eventtype(type.toStdString());
    // Each event built takes a number, whether it is pushed or not: record-1, then record-2.
    event->set_eventid(QStringLiteral("record-%1").arg(m_nextEvent++).toStdString());
    event->set_ruleid(ruleId);
    event->set_permission(permission.toStdString());
    event->set_identity(identity.toStdString());
    return message;
}

} // namespace pbxsim
