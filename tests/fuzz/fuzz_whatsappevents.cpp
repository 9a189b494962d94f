// Fuzzes received WhatsApp events into the WhatsApp store: whatever an events message holds (texts,
// templates with any markers and values, files with any sizes and previews, errors with any codes,
// missing numbers and names), an entry is made or the event skipped, the store writes it or
// refuses it, and one conversation, the conversation list with a search, the unhandled entries and
// a download's path are read back and written without a crash.

#include "MemoryDatabase.h"
#include "data/account/Account.h"
#include "data/journal/AbstractFilterOptions.h"
#include "data/roster/NameUtils.h"
#include "event.pb.h"
#include "service/store/WhatsappStore.h"
#include "service/store/registry/Registry.h"
#include "service/whatsapp/WhatsappService.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdint>

namespace {

service::Registry* s_registry = nullptr;
service::store::WhatsappStore* s_store = nullptr;

void readAll(QSqlQuery query)
{
    data::Account* account = s_registry->accountShared().data();
    while (query.next())
        data::WhatsappEntry::fromRecord(query.record(), account);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QSqlDatabase db = openMemoryDatabase(argc, argv);
    QSqlQuery(db).exec(QStringLiteral(
        "CREATE TABLE whatsapp ( name TEXT NOT NULL PRIMARY KEY, source TEXT NOT NULL, target TEXT NOT NULL, "
        "time INTEGER NOT NULL, timeNanos INTEGER NOT NULL, displayName TEXT, number TEXT NOT NULL, "
        "handled INTEGER NOT NULL, wamid TEXT NOT NULL, content TEXT )"));
    s_registry = new service::Registry;
    s_registry->accountShared()->setName(QStringLiteral("users/user-0"));
    s_store = new service::store::WhatsappStore;
    s_registry->add(s_store);
    s_store->setRegistry(s_registry);
    s_store->setDatabase(db);
    s_store->createIndexes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qv::proto::event::EventsEvent batch;
    if (!batch.ParseFromArray(data, int(size)))
        return 0;
    data::Account* account = s_registry->accountShared().data();
    QList<data::WhatsappEntryPtr> entries;
    for (const qv::proto::event::Event& event : batch.events()) {
        if (const data::WhatsappEntryPtr entry = service::WhatsappService::entryFromEvent(event, account))
            entries.append(entry);
    }
    s_store->writeWhatsappEntries(entries);
    for (const data::WhatsappEntryPtr& entry : std::as_const(entries)) {
        const QString team = data::NameUtils::queueWhatsappToQueue(entry->target());
        readAll(s_store->selectAllByNumber(entry->number(), team));
        s_store->latestMessageByNumber(entry->number(), team);
        s_store->findAllUnhandled(entry->number(), team);
        s_store->findWhatsappEntryByName(entry->name());
        s_store->addLocalFileToFileJson(entry->name(), QStringLiteral("/tmp/file"));
        s_store->updateHandledByEventId(entry->name(), 1);
        AbstractFilterOptions options;
        options.filter = entry->msg().left(40);
        options.teamName = team;
        readAll(s_store->selectQueryWithFilter(options));
    }
    QSqlQuery(s_store->db()).exec(QStringLiteral("DELETE FROM whatsapp"));
    return 0;
}
