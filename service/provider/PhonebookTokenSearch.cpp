/*
 * Splits a query into tokens and checks an entry against them: tokenize() is needed once per
 * query, and its result then serves matches() for any number of entries.
 */
#include "service/provider/PhonebookTokenSearch.h"

#include "data/roster/Contact.h"

namespace service::provider {

namespace {

bool tokenMatches(const data::Contact& entry, const QString& token)
{
    return entry.fullName().contains(token, Qt::CaseInsensitive)
        || entry.firstName().contains(token, Qt::CaseInsensitive)
        || entry.lastName().contains(token, Qt::CaseInsensitive)
        || entry.organisation().contains(token, Qt::CaseInsensitive)
        || entry.email().contains(token, Qt::CaseInsensitive)
        || entry.phoneNumber().contains(token, Qt::CaseInsensitive)
        || entry.mobileNumber().contains(token, Qt::CaseInsensitive)
        || entry.homeNumber().contains(token, Qt::CaseInsensitive)
        || entry.faxNumber().contains(token, Qt::CaseInsensitive);
}

} // namespace

QStringList PhonebookTokenSearch::tokenize(const QString& query)
{
    QString text = query;
    // Separators become blanks, and runs of blanks leave no empty tokens: "Berg,+49/30" gives
    // "Berg", "49" and "30".
    for (const QChar separator : QStringView(u".,&+-/\\#:;()"))
        text.replace(separator, QLatin1Char(' '));
    // Only the blank separates: a tab stays part of its token.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool PhonebookTokenSearch::matches(const data::Contact& entry, const QStringList& tokens)
{
    // Each token may be found in a different field; the first one found nowhere settles the
    // answer.
    for (const QString& token : tokens) {
        if (!tokenMatches(entry, token))
            return false;
    }
    return true;
}

} // namespace service::provider
