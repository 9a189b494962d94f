#include "data/profile/ProfileTriggerListProxyModel.h"

namespace data::profile {

ProfileTriggerListProxyModel::ProfileTriggerListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

ProfileTriggerListProxyModel::~ProfileTriggerListProxyModel() = default;

} // namespace data::profile
