#include "data/device/DeviceList.h"

#include "data/Account.h"

namespace data {

DeviceList::DeviceList(data::Account* parent, LocationList* locations)
    : QAbstractListModel(parent)
    , m_locations(locations)
{ }

DeviceList::~DeviceList() = default;

int DeviceList::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant DeviceList::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace data
