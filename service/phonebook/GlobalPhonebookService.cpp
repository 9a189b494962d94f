/*
 * Supplies the commands the base class sends for the company book and adds the copying of an entry
 * into the user's private book. Both factories return commands with neither type nor name set,
 * while the private service sets both. A copy request arrives as the entry's doCopy signal and
 * leaves as a command carrying the entry's number. The answer is then added to the local private
 * phonebook, not to this one.
 */
#include "service/phonebook/GlobalPhonebookService.h"

#include "cmd/phonebook/CopyPhonebookEntry.h"
#include "cmd/phonebook/Find.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "data/account/Account.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "service/connection/IQDispatcher.h"
#include "util/ui/Callback.h"

namespace service {

qv::cmd::phonebook::Find* GlobalPhonebookService::findCommand()
{
    return new qv::cmd::phonebook::Find();
}

qv::cmd::phonebook::PhonebookEntry* GlobalPhonebookService::phonebookEntryCmd()
{
    return new qv::cmd::phonebook::PhonebookEntry();
}

void GlobalPhonebookService::onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry)
{
    AbstractPhonebookService::onPhonebookEntryCreated(phonebookEntry);
    auto entry = phonebookEntry.objectCast<data::QuveraPhonebookEntry>();
    // Entries of another class and private ones get no copy wiring, and entryCreated is not
    // emitted for them here.
    if (!entry || entry->isPrivate())
        return;
    // The handler is stored in a connection of the entry itself, so a strong pointer in it would
    // keep the entry alive through its own connection.
    const QWeakPointer<data::QuveraPhonebookEntry> weak = entry;
    connect(entry.data(), qOverload<util::ui::Callback*>(&data::QuveraPhonebookEntry::doCopy), this,
        [this, weak](util::ui::Callback* callback) {
            if (auto source = weak.toStrongRef())
                copyPhonebook(source->id().toInt(), callback);
        });
    data::QuveraPhonebookEntry* raw = entry.data();
    // A doCopy without a callback is raised again as the overload with a null one, so both forms
    // end in the handler above. With the entry as context the connection ends with it, and raw
    // cannot outlive its object.
    connect(raw, qOverload<>(&data::QuveraPhonebookEntry::doCopy), raw,
        [raw] { emit raw->doCopy(static_cast<util::ui::Callback*>(nullptr)); });
    emit entryCreated(phonebookEntry);
}

void GlobalPhonebookService::copyPhonebook(int phonebookId, util::ui::Callback* callback)
{
    auto* command = new qv::cmd::phonebook::CopyPhonebookEntry();
    command->setPhonebookEntryId(phonebookId);
    command->setTargetType(QStringLiteral("identity"));
    // The private book is the one the private service pages: named after the account's user.
    command->setTargetName(account()->username());
    auto* dispatcher = new IQDispatcher(connectionService());
    dispatcher->connectCallback(callback);
    dispatcher->commandDispatcher.addListener<qv::cmd::phonebook::PhonebookEntry>(
        [this](const qv::cmd::phonebook::PhonebookEntry& answer) {
            // The copy is an entry of the private book: it shows there, as the server stored it.
            data::AbstractPhonebook* target
                = account()->phonebooks()->byName(QStringLiteral("QuveraPrivatePhonebook"));
            if (!target)
                return;
            // The second argument is the inverse of editable(): an editable book passes false.
            target->onEntryCreated(
                data::QuveraPhonebookEntry::newShared(answer, !target->editable(), target->name()));
        });
    dispatcher->sendCommand(command, true);
}

} // namespace service
