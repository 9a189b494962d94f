#include "data/queue/TeamWaitingCallsProxyModel.h"

#include "data/queue/TeamCallWaiting.h"
#include "data/queue/TeamWaitingCalls.h"

namespace data::queue {

TeamWaitingCallsProxyModel::TeamWaitingCallsProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

TeamWaitingCallsProxyModel::~TeamWaitingCallsProxyModel() = default;

bool TeamWaitingCallsProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto* a = sourceModel()->data(left, TeamWaitingCalls::WaitingCallRole).value<TeamCallWaiting*>();
    const auto* b = sourceModel()->data(right, TeamWaitingCalls::WaitingCallRole).value<TeamCallWaiting*>();
    if (!a || !b)
        return false;
    return b->waitingTime() < a->waitingTime();
}

} // namespace data::queue
