#include "data/device/LocationList.h"

namespace data {

LocationList::LocationList(QObject* parent)
    : QAbstractListModel(parent)
{ }

LocationList::~LocationList() = default;

int LocationList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_names.size();
}

QVariant LocationList::data(const QModelIndex& index, int role) const
{
    if (role != NameRole || index.row() < 0 || index.row() >= m_names.size())
        return {};
    return m_names.at(index.row());
}

QHash<int, QByteArray> LocationList::roleNames() const
{
    return { { NameRole, QByteArrayLiteral("name") } };
}

void LocationList::onCurrentLocationReceived(const qv::cmd::location::LocationList& locations)
{
    beginResetModel();
    m_names = locations.names();
    endResetModel();
}

} // namespace data
