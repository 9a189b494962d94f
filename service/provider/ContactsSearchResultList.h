#pragma once

#include "data/roster/RosterItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

namespace service::provider {

// The roster entries a search found, in the order they were offered, at most `limit` of them
// (-1: all). Favourites go to their own section ("FAVORITES", else "ALL").
class ContactsSearchResultList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { ContactRole = Qt::UserRole, DisplayNameRole, SharedItemRole, IsFavoriteRole };

    explicit ContactsSearchResultList(QObject* parent = nullptr);
    ~ContactsSearchResultList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addSearchResult(const QSharedPointer<data::RosterItem>& item);
    void addSearchResults(const QList<QSharedPointer<data::RosterItem>>& items);
    void clear();
    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }

signals:
    void favoritesChanged();

private:
    QList<QSharedPointer<data::RosterItem>> m_rows;
    int m_limit = 0;
};

} // namespace service::provider
