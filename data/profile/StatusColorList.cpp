#include "data/profile/StatusColorList.h"

namespace data::profile {

StatusColorList::StatusColorList(QObject* account)
    : QAbstractListModel(account)
{ }

StatusColorList::~StatusColorList() = default;

int StatusColorList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant StatusColorList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const StatusColor& item = m_items.at(index.row());
    switch (role) {
    case NameRole:
        return item.name;
    case ColorRole:
        return item.color;
    case ColorValRole:
        return item.colorVal;
    default:
        return {};
    }
}

QHash<int, QByteArray> StatusColorList::roleNames() const
{
    return { { NameRole, QByteArrayLiteral("name") }, { ColorRole, QByteArrayLiteral("color") },
        { ColorValRole, QByteArrayLiteral("colorVal") } };
}

void StatusColorList::addItem(const StatusColor& item)
{
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

} // namespace data::profile
