/*
 * Keeps the received phonebook entries in a list and serves them to views as a QML proxy or as the
 * full name. Rows are only appended or cleared together, and each change is announced to the
 * views.
 */
#include "service/provider/PhonebookSearchResultList.h"

namespace service::provider {

PhonebookSearchResultList::PhonebookSearchResultList(QObject* parent)
    : QAbstractListModel(parent)
{ }

PhonebookSearchResultList::~PhonebookSearchResultList() = default;

int PhonebookSearchResultList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PhonebookSearchResultList::data(const QModelIndex& index, int role) const
{
    // Qt's own roles (display, tool tip, size hint ...) carry nothing here.
    if (role < Qt::UserRole)
        return QVariant();
    const int row = index.row();
    // Null entries can be in the list, since addSearchResults() appends what it is given; they
    // read like a row out of range, as an empty proxy.
    if (!index.isValid() || row < 0 || row >= m_entries.size() || !m_entries.at(row))
        return QVariant::fromValue(data::PhonebookEntryQmlProxy());
    switch (role) {
    case PhonebookEntryRole:
        return QVariant::fromValue(data::PhonebookEntryQmlProxy(m_entries.at(row)));
    case DisplayNameRole:
        return m_entries.at(row)->fullName();
    default:
        return QVariant::fromValue(data::PhonebookEntryQmlProxy());
    }
}

QHash<int, QByteArray> PhonebookSearchResultList::roleNames() const
{
    return { { PhonebookEntryRole, "phonebookEntry" }, { DisplayNameRole, "displayName" } };
}

void PhonebookSearchResultList::addSearchResults(const QList<data::PhonebookEntryPtr>& results)
{
    for (const data::PhonebookEntryPtr& entry : results) {
        // The new row's index is the size before the append, and each entry is announced on its
        // own.
        const int row = int(m_entries.size());
        beginInsertRows(QModelIndex(), row, row);
        m_entries.append(entry);
        endInsertRows();
    }
}

void PhonebookSearchResultList::clear()
{
    // An empty list has no last row: size - 1 would give -1 as the end of the range.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_entries.size()) - 1);
    m_entries.clear();
    endRemoveRows();
}

} // namespace service::provider
