#include "data/action/ActionIconList.h"

#include "data/account/Account.h"

namespace data::action {

ActionIconList::ActionIconList(data::Account* account)
    : QAbstractListModel(account)
{ }

ActionIconList::~ActionIconList() = default;

int ActionIconList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ActionIconList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const ActionIcon& item = m_items.at(index.row());
    switch (role) {
    case IconRole:
        return item.icon;
    case IconValRole:
        return item.iconVal;
    case IconNameRole:
        return item.name;
    default:
        return {};
    }
}

QHash<int, QByteArray> ActionIconList::roleNames() const
{
    return { { IconRole, QByteArrayLiteral("icon") }, { IconValRole, QByteArrayLiteral("iconVal") },
        { IconNameRole, QByteArrayLiteral("iconName") } };
}

void ActionIconList::addItem(const ActionIcon& item)
{
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

} // namespace data::action
