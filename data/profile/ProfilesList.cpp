#include "data/profile/ProfilesList.h"

namespace data::profile {

ProfilesList::ProfilesList(QObject* parent)
    : QAbstractListModel(parent)
{ }

ProfilesList::~ProfilesList() = default;

int ProfilesList::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant ProfilesList::data(const QModelIndex&, int) const
{
    return {};
}

void ProfilesList::clear()
{
    beginResetModel();
    endResetModel();
    emit listChanged();
}

} // namespace data::profile
