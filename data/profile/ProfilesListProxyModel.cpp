#include "data/profile/ProfilesListProxyModel.h"

#include "data/profile/Profile.h"
#include "data/profile/ProfilesList.h"
#include "data/roster/SignedInUser.h"

namespace data::profile {

ProfilesListProxyModel::ProfilesListProxyModel(data::SignedInUser* account)
    : QSortFilterProxyModel(account)
    , m_account(account)
{
    setSortRole(ProfilesList::DisplayNameRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
}

ProfilesListProxyModel::~ProfilesListProxyModel() = default;

void ProfilesListProxyModel::setSourceModel(QAbstractItemModel* sourceModel)
{
    m_list = qobject_cast<const ProfilesList*>(sourceModel);
    QSortFilterProxyModel::setSourceModel(sourceModel);
}

bool ProfilesListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const Profile* profile = m_list && !sourceParent.isValid()
        ? m_list->profileAt(sourceRow)
        : sourceModel()->index(sourceRow, 0, sourceParent).data(ProfilesList::ProfileRole).value<Profile*>();
    if (!profile)
        return false;
    if (profile->isSystemProfile() || profile->isAdminProfile())
        return true;
    return m_account && m_account->canEditProfiles();
}

bool ProfilesListProxyModel::lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const
{
    // The shown names compared case-folded, as the case-insensitive comparison of the sort role
    // would, but folded once per profile instead of on every comparison.
    const Profile* left = m_list ? m_list->profileAt(sourceLeft.row()) : nullptr;
    const Profile* right = m_list ? m_list->profileAt(sourceRight.row()) : nullptr;
    if (!left || !right || sortRole() != ProfilesList::DisplayNameRole
        || sortCaseSensitivity() != Qt::CaseInsensitive)
        return QSortFilterProxyModel::lessThan(sourceLeft, sourceRight);
    return left->sortKey() < right->sortKey();
}

} // namespace data::profile
