#pragma once

#include <QObject>
#include <QString>

namespace qv::proto::team {
class QueueMemberState;
}
namespace qv::cmd::queue {
class QueueMemberState;
}

namespace data {

// One agent's state in one team: logged in, paused (with its reason), logged out, or no member;
// and whether the membership is dynamic (the agent logs in and out) or fixed.
class TeamPresence : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TeamState teamState READ teamState NOTIFY teamPresenceChanged FINAL)
    Q_PROPERTY(AgentState agentState READ agentState NOTIFY agentStateChanged FINAL)
    Q_PROPERTY(QString pauseReason READ pauseReason NOTIFY teamPresenceChanged FINAL)
    Q_PROPERTY(bool isDynamic READ dynamic NOTIFY agentStateChanged FINAL)

public:
    enum TeamState { TeamAvailable = 1024, TeamNoActiveAgents = 1025 };
    Q_ENUM(TeamState)
    enum AgentState { AgentAvailable = 0, AgentPaused = 1, AgentOffline = 3, AgentNotMember = 4 };
    Q_ENUM(AgentState)

    explicit TeamPresence(QObject* parent = nullptr);
    ~TeamPresence() override;

    TeamState teamState() const { return m_teamState; }
    AgentState agentState() const { return m_agentState; }
    bool dynamic() const { return m_isDynamic; }
    QString pauseReason() const { return m_pauseReason; }

    // Both always notify.
    void setState(const qv::proto::team::QueueMemberState& state);
    void setState(const qv::cmd::queue::QueueMemberState& state);

signals:
    void teamPresenceChanged();
    void agentStateChanged();

private:
    TeamState m_teamState = TeamNoActiveAgents;
    // Until the first state arrives the agent counts as logged out of a fixed membership.
    AgentState m_agentState = AgentOffline;
    bool m_isDynamic = false;
    QString m_pauseReason;
};

} // namespace data
