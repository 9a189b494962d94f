#include "data/profile/ProfilesListProxyModel.h"

namespace data::profile {

ProfilesListProxyModel::ProfilesListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

ProfilesListProxyModel::~ProfilesListProxyModel() = default;

} // namespace data::profile
