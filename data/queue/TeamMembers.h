#pragma once

#include "data/queue/TeamPresence.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

#include <utility>

namespace qv::proto::team {
class QueueMemberState;
class QueueMemberStatesEvent;
} // namespace qv::proto::team
namespace qv::cmd::queue {
class QueueMemberState;
}

namespace data {
class RosterUser;
}

namespace data::queue {

class TeamMember;

// The agents of one team with their states, in the order they became known. Added and updated by
// the user's bare JID, removed by the user's resource name.
class TeamMembers : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY membersChanged FINAL)

public:
    enum Roles { MemberRole = Qt::UserRole, MemberStateRole };

    explicit TeamMembers(QObject* parent = nullptr);
    ~TeamMembers() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void updateMember(QSharedPointer<RosterUser> user, const qv::proto::team::QueueMemberState& state);
    void updateMember(
        std::pair<QSharedPointer<RosterUser>, const qv::cmd::queue::QueueMemberState&> userAndState);
    // The states of an event at once: `users` holds the user of each of the event's member states
    // in the event's order (null: skipped). One insertion for the new members and one change
    // notice for the others, so that a sorted view re-sorts once.
    void updateMembers(
        const QList<QSharedPointer<RosterUser>>& users, const qv::proto::team::QueueMemberStatesEvent& event);
    // Drops the members whose user the event no longer lists.
    void removeDeletedMembers(const qv::proto::team::QueueMemberStatesEvent& event);
    int indexOfMember(const QString& bareJid) const;
    int countByAgentState(const TeamPresence::AgentState& state) const;
    Q_INVOKABLE QSharedPointer<data::queue::TeamMember> getTeamMemberByName(QString name) const;
    int count() const { return int(m_rows.size()); }

signals:
    void membersChanged();

private:
    template<typename State>
    void update(const QSharedPointer<RosterUser>& user, const State& state);

    QList<QSharedPointer<TeamMember>> m_rows;
};

} // namespace data::queue
