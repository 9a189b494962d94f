#include "data/chat/ParticipantListProxyModel.h"

#include "data/chat/GroupParticipant.h"
#include "data/chat/ParticipantListModel.h"
#include "data/roster/SignedInUser.h"

namespace data {

ParticipantListProxyModel::ParticipantListProxyModel(SignedInUser* account)
    : QSortFilterProxyModel(account)
    , m_account(account)
{
    setDynamicSortFilter(true);
    if (m_account)
        connect(m_account, &SignedInUser::sendingVideoChanged, this, &ParticipantListProxyModel::update);
}

ParticipantListProxyModel::~ParticipantListProxyModel() = default;

void ParticipantListProxyModel::setFilterType(FilterType type)
{
    if (m_filterType == type)
        return;
    m_filterType = type;
    emit filterTypeChanged();
    update();
}

void ParticipantListProxyModel::update()
{
    invalidateFilter();
    sort(0, Qt::AscendingOrder);
}

bool ParticipantListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QVariant value
        = sourceModel()->index(sourceRow, 0, sourceParent).data(ParticipantListModel::ParticipantItemRole);
    if (value.isNull() || !value.isValid() || !value.canConvert<GroupParticipantQmlProxy>())
        return false;
    const GroupParticipant* participant = value.value<GroupParticipantQmlProxy>().item();
    if (!participant)
        return false;
    switch (m_filterType) {
    case All:
        return true;
    case ActiveMedia:
        return participant->mediaAvailable();
    case ActiveCamera: {
        if (!participant->mediaCameraAvailable())
            return false;
        const bool isUser
            = m_account && participant->contact() && participant->contact()->name() == m_account->name();
        return !isUser || m_account->sendingVideo();
    }
    }
    return false;
}

bool ParticipantListProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString a = left.data(ParticipantListModel::ParticipantFullNameRole).toString();
    const QString b = right.data(ParticipantListModel::ParticipantFullNameRole).toString();
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace data
