#pragma once

#include "data/roster/RosterUser.h"

#include <QObject>
#include <QSharedPointer>
#include <QWeakPointer>

namespace data {
class TeamPresence;
}

namespace data::queue {

// An agent of a team with the agent's state in it; the user may leave the roster meanwhile.
class TeamMember : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/queue/TeamPresence.h")
    Q_PROPERTY(data::RosterUserQmlProxy member READ memberQmlProxy CONSTANT FINAL)
    Q_PROPERTY(data::TeamPresence* memberPresence READ memberPresence CONSTANT FINAL)

public:
    TeamMember(QSharedPointer<RosterUser> member, QObject* parent);
    ~TeamMember() override;

    // Null once the user no longer exists.
    QSharedPointer<RosterUser> member() const { return m_member.toStrongRef(); }
    RosterUserQmlProxy memberQmlProxy() const { return RosterUserQmlProxy(member()); }
    TeamPresence* memberPresence() const { return m_memberPresence; }

private:
    QWeakPointer<RosterUser> m_member;
    TeamPresence* m_memberPresence = nullptr;
};

} // namespace data::queue
