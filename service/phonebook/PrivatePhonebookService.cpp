/*
 * Supplies the commands that select the signed-in user's own book and lets a phonebook manager
 * move entries out of it. Search and entry commands both carry the type "identity" with the
 * account's user name, and the move names its source by the same pair. A move starts with the
 * entry's doMove signal and goes out with the entry's number.
 */
#include "service/phonebook/PrivatePhonebookService.h"

#include "cmd/phonebook/Find.h"
#include "cmd/phonebook/MovePhonebookEntry.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "data/account/Account.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "service/connection/IQDispatcher.h"
#include "util/ui/Callback.h"

namespace service {

qv::cmd::phonebook::Find* PrivatePhonebookService::findCommand()
{
    auto* find = new qv::cmd::phonebook::Find();
    find->setName(account()->username());
    find->setType(QStringLiteral("identity"));
    return find;
}

qv::cmd::phonebook::PhonebookEntry* PrivatePhonebookService::phonebookEntryCmd()
{
    auto* command = new qv::cmd::phonebook::PhonebookEntry();
    command->setPhonebookType(QStringLiteral("identity"));
    command->setPhonebookName(account()->username());
    return command;
}

void PrivatePhonebookService::onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry)
{
    AbstractPhonebookService::onPhonebookEntryCreated(phonebookEntry);
    auto entry = phonebookEntry.objectCast<data::QuveraPhonebookEntry>();
    if (!entry || !entry->isPrivate())
        return;
    // The right is read when the entry is wired, not when a move is requested, so an entry keeps
    // the wiring it got even if the right changes later.
    if (account()->isPhonebookManager()) {
        // Held weakly because the connection belongs to the entry; a strong pointer would let the
        // entry keep itself alive.
        const QWeakPointer<data::QuveraPhonebookEntry> weak = entry;
        connect(entry.data(), qOverload<util::ui::Callback*>(&data::QuveraPhonebookEntry::doMove), this,
            [this, weak](util::ui::Callback* callback) {
                if (auto source = weak.toStrongRef())
                    movePhonebook(source->id().toInt(), callback);
            });
        data::QuveraPhonebookEntry* raw = entry.data();
        // The form without a callback is passed on with a null one, so a single handler serves
        // both.
        connect(raw, qOverload<>(&data::QuveraPhonebookEntry::doMove), raw,
            [raw] { emit raw->doMove(static_cast<util::ui::Callback*>(nullptr)); });
    }
    // Emitted for private entries with or without the right to move them.
    emit entryCreated(phonebookEntry);
}

void PrivatePhonebookService::movePhonebook(int phonebookId, util::ui::Callback* callback)
{
    auto* command = new qv::cmd::phonebook::MovePhonebookEntry();
    command->setPhonebookEntryId(phonebookId);
    command->setSourceType(QStringLiteral("identity"));
    command->setSourceName(account()->username());
    auto* dispatcher = new IQDispatcher(connectionService());
    dispatcher->connectCallback(callback);
    // The entry in the answer is not used: unlike the copy in GlobalPhonebookService, a move
    // changes no local phonebook from here.
    dispatcher->commandDispatcher.addListener<qv::cmd::phonebook::PhonebookEntry>(
        [](const qv::cmd::phonebook::PhonebookEntry&) {});
    dispatcher->sendCommand(command, true);
}

} // namespace service
