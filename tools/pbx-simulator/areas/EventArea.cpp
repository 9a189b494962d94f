#include "areas/EventArea.h"

#include "PbxSimulator.h"

namespace pbxsim {

quint64 EventArea::eventNumber(const std::string& name)
{
    const QByteArray text = QByteArray::fromStdString(name);
    const qsizetype dash = text.lastIndexOf('-');
    if (dash < 1)
        return 0;
    bool ok = false;
    const quint64 number = text.mid(dash + 1).toULongLong(&ok);
    return ok ? number : 0;
}

void EventArea::appendEvent(qv::proto::event::Event event)
{
    if (event.name().empty())
        event.set_name(QStringLiteral("events/event-%1")
                           .arg(eventNumber(lastEventName().toStdString()) + 1)
                           .toStdString());
    m_events.append(event);
}

QString EventArea::lastEventName() const
{
    return m_events.isEmpty() ? QStringLiteral("events/event-0")
                              : QString::fromStdString(m_events.last().name());
}

QList<SimulatorArea::ServerMessage> EventArea::answer(const ClientMessage& message, int connection)
{
    const quint64 cached = eventNumber(message.geteventsrequest().last_cached_event());
    const std::string last = lastEventName().toStdString();
    QList<ServerMessage> answers;

    ServerMessage response;
    response.set_id(message.id());
    response.mutable_geteventsresponse()->set_last_known_event(last);
    answers.append(response);

    // The events in messages of at most eventsPerMessage, as a PBX streams a long log.
    ServerMessage events;
    for (const qv::proto::event::Event& event : std::as_const(m_events)) {
        if (eventNumber(event.name()) <= cached || !simulator()->concerns(event, connection))
            continue;
        *events.mutable_eventsevent()->add_events() = event;
        if (events.eventsevent().events_size() == eventsPerMessage) {
            answers.append(events);
            events.Clear();
        }
    }
    if (events.has_eventsevent())
        answers.append(events);

    ServerMessage fastForward;
    fastForward.mutable_fastforwardevent()->set_last_known_event(last);
    answers.append(fastForward);
    return answers;
}

} // namespace pbxsim
