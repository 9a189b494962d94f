#pragma once

#include "SimulatorArea.h"
#include "event.pb.h"

namespace pbxsim {

// The event log and its fetch: GetEventsRequest is answered with the last known event, the
// events after the client's cached one (in messages of at most eventsPerMessage) and the
// fast-forward point.
class EventArea : public SimulatorArea
{
public:
    static constexpr int eventsPerMessage = 500;

    QString name() const override { return QStringLiteral("events"); }
    QList<ClientMessage::MsgCase> cases() const override { return { ClientMessage::kGetEventsRequest }; }
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;

    // Appends to the log; an unnamed event is named "events/event-<n>".
    void appendEvent(qv::proto::event::Event event);
    QString lastEventName() const;
    QList<qv::proto::event::Event> events() const { return m_events; }

    // The event number of an event id: the unsigned decimal after its last "-", else 0.
    static quint64 eventNumber(const std::string& name);

private:
    QList<qv::proto::event::Event> m_events;
};

} // namespace pbxsim
