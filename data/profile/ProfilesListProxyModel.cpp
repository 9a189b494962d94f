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

bool ProfilesListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto* profile = index.data(ProfilesList::ProfileRole).value<Profile*>();
    if (!profile)
        return false;
    if (profile->isSystemProfile() || profile->isAdminProfile())
        return true;
    return m_account && m_account->canEditProfiles();
}

} // namespace data::profile
