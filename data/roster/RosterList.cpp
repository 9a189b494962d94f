#include "data/roster/RosterList.h"

#include "data/Account.h"
#include "data/roster/RosterItem.h"

namespace data::roster {

RosterList::RosterList(data::Account* parent)
    : QAbstractListModel(parent)
{ }

RosterList::~RosterList() = default;

int RosterList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant RosterList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size() || role != Qt::DisplayRole)
        return {};
    return QVariant::fromValue(static_cast<QObject*>(m_items.at(index.row()).data()));
}

QSharedPointer<data::RosterItem> RosterList::findItem(const QString& name) const
{
    for (const QSharedPointer<data::RosterItem>& item : m_items) {
        if (item->name() == name)
            return item;
    }
    return {};
}

void RosterList::addItem(const QSharedPointer<data::RosterItem>& item)
{
    beginInsertRows(QModelIndex(), int(m_items.size()), int(m_items.size()));
    m_items.append(item);
    endInsertRows();
    emit itemAdded(item);
}

void RosterList::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

void RosterList::removeItem(const QString& name)
{
    if (const QSharedPointer<data::RosterItem> item = findItem(name))
        item->setHidden(true);
}

} // namespace data::roster
