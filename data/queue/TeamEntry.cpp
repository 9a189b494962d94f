#include "data/queue/TeamEntry.h"

#include "data/queue/TeamMembers.h"
#include "data/queue/TeamPresence.h"
#include "data/queue/TeamWaitingCalls.h"
#include "data/queue/TeamWaitingCallsProxyModel.h"
#include "data/roster/NameUtils.h"
#include "util/sql/SqlRecordValue.h"

#include <QSqlRecord>

namespace data {

TeamEntry::TeamEntry(const QString& id)
    : RosterItem(id, Kind::Team)
    , m_teamPresence(new TeamPresence(this))
    , m_members(new queue::TeamMembers(this))
    , m_waitingCalls(new queue::TeamWaitingCalls(this))
    , m_waitingCallsProxyModel(new queue::TeamWaitingCallsProxyModel(this))
{
    m_waitingCallsProxyModel->setSourceModel(m_waitingCalls);
    m_waitingCallsProxyModel->sort(0, Qt::AscendingOrder);
    connect(m_teamPresence, &TeamPresence::teamPresenceChanged, this, &TeamEntry::notifyPresenceChanged);
    connect(m_teamPresence, &TeamPresence::agentStateChanged, this, &TeamEntry::notifyPresenceChanged);
    connect(this, &RosterItem::unreadCallsChanged, this, &TeamEntry::unreadCountChanged);
    connect(this, &RosterItem::unreadMessagesChanged, this, &TeamEntry::unreadCountChanged);
}

TeamEntry::~TeamEntry() = default;

QSharedPointer<TeamEntry> TeamEntry::newShared(const QString& name)
{
    QSharedPointer<TeamEntry> team(new TeamEntry(NameUtils::idFromName(name)));
    team->setName(name);
    return team;
}

int TeamEntry::availableAgentsCnt() const
{
    return m_members->countByAgentState(TeamPresence::AgentAvailable);
}

int TeamEntry::pausedAgentsCnt() const
{
    return m_members->countByAgentState(TeamPresence::AgentPaused);
}

int TeamEntry::inactiveAgentsCnt() const
{
    return m_members->countByAgentState(TeamPresence::AgentOffline);
}

void TeamEntry::setHasWaba(bool hasWaba)
{
    if (m_hasWaba == hasWaba)
        return;
    m_hasWaba = hasWaba;
    emit hasWabaChanged();
}

void TeamEntry::fromRecord(const QSqlRecord& record)
{
    RosterItem::fromRecord(record);
    setHasWaba(util::sqlRecordValue(record, QStringLiteral("has_waba")).toBool());
}

int TeamEntry::presence() const
{
    switch (m_teamPresence->agentState()) {
    case TeamPresence::AgentAvailable:
        return 0;
    case TeamPresence::AgentPaused:
        return 1;
    default:
        return 4;
    }
}

} // namespace data
