#include "data/search/SearchResultList.h"

#include "data/chat/ChatMessage.h"
#include "data/journal/JournalEntry.h"
#include "data/phonebook/PhonebookEntry.h"
#include "data/roster/RosterItem.h"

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
    case RecentContactRole:
        return QVariant::fromValue(result->data().value<RosterItemQmlProxy>());
    case RecentPhonebookEntryRole:
        return QVariant::fromValue(result->data().value<PhonebookEntryQmlProxy>());
    case RecentJournalEntryRole:
        return QVariant::fromValue(result->data().value<JournalEntryQmlProxy>());
    case RecentChatMessageRole:
        return QVariant::fromValue(result->data().value<ChatMessageQmlProxy>());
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
        { RecentContactRole, "recentContact" },
        { RecentPhonebookEntryRole, "recentPhonebookEntry" },
        { RecentJournalEntryRole, "recentJournalEntry" },
        { RecentChatMessageRole, "recentChatMessage" },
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
