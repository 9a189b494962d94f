#include "data/pickup/PickupList.h"

#include "data/roster/SignedInUser.h"

namespace data::pickup {

PickupList::PickupList(data::SignedInUser* parent)
    : QAbstractListModel(parent)
{
    if (parent)
        connect(parent, &data::SignedInUser::clearData, this, &PickupList::clearData);
}

PickupList::~PickupList() = default;

int PickupList::rowCount(const QModelIndex&) const
{
    return int(m_entries.size());
}

QVariant PickupList::data(const QModelIndex& index, int role) const
{
    if (role != PickupEntryRole || index.row() < 0 || index.row() >= m_entries.size())
        return {};
    return QVariant::fromValue(PickupEntryQmlProxy(m_entries.at(index.row())));
}

QHash<int, QByteArray> PickupList::roleNames() const
{
    return { { PickupEntryRole, "pickupEntryProxy" } };
}

void PickupList::newPickupEntry(PickupEntryPtr entry)
{
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(entry);
    endInsertRows();
    Q_EMIT entryAdded(entry);
}

void PickupList::pickupGone(const QString& eventId)
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row)->eventId() != eventId)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        // The entry hears it while it is still listed, as the views see its row leaving.
        const PickupEntryPtr entry = m_entries.at(row);
        Q_EMIT entry->gone();
        m_entries.removeAt(row);
        endRemoveRows();
        return;
    }
}

QVariant PickupList::pickupEntryForEventId(QString eventId) const
{
    for (const PickupEntryPtr& entry : m_entries) {
        if (entry->eventId() == eventId)
            return QVariant::fromValue(PickupEntryQmlProxy(entry));
    }
    return {};
}

void PickupList::clearData()
{
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_entries.size()) - 1);
    m_entries.clear();
    endRemoveRows();
}

} // namespace data::pickup
