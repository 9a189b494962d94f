#include "data/queue/TeamPresence.h"

#include "cmd/queue/QueueMemberState.h"
#include "team.pb.h"

namespace data {

namespace {

TeamPresence::AgentState agentStateOf(bool paused, bool loggedIn)
{
    if (paused)
        return TeamPresence::AgentPaused;
    return loggedIn ? TeamPresence::AgentAvailable : TeamPresence::AgentOffline;
}

} // namespace

TeamPresence::TeamPresence(QObject* parent)
    : QObject(parent)
{ }

TeamPresence::~TeamPresence() = default;

void TeamPresence::setState(const qv::proto::team::QueueMemberState& state)
{
    m_isDynamic = state.dynamic();
    m_pauseReason = QString::fromStdString(state.pause_reason());
    m_agentState = agentStateOf(state.paused(), state.loggedin());
    emit agentStateChanged();
}

void TeamPresence::setState(const qv::cmd::queue::QueueMemberState& state)
{
    if (state.queue().isEmpty()) {
        m_agentState = AgentNotMember;
    } else {
        m_isDynamic = state.dynamic();
        m_pauseReason = state.pauseReason();
        if (!state.agent().isEmpty())
            m_agentState = agentStateOf(state.paused(), state.loggedin());
    }
    emit agentStateChanged();
}

} // namespace data
