#include "data/search/SearchResultList.h"

namespace data::ui::search {

SearchResultList::SearchResultList(QObject* parent)
    : QAbstractListModel(parent)
{ }

SearchResultList::~SearchResultList() = default;

int SearchResultList::rowCount(const QModelIndex&) const
{
    return int(m_results.size());
}

QVariant SearchResultList::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_results.size())
        return {};
    const SearchResultPtr& result = m_results.at(index.row());
    if (!result)
        return {};
    switch (role) {
    case ResultTypeRole:
        return int(result->type());
    case ResultTimeStampRole:
        return result->lastSearchedTimestamp().toMSecsSinceEpoch();
    case ResultPhonebookRole:
    case ResultJournalEntryRole:
    case ResultContactRole:
    case ResultChatMessageRole:
        return result->data();
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchResultList::roleNames() const
{
    return {
        { ResultTypeRole, "resultType" },
        { ResultTimeStampRole, "resultTimeStamp" },
        { ResultPhonebookRole, "resultPhonebook" },
        { ResultJournalEntryRole, "resultJournalEntry" },
        { ResultContactRole, "resultContact" },
        { ResultChatMessageRole, "resultChatMessage" },
    };
}

void SearchResultList::addSearchResults(const QList<SearchResultPtr>& results)
{
    if (results.isEmpty())
        return;
    const int first = int(m_results.size());
    beginInsertRows(QModelIndex(), first, first + int(results.size()) - 1);
    m_results.append(results);
    endInsertRows();
}

void SearchResultList::clear()
{
    if (m_results.isEmpty())
        return;
    beginResetModel();
    m_results.clear();
    endResetModel();
}

} // namespace data::ui::search
