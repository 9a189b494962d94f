#include "data/search/SearchResult.h"

#include "util/SharedPointerParent.h"

namespace data::ui::search {

SearchResult::SearchResult(
    const QVariant& data, const ResultType& type, const QDateTime& lastSearchedTimestamp)
    : QObject(util::qvSharedPointerHolder())
    , m_data(data)
    , m_type(type)
    , m_lastSearchedTimestamp(lastSearchedTimestamp)
{ }

SearchResult::~SearchResult() = default;

QSharedPointer<SearchResult> SearchResult::newShared(
    const QVariant& data, const ResultType& type, const QDateTime& lastSearchedTimestamp)
{
    return QSharedPointer<SearchResult>(new SearchResult(data, type, lastSearchedTimestamp));
}

void SearchResult::setType(const ResultType& type)
{
    m_type = type;
    emit typeChanged();
}

void SearchResult::setLastSearchedTimestamp(const QDateTime& timestamp)
{
    m_lastSearchedTimestamp = timestamp;
}

} // namespace data::ui::search
