#include "data/profile/StatusIconList.h"

namespace data::profile {

StatusIconList::StatusIconList(QObject* account)
    : QAbstractListModel(account)
{ }

StatusIconList::~StatusIconList() = default;

int StatusIconList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant StatusIconList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const StatusIcon& item = m_items.at(index.row());
    switch (role) {
    case IconRole:
        return item.icon;
    case IconSectionRole:
        return item.section;
    case IconValRole:
        return item.iconVal;
    case IconNameRole:
        return item.name;
    default:
        return {};
    }
}

QHash<int, QByteArray> StatusIconList::roleNames() const
{
    return { { IconRole, QByteArrayLiteral("icon") }, { IconSectionRole, QByteArrayLiteral("iconSection") },
        { IconValRole, QByteArrayLiteral("iconVal") }, { IconNameRole, QByteArrayLiteral("iconName") } };
}

void StatusIconList::addItem(const StatusIcon& item)
{
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

} // namespace data::profile
