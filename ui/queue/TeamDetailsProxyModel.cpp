#include "ui/queue/TeamDetailsProxyModel.h"

#include "data/queue/TeamMember.h"
#include "data/queue/TeamMembers.h"
#include "data/queue/TeamPresence.h"

namespace ui {

TeamDetailsProxyModel::TeamDetailsProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

TeamDetailsProxyModel::~TeamDetailsProxyModel() = default;

void TeamDetailsProxyModel::setMembers(data::queue::TeamMembers* members)
{
    m_members = members;
    setSourceModel(members);
    emit membersChanged();
    invalidate();
    sort(0, Qt::AscendingOrder);
}

data::queue::TeamMember* TeamDetailsProxyModel::indexToMember(const QModelIndex& sourceIndex) const
{
    if (!m_members)
        return nullptr;
    return m_members->data(sourceIndex, data::queue::TeamMembers::MemberRole)
        .value<data::queue::TeamMember*>();
}

bool TeamDetailsProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const data::queue::TeamMember* a = indexToMember(left);
    const data::queue::TeamMember* b = indexToMember(right);
    if (!a || !b)
        return false;
    const int stateA = int(a->memberPresence()->agentState());
    const int stateB = int(b->memberPresence()->agentState());
    if (stateA != stateB)
        return stateA < stateB;
    const auto userA = a->member();
    const auto userB = b->member();
    const QString nameA = userA ? userA->fullName() : QString();
    const QString nameB = userB ? userB->fullName() : QString();
    return QString::compare(nameA, nameB, Qt::CaseSensitive) < 0;
}

} // namespace ui
