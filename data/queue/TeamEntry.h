#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

class TeamPresence;
namespace queue {
class TeamMembers;
class TeamWaitingCalls;
class TeamWaitingCallsProxyModel;
} // namespace queue

// A call-centre team (queue) in the roster: the signed-in user's own state in it, its agents with
// theirs, and whether a WhatsApp Business account is attached. The team service keeps the states
// and answers the entry's requests (log in and out, pause).
// (Base named in full: the views' type descriptions know a base only by its full name.)
class TeamEntry : public data::RosterItem
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/queue/TeamPresence.h")
    Q_MOC_INCLUDE("data/queue/TeamMembers.h")
    Q_MOC_INCLUDE("data/queue/TeamWaitingCalls.h")
    Q_MOC_INCLUDE("data/queue/TeamWaitingCallsProxyModel.h")
    Q_PROPERTY(data::TeamPresence* teamPresence READ presencePtr CONSTANT FINAL)
    Q_PROPERTY(data::queue::TeamMembers* members READ members CONSTANT FINAL)
    Q_PROPERTY(data::queue::TeamWaitingCalls* waitingCalls READ waitingCalls CONSTANT FINAL)
    Q_PROPERTY(data::queue::TeamWaitingCallsProxyModel* waitingCallsProxyModel READ waitingCallsProxyModel
            CONSTANT FINAL)
    Q_PROPERTY(int availableAgentsCnt READ availableAgentsCnt CONSTANT FINAL)
    Q_PROPERTY(int pausedAgentsCnt READ pausedAgentsCnt CONSTANT FINAL)
    Q_PROPERTY(int inactiveAgentsCnt READ inactiveAgentsCnt CONSTANT FINAL)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged FINAL)
    Q_PROPERTY(bool hasWaba READ hasWaba NOTIFY hasWabaChanged FINAL)

public:
    ~TeamEntry() override;

    static QSharedPointer<TeamEntry> newShared(const QString& name);

    TeamPresence* presencePtr() const { return m_teamPresence; }
    queue::TeamMembers* members() const { return m_members; }
    queue::TeamWaitingCalls* waitingCalls() const { return m_waitingCalls; }
    queue::TeamWaitingCallsProxyModel* waitingCallsProxyModel() const { return m_waitingCallsProxyModel; }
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
    queue::TeamWaitingCalls* m_waitingCalls = nullptr;
    queue::TeamWaitingCallsProxyModel* m_waitingCallsProxyModel = nullptr;
    bool m_hasWaba = false;
};

using TeamPtr = QSharedPointer<TeamEntry>;

// Hands a team to QML as a copyable value; `item` is null when none is selected.
class TeamEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::TeamEntry* item READ item CONSTANT FINAL)

public:
    TeamEntryQmlProxy() = default;
    explicit TeamEntryQmlProxy(const TeamPtr& team)
        : m_team(team)
    { }
    TeamEntry* item() const { return m_team.data(); }

private:
    TeamPtr m_team;
};

} // namespace data

Q_DECLARE_METATYPE(data::TeamEntryQmlProxy)
