/*
 * Asks the server for phonebook entries matching a query and reports them through searchCompleted.
 * find() sends one command, whose reply goes to onEntriesReceived(); there makeEntry() turns the
 * items into shared entries and, except for private entries of other users, passes them to the
 * phonebook service they belong to. Success and failure both end in searchCompleted with the query
 * they answer. init() must run first, as it fetches the services used here.
 */
#include "service/provider/QuveraPhonebookSearchProvider.h"

#include "cmd/phonebook/Find.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "cmd/phonebook/PhonebookList.h"
#include "data/account/Account.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/store/registry/Registry.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQuveraPhonebookSearch, "searchprovider.QuveraPhonebookSearchProvider")

namespace service::provider {

QuveraPhonebookSearchProvider::QuveraPhonebookSearchProvider(QObject* parent)
    : AbstractPhonebookSearchProvider(parent)
{ }

QuveraPhonebookSearchProvider::~QuveraPhonebookSearchProvider() = default;

void QuveraPhonebookSearchProvider::init()
{
    AbstractPhonebookSearchProvider::init();
    Registry* registry = getRegistry();
    m_connectionService = registry->get<ConnectionService>();
    m_companyService = registry->get<GlobalPhonebookService>();
    m_privateService = registry->get<PrivatePhonebookService>();
}

data::PhonebookEntryPtr QuveraPhonebookSearchProvider::makeEntry(data::Account* account,
    const qv::cmd::phonebook::PhonebookEntry& command, PrivatePhonebookService* privateService,
    GlobalPhonebookService* companyService)
{
    if (data::QuveraPhonebookEntry::isPrivate(command)) {
        // With the username "anna", a private entry from phonebook "anna" is her own and is
        // reported to the private service; one from "ben" is returned without telling a service.
        const bool own = command.phonebookName() == account->username();
        const data::PhonebookEntryPtr entry
            = data::QuveraPhonebookEntry::newShared(command, !own, privateService->phonebookName());
        if (own)
            privateService->onPhonebookEntryCreated(entry);
        return entry;
    }
    // An entry that is not private is always reported to the company service. Its flag depends on
    // whether the account is a phonebook manager, not on the phonebook's name.
    const data::PhonebookEntryPtr entry = data::QuveraPhonebookEntry::newShared(
        command, !account->isPhonebookManager(), companyService->phonebookName());
    companyService->onPhonebookEntryCreated(entry);
    return entry;
}

void QuveraPhonebookSearchProvider::find(const QString& query)
{
    auto* command = new qv::cmd::phonebook::Find();
    command->setType(QStringLiteral("all"));
    command->setName(account()->username());
    command->setQuery(query);
    // One request from the start of the hits, with searchLimit as its limit; no further page is
    // asked for.
    command->setOffset(0);
    command->setLimit(searchLimit);
    auto* dispatcher = new IQDispatcher(m_connectionService);
    // The query is captured by value, since the reply can arrive after find() has returned and
    // PhonebookSearchProvider needs it to tell current answers from outdated ones.
    dispatcher->commandDispatcher.addListener<qv::cmd::phonebook::PhonebookList>(
        [this, query](const qv::cmd::phonebook::PhonebookList& list) { onEntriesReceived(query, list); });
    connect(
        dispatcher, &util::AbstractDispatcher::requestFailed, this, [this, query](QString reason, int code) {
            qCWarning(lcQuveraPhonebookSearch).noquote()
                << "Request failed. Code: " << code << " Reason: " << reason;
            // A failure counts as an empty answer; without it PhonebookSearchProvider would keep
            // the query pending and not send it again.
            Q_EMIT searchCompleted(query, {});
        });
    // Sent last, when both handlers are in place to take the outcome.
    dispatcher->sendCommand(command, true);
}

void QuveraPhonebookSearchProvider::onEntriesReceived(
    const QString& query, const qv::cmd::phonebook::PhonebookList& list)
{
    QList<data::PhonebookEntryPtr> results;
    for (const qv::cmd::phonebook::PhonebookEntry& command : list.items)
        results.append(makeEntry(account(), command, m_privateService.data(), m_companyService.data()));
    // Emitted for an empty list as well, so a search without hits also completes.
    Q_EMIT searchCompleted(query, results);
}

} // namespace service::provider
