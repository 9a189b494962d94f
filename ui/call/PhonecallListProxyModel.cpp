#include "ui/call/PhonecallListProxyModel.h"

#include "data/call/PhonecallList.h"

namespace ui {

PhonecallListProxyModel::PhonecallListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

PhonecallListProxyModel::~PhonecallListProxyModel() = default;

void PhonecallListProxyModel::setFilterMode(FilterMode mode)
{
    m_filterMode = mode;
    // Only the rows that the filter now takes or leaves come and go: the views keep the others'
    // delegates (an open transfer field, a typed number) as the calls come, go or change.
    invalidateFilter();
    Q_EMIT filterModeChanged();
    Q_EMIT countChanged();
}

void PhonecallListProxyModel::setActiveCallId(qint64 id)
{
    if (m_activeCallId == id)
        return;
    m_activeCallId = id;
    invalidateFilter();
    Q_EMIT activeCallIdChanged();
    Q_EMIT countChanged();
}

bool PhonecallListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QVariant value
        = sourceModel()->index(sourceRow, 0, sourceParent).data(data::call::PhonecallList::PhonecallRole);
    if (!value.canConvert<data::call::PhonecallQmlProxy>())
        return false;
    const data::call::Phonecall* call = value.value<data::call::PhonecallQmlProxy>().item();
    if (!call || call->id() == m_activeCallId)
        return false;
    switch (m_filterMode) {
    case ShowAll:
        return true;
    case ShowHoldCalls:
        return call->state() == data::call::Phonecall::Hold;
    case ShowBusyCalls:
        return call->state() == data::call::Phonecall::Busy;
    case ShowConferenceCalls:
        return call->inConference();
    }
    return false;
}

} // namespace ui
