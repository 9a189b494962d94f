#include "data/pickup/PickupList.h"

#include "data/Account.h"

namespace data::pickup {

PickupList::PickupList(data::Account* parent)
    : QAbstractListModel(parent)
{ }

PickupList::~PickupList() = default;

int PickupList::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant PickupList::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace data::pickup
