#pragma once

#include <QString>
#include <QStringList>

namespace data {
class Contact;
}

namespace service::provider {

// The token search of local phonebooks: a query becomes tokens at blanks and at the separators
// people type in names and numbers; an entry matches when every token occurs, ignoring case, in
// one of its name, organisation, e-mail or number texts.
class PhonebookTokenSearch
{
public:
    static QStringList tokenize(const QString& query);
    // Without tokens every entry matches.
    static bool matches(const data::Contact& entry, const QStringList& tokens);
};

} // namespace service::provider
