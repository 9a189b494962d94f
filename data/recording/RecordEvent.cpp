#include "data/recording/RecordEvent.h"

#include "cmd/core/Constants.h"

namespace data::recording {

RecordEvent::RecordEvent(QObject* parent)
    : QObject(parent)
{ }

RecordEvent::~RecordEvent() = default;

RecordEvent::EventState RecordEvent::eventStateFromString(const QString& state)
{
    return state == QLatin1String("start") ? Started : Stopped;
}

void RecordEvent::setEventState(const QString& state)
{
    m_eventState = eventStateFromString(state);
    Q_EMIT eventStateChanged();
}

void RecordEvent::setParticipantState(const QString& state)
{
    m_participantState = eventStateFromString(state);
    Q_EMIT participantStateChanged();
}

void RecordEvent::setEventPermission(const QString& permission)
{
    if (permission == qv::cmd::constants::AUTO)
        m_eventPermission = Auto;
    else if (permission == qv::cmd::constants::ALLOW)
        m_eventPermission = Allow;
    else if (permission == qv::cmd::constants::DENY)
        m_eventPermission = Deny;
    Q_EMIT eventPermissionChanged();
}

} // namespace data::recording
