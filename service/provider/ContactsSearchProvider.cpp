/*
 * Matches the roster against the words of a query and passes the hits through a list into a sorted
 * proxy. find() resets the count, the name set and the list, publishes the new count at once and
 * fills the list from a zero timer, followed by a re-sort. A favourite change signalled by the
 * list triggers the same re-sort. init() must run before find(), since it fetches the roster and
 * creates the list.
 */
#include "service/provider/ContactsSearchProvider.h"

#include "data/account/Account.h"
#include "service/provider/ContactsSearchResultList.h"
#include "service/provider/ContactsSearchResultListProxyModel.h"

#include <QRegularExpression>
#include <QTimer>

namespace service::provider {

ContactsSearchProvider::ContactsSearchProvider()
{
    setObjectName(QStringLiteral("ContactsSearchProvider"));
}

ContactsSearchProvider::~ContactsSearchProvider() = default;

void ContactsSearchProvider::init()
{
    AbstractService::init();
    m_roster = account()->roster();
    m_results = new ContactsSearchResultList(this);
    m_proxy = new ContactsSearchResultListProxyModel(account());
    m_proxy->setSourceModel(m_results);
    connect(m_results, &ContactsSearchResultList::favoritesChanged, this, &ContactsSearchProvider::resort);
}

void ContactsSearchProvider::resort()
{
    m_proxy->invalidate();
    m_proxy->sort(0, Qt::AscendingOrder);
}

void ContactsSearchProvider::find(const QString& query, int limit)
{
    if (limit != m_limit)
        setLimit(limit);
    setAllCount(0);
    m_allUniqueResults.clear();
    m_results->clear();

    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Leading, trailing and repeated blanks give no empty words. A blank query stops here, with
    // the list empty and the count at 0.
    const QStringList words = query.split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;

    QList<QSharedPointer<data::RosterItem>> found;
    for (const QSharedPointer<data::RosterItem>& item : m_roster->items()) {
        if (item->isHidden() || item->isAiAgent())
            continue;
        const QString fullName = item->fullName();
        const QString number = item->phoneNumber();
        const bool matches = std::all_of(words.cbegin(), words.cend(), [&](const QString& word) {
            // Words may match in different fields: "ann 12" finds Anna Berg with number 4120, as
            // "ann" is in the name and "12" in the number.
            return fullName.contains(word, Qt::CaseInsensitive) || number.contains(word, Qt::CaseInsensitive);
        });
        if (matches) {
            found.append(item);
            // A set, so entries that share a name() count once in the total.
            m_allUniqueResults.insert(item->name());
        }
    }
    setAllCount(int(m_allUniqueResults.size()));
    // The captured copy of the shared pointers keeps the entries alive until the timer fires. With
    // this as context, the lambda does not run once the provider is gone.
    QTimer::singleShot(0, this, [this, found] {
        m_results->addSearchResults(found);
        resort();
    });
}

void ContactsSearchProvider::setAllCount(int count)
{
    if (m_allCount == count)
        return;
    m_allCount = count;
    emit countChanged();
}

void ContactsSearchProvider::setLimit(int limit)
{
    m_limit = limit;
    if (m_results)
        m_results->setLimit(limit);
}

void ContactsSearchProvider::setSortType(const data::roster::RosterList::SortType& sortType)
{
    if (m_sortType == sortType)
        return;
    m_sortType = sortType;
    if (m_proxy)
        m_proxy->setSortType(sortType);
}

} // namespace service::provider
