#include "data/queue/TeamMembers.h"

#include "cmd/queue/QueueMemberState.h"
#include "data/queue/TeamMember.h"
#include "data/roster/RosterUser.h"
#include "team.pb.h"
#include "util/SharedPointerParent.h"

#include <QHash>
#include <QSet>

namespace data::queue {

TeamMembers::TeamMembers(QObject* parent)
    : QAbstractListModel(parent)
{ }

TeamMembers::~TeamMembers() = default;

int TeamMembers::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TeamMembers::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const QSharedPointer<TeamMember>& member = m_rows.at(index.row());
    switch (role) {
    case MemberRole:
        return QVariant::fromValue(member.data());
    case MemberStateRole:
        return int(member->memberPresence()->agentState());
    default:
        return {};
    }
}

QHash<int, QByteArray> TeamMembers::roleNames() const
{
    return { { MemberRole, "member" }, { MemberStateRole, "memberState" } };
}

template<typename State>
void TeamMembers::update(const QSharedPointer<RosterUser>& user, const State& state)
{
    const int row = indexOfMember(user->bareJid());
    if (row < 0) {
        const int last = int(m_rows.size());
        beginInsertRows(QModelIndex(), last, last);
        // Owned by its shared pointer alone, so that a member handed out outlives no parent.
        QSharedPointer<TeamMember> member(new TeamMember(user, util::qvSharedPointerHolder()));
        member->memberPresence()->setState(state);
        m_rows.append(member);
        endInsertRows();
    } else {
        m_rows.at(row)->memberPresence()->setState(state);
        const QModelIndex changed = index(row, 0);
        emit dataChanged(changed, changed);
    }
    emit membersChanged();
}

void TeamMembers::updateMember(
    QSharedPointer<RosterUser> user, const qv::proto::team::QueueMemberState& state)
{
    if (user)
        update(user, state);
}

void TeamMembers::updateMember(
    std::pair<QSharedPointer<RosterUser>, const qv::cmd::queue::QueueMemberState&> userAndState)
{
    if (userAndState.first)
        update(userAndState.first, userAndState.second);
}

void TeamMembers::updateMembers(
    const QList<QSharedPointer<RosterUser>>& users, const qv::proto::team::QueueMemberStatesEvent& event)
{
    QHash<QString, int> rowByJid;
    rowByJid.reserve(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row) {
        if (const QSharedPointer<RosterUser> user = m_rows.at(row)->member())
            rowByJid.insert(user->bareJid(), row);
    }
    int firstChanged = int(m_rows.size());
    int lastChanged = -1;
    QList<QSharedPointer<TeamMember>> added;
    const int count = qMin(int(users.size()), event.member_states_size());
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<RosterUser>& user = users.at(i);
        if (!user)
            continue;
        const auto found = rowByJid.constFind(user->bareJid());
        if (found != rowByJid.constEnd()) {
            m_rows.at(*found)->memberPresence()->setState(event.member_states(i));
            firstChanged = qMin(firstChanged, *found);
            lastChanged = qMax(lastChanged, *found);
            continue;
        }
        QSharedPointer<TeamMember> member(new TeamMember(user, util::qvSharedPointerHolder()));
        member->memberPresence()->setState(event.member_states(i));
        rowByJid.insert(user->bareJid(), int(m_rows.size() + added.size()));
        added.append(member);
    }
    if (lastChanged >= 0)
        emit dataChanged(index(firstChanged, 0), index(lastChanged, 0));
    if (!added.isEmpty()) {
        const int first = int(m_rows.size());
        beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
        m_rows.append(added);
        endInsertRows();
    }
    emit membersChanged();
}

void TeamMembers::removeDeletedMembers(const qv::proto::team::QueueMemberStatesEvent& event)
{
    // Compared by name, not by count: one agent may have left as another joined.
    QSet<QString> listed;
    for (const qv::proto::team::QueueMemberState& state : event.member_states())
        listed.insert(QString::fromStdString(state.name()));
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        const QSharedPointer<RosterUser> user = m_rows.at(row)->member();
        if (!user || listed.contains(user->name()))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    emit membersChanged();
}

int TeamMembers::indexOfMember(const QString& bareJid) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const QSharedPointer<RosterUser> user = m_rows.at(row)->member();
        if (user && user->bareJid() == bareJid)
            return row;
    }
    return -1;
}

int TeamMembers::countByAgentState(const TeamPresence::AgentState& state) const
{
    return int(
        std::count_if(m_rows.cbegin(), m_rows.cend(), [state](const QSharedPointer<TeamMember>& member) {
            return member->memberPresence()->agentState() == state;
        }));
}

QSharedPointer<TeamMember> TeamMembers::getTeamMemberByName(QString name) const
{
    for (const QSharedPointer<TeamMember>& member : m_rows) {
        const QSharedPointer<RosterUser> user = member->member();
        if (user && user->name() == name)
            return member;
    }
    return {};
}

} // namespace data::queue
