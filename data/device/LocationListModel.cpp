#include "data/device/LocationListModel.h"

#include "data/device/DynamicLocationQmlProxy.h"

namespace data {

LocationListModel::LocationListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

LocationListModel::~LocationListModel() = default;

int LocationListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_locations.size());
}

QVariant LocationListModel::data(const QModelIndex& index, int role) const
{
    const DynamicLocationPtr location
        = index.row() >= 0 && index.row() < m_locations.size() ? m_locations.at(index.row()) : nullptr;
    if (location && role == DisplayNameRole)
        return location->displayName();
    if (location && role == LocationRole)
        return QVariant::fromValue(DynamicLocationQmlProxy(location));
    return QVariant::fromValue(DynamicLocationQmlProxy());
}

QHash<int, QByteArray> LocationListModel::roleNames() const
{
    return { { LocationRole, QByteArrayLiteral("location") },
        { DisplayNameRole, QByteArrayLiteral("displayName") } };
}

void LocationListModel::setLocations(const QList<DynamicLocationPtr>& locations)
{
    beginResetModel();
    m_locations = locations;
    endResetModel();
}

} // namespace data
