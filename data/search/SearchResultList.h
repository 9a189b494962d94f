#pragma once

#include "data/search/SearchResult.h"

#include <QAbstractListModel>
#include <QList>

namespace data::ui::search {

// The recent results of the global search in the order they were added. The four item roles give
// the same value; the view reads the one that matches "resultType". The four recent... roles give
// the value as the proxy of one kind each (an empty proxy where the value is of another kind), so
// that a view can take every row's hit by its type.
class SearchResultList : public QAbstractListModel
{
public:
    enum Roles {
        ResultTypeRole = Qt::UserRole + 1,
        ResultTimeStampRole,
        ResultPhonebookRole,
        ResultJournalEntryRole,
        ResultContactRole,
        ResultChatMessageRole,
        RecentContactRole,
        RecentPhonebookEntryRole,
        RecentJournalEntryRole,
        RecentChatMessageRole,
    };

    explicit SearchResultList(QObject* parent = nullptr);
    ~SearchResultList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One insertion for all of them; an empty list changes nothing.
    void addSearchResults(const QList<SearchResultPtr>& results);
    // A reset when there are rows.
    void clear();

private:
    QList<SearchResultPtr> m_results;
};

} // namespace data::ui::search
