#include "data/profile/ProfileActionListProxyModel.h"

namespace data::profile {

ProfileActionListProxyModel::ProfileActionListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

ProfileActionListProxyModel::~ProfileActionListProxyModel() = default;

} // namespace data::profile
