/*
 * Holds the found roster entries as model rows and hands them to views as display text, QML proxy,
 * shared pointer or section name. addSearchResult() filters duplicates, watches the entry's
 * favourite state and appends it within the limit; clear() disconnects the listed rows before
 * dropping them. A favourite change is passed on as favoritesChanged, so that the owner can sort
 * again.
 */
#include "service/provider/ContactsSearchResultList.h"

namespace service::provider {

ContactsSearchResultList::ContactsSearchResultList(QObject* parent)
    : QAbstractListModel(parent)
{ }

ContactsSearchResultList::~ContactsSearchResultList() = default;

int ContactsSearchResultList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ContactsSearchResultList::data(const QModelIndex& index, int role) const
{
    // An invalid index and a row past the end both become a null item, so the one check below
    // answers them.
    const QSharedPointer<data::RosterItem> item = index.isValid() && index.row() < m_rows.size()
        ? m_rows.at(index.row())
        : QSharedPointer<data::RosterItem>();
    // Qt's own roles other than the display role hold nothing; the list's roles an empty entry.
    const QVariant none = role >= Qt::UserRole ? QVariant::fromValue(data::RosterItemQmlProxy()) : QVariant();
    if (!item)
        return none;
    switch (role) {
    case ContactRole:
        return QVariant::fromValue(data::RosterItemQmlProxy(item));
    case Qt::DisplayRole:
    case DisplayNameRole:
        return item->fullName();
    case SharedItemRole:
        return QVariant::fromValue(item);
    case IsFavoriteRole:
        return item->isFavorite() ? QStringLiteral("FAVORITES") : QStringLiteral("ALL");
    default:
        return none;
    }
}

QHash<int, QByteArray> ContactsSearchResultList::roleNames() const
{
    return {
        { ContactRole, "contact" },
        { DisplayNameRole, "displayName" },
        { SharedItemRole, "sharedItem" },
        { IsFavoriteRole, "isFavorite" },
    };
}

void ContactsSearchResultList::addSearchResult(const QSharedPointer<data::RosterItem>& item)
{
    // Duplicates are recognised by pointer, not by content: two separate objects with the same
    // name are both listed.
    if (!item || m_rows.contains(item))
        return;
    connect(item.data(), &data::RosterItem::isFavoriteChanged, this,
        &ContactsSearchResultList::favoritesChanged, Qt::UniqueConnection);
    // With a limit of 2 the third entry is not listed; 0 lists nothing, and -1 skips the check.
    if (m_limit != -1 && m_rows.size() >= m_limit)
        return;
    const int row = int(m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(item);
    endInsertRows();
}

void ContactsSearchResultList::addSearchResults(const QList<QSharedPointer<data::RosterItem>>& items)
{
    for (const QSharedPointer<data::RosterItem>& item : items)
        addSearchResult(item);
}

void ContactsSearchResultList::clear()
{
    if (m_rows.isEmpty())
        return;
    // The last row is size - 1, so an empty list would announce the range 0 to -1; the check above
    // prevents that.
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    for (const QSharedPointer<data::RosterItem>& item : std::as_const(m_rows))
        disconnect(item.data(), nullptr, this, nullptr);
    m_rows.clear();
    endRemoveRows();
}

} // namespace service::provider
