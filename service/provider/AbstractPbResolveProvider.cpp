#include "service/provider/AbstractPbResolveProvider.h"

#include "data/account/Account.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/AbstractPhonebookListModel.h"
#include "data/phonebook/PhonebookList.h"
#include "util/phone/NumberCanonicalizer.h"

#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcResolveProvider, "service.ResolveProvider.generic")

namespace service::provider {

AbstractPbResolveProvider::AbstractPbResolveProvider(int priority, QObject* parent)
    : AbstractResolveProvider(priority, parent)
{ }

AbstractPbResolveProvider::~AbstractPbResolveProvider() = default;

void AbstractPbResolveProvider::resolve(QString requestId, QString number)
{
    Q_EMIT resolved(requestId, resolvePriority(), resolveFast(number));
}

AbstractResolveProvider::ContactPtr AbstractPbResolveProvider::resolveFast(QString number)
{
    const QString name = phonebookName();
    if (!enabled()) {
        qCDebug(lcResolveProvider).noquote() << "resolver for phonebook" << name << "is disabled";
        return {};
    }
    const QString key = util::canonicalizeAndShortenNumber(number, QLocale::system());
    data::AbstractPhonebook* book = key.isEmpty() ? nullptr : account()->phonebooks()->byName(name);
    if (book) {
        const QMultiHash<QString, data::PhonebookEntryPtr> numbers = book->entries()->numberMap();
        qCDebug(lcResolveProvider).noquote() << "Searching" << numbers.size() << "entries in" << name;
        // The entries of a key come newest first: the later entry of the book wins.
        const auto found = numbers.constFind(key);
        if (found != numbers.cend() && found.value()) {
            qCDebug(lcResolveProvider).noquote()
                << "Resolved" << found.value()->fullName() << "for" << key << "in" << name;
            return found.value();
        }
    }
    qCDebug(lcResolveProvider).noquote() << "no contact found for" << key << "in" << name;
    return {};
}

} // namespace service::provider
