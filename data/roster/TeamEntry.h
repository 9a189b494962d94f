#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

class TeamPresence;
namespace queue {
class TeamMembers;
}

// A call-centre team (queue) in the roster: the signed-in user's own state in it, its agents with
// theirs, and whether a WhatsApp Business account is attached. The team service keeps the states
// and answers the entry's requests (log in and out, pause).
class TeamEntry : public RosterItem
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/roster/TeamPresence.h")
    Q_MOC_INCLUDE("data/queue/TeamMembers.h")
    Q_PROPERTY(data::TeamPresence* teamPresence READ presencePtr CONSTANT)
    Q_PROPERTY(data::queue::TeamMembers* members READ members CONSTANT)
    Q_PROPERTY(int availableAgentsCnt READ availableAgentsCnt CONSTANT)
    Q_PROPERTY(int pausedAgentsCnt READ pausedAgentsCnt CONSTANT)
    Q_PROPERTY(int inactiveAgentsCnt READ inactiveAgentsCnt CONSTANT)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)

public:
    ~TeamEntry() override;

    static QSharedPointer<TeamEntry> newShared(const QString& name);

    TeamPresence* presencePtr() const { return m_teamPresence; }
    queue::TeamMembers* members() const { return m_members; }
    int availableAgentsCnt() const;
    int pausedAgentsCnt() const;
    int inactiveAgentsCnt() const;
    int unreadCount() const { return unreadCalls() + unreadMessages(); }

    bool hasWaba() const { return m_hasWaba; }
    void setHasWaba(bool hasWaba);

    void fromRecord(const QSqlRecord& record) override;
    // From the own agent state: 0 logged in, 1 paused, 4 otherwise.
    int presence() const override;

signals:
    void doLogin();
    void doLogout();
    void loginUser(QString username);
    void logoutUser(QString username);
    void doPause(QString pauseReason);
    void doUnpause();
    void hasWabaChanged();
    void unreadCountChanged();

private:
    explicit TeamEntry(const QString& id);

    TeamPresence* m_teamPresence = nullptr;
    queue::TeamMembers* m_members = nullptr;
    bool m_hasWaba = false;
};

using TeamPtr = QSharedPointer<TeamEntry>;

} // namespace data
