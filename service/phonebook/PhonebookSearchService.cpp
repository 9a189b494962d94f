/*
 * Sends single phonebook requests and hands the typed answer to the caller's handler. Each request
 * gets its own dispatcher, created with the caller's context, and its listeners are attached
 * before the command goes out. init() has to run before the first request, because it fetches the
 * connection that the dispatchers are given.
 */
#include "service/phonebook/PhonebookSearchService.h"

#include "cmd/phonebook/Find.h"
#include "cmd/phonebook/FindPhonebookEntry.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "cmd/phonebook/PhonebookList.h"
#include "data/account/Account.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/store/registry/Registry.h"

#include <QPointer>

#include <utility>

namespace service {

// The header repeats the number so that its users need not include the dispatcher; if either
// constant changes alone, the build stops here.
static_assert(PhonebookSearchService::OfflineCode == util::AbstractDispatcher::OfflineCode);

namespace {

// The failure of the request, while its context lives.
void reportFailure(
    util::AbstractDispatcher* dispatcher, QObject* context, PhonebookSearchService::Failed failed)
{
    if (!failed)
        return;
    // The context is the receiver, so Qt removes the connection when it is destroyed and the
    // handler cannot run on captures that died with it.
    QObject::connect(dispatcher, &util::AbstractDispatcher::requestFailed, context,
        [failed = std::move(failed)](const QString& reason, int code) { failed(reason, code); });
}

} // namespace

PhonebookSearchService::PhonebookSearchService(QObject* parent)
    : AbstractService(parent)
{ }

PhonebookSearchService::~PhonebookSearchService() = default;

void PhonebookSearchService::init()
{
    m_connection = getRegistry()->get<ConnectionService>();
}

void PhonebookSearchService::find(
    Books books, const QString& text, int limit, QObject* context, Found found, Failed failed)
{
    auto* command = new qv::cmd::phonebook::Find();
    switch (books) {
    // Leaving the type unset selects the company book, as the plain command of
    // GlobalPhonebookService does.
    case Books::Company:
        break;
    case Books::Private:
        command->setType(QStringLiteral("identity"));
        break;
    case Books::All:
        command->setType(QStringLiteral("all"));
        break;
    }
    command->setName(account()->username());
    command->setQuery(text);
    // Offset and limit form one page from the start: a limit of 20 asks for entries 0 to 19.
    command->setOffset(0);
    command->setLimit(limit);
    auto* dispatcher = new IQDispatcher(m_connection, context);
    // The QPointer becomes null when the context is destroyed, so an answer arriving after that is
    // dropped instead of reaching the handler.
    dispatcher->commandDispatcher.addListener<qv::cmd::phonebook::PhonebookList>(
        [guard = QPointer<QObject>(context), found = std::move(found)](
            const qv::cmd::phonebook::PhonebookList& list) {
            if (guard)
                found(list);
        });
    reportFailure(dispatcher, context, std::move(failed));
    dispatcher->sendCommand(command, true);
}

void PhonebookSearchService::findEntry(
    int id, QObject* context, util::ui::Callback* callback, EntryFound found, Failed failed)
{
    auto* dispatcher = new IQDispatcher(m_connection, context);
    // The callback is optional and comes in addition to found and failed, which are served with or
    // without it.
    if (callback)
        dispatcher->connectCallback(callback);
    auto* command = new qv::cmd::phonebook::FindPhonebookEntry();
    command->setPhonebookEntryId(id);
    dispatcher->commandDispatcher.addListener<qv::cmd::phonebook::PhonebookEntry>(
        [guard = QPointer<QObject>(context), found = std::move(found)](
            const qv::cmd::phonebook::PhonebookEntry& entry) {
            if (guard)
                found(entry);
        });
    reportFailure(dispatcher, context, std::move(failed));
    dispatcher->sendCommand(command, false);
}

} // namespace service
