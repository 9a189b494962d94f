/*
 * Keeps the model of one named phonebook of the account in step with the server: it fetches pages
 * as the model asks for them and sends the creating, changing and deleting of entries as commands.
 * Subclasses supply the phonebook's name and the concrete commands. Requests start as signals of
 * the list model or of an entry, go out through an IQDispatcher, and their answers come back to
 * listeners that fill the model or the entry. A request may outlive the objects it concerns, so
 * most listeners hold weak references, and a generation counter sorts out pages that a later fetch
 * has overtaken.
 */
#include "service/phonebook/AbstractPhonebookService.h"

#include "cmd/base/Success.h"
#include "cmd/phonebook/Find.h"
#include "cmd/phonebook/PhonebookEntry.h"
#include "cmd/phonebook/PhonebookEntryForPhonecall.h"
#include "cmd/phonebook/PhonebookList.h"
#include "data/account/Account.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/PhonebookModelInformation.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/phonebook/QuveraPhonebookListModel.h"
#include "data/roster/RosterList.h"
#include "service/call/PhonecallService.h"
#include "service/connection/ConnectionService.h"
#include "service/connection/IQDispatcher.h"
#include "service/store/registry/Registry.h"
#include "util/ui/Callback.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace service {

Q_LOGGING_CATEGORY(lcPhonebookService, "service.AbstractPhonebookService")

AbstractPhonebookService::AbstractPhonebookService() = default;

AbstractPhonebookService::~AbstractPhonebookService() = default;

// Must run once the account is set and before its phonebook is added: the model and its entries
// are wired through phonebookAdded alone, and a phonebook already in the list is not looked at
// here.
void AbstractPhonebookService::initService()
{
    m_connectionService = getRegistry()->get<ConnectionService>();
    connect(account()->phonebooks(), &data::PhonebookList::phonebookAdded, this,
        &AbstractPhonebookService::onPhonebookAdded);
}

// Looked up by name at each call rather than kept, so callers must expect null: there may be no
// account yet, or no phonebook of this name in it.
data::AbstractPhonebook* AbstractPhonebookService::phonebook() const
{
    return account() ? account()->phonebooks()->byName(phonebookName()) : nullptr;
}

// Null also when the phonebook's entries are held by another type of model, which this service
// does not page.
data::QuveraPhonebookListModel* AbstractPhonebookService::model() const
{
    data::AbstractPhonebook* book = phonebook();
    return book ? qobject_cast<data::QuveraPhonebookListModel*>(book->entries()) : nullptr;
}

// Ends a request that is not sent. The callback hears done before failure, and may be null,
// because the signals without a callback argument pass null on.
void AbstractPhonebookService::refuse(util::ui::Callback* callback, const QString& reason)
{
    if (!callback)
        return;
    emit callback->done();
    emit callback->failure(reason);
}

// Builds the command for an entry and checks the right to send it. Users who are not phonebook
// managers may only write private entries. On refusal the callback has already been told and null
// is returned, so callers just return. Otherwise the command belongs to the caller, who sends or
// deletes it.
qv::cmd::phonebook::PhonebookEntry* AbstractPhonebookService::allowedEntryCommand(
    const data::QuveraPhonebookEntry& entry, const QString& eventType, util::ui::Callback* callback)
{
    qv::cmd::phonebook::PhonebookEntry* command = phonebookEntryCmd();
    command->setEventType(eventType);
    // The entry has to be written into the command before the check below, because whether it is
    // private is read from the command.
    entry.fillCommand(*command);
    if (!account()->isPhonebookManager() && !data::QuveraPhonebookEntry::isPrivate(*command)) {
        delete command;
        qCCritical(lcPhonebookService)
            << "It's not possible to create global phonebook when you are not phonebook manager!";
        refuse(callback, tr("You may not change the company phonebook."));
        return nullptr;
    }
    return command;
}

// The account reports each phonebook it gets, so those of another name are passed over. The
// model's three requests all end in fetchPhonebook: a missing index or a position without a
// letter, a letter with position 0.
void AbstractPhonebookService::onPhonebookAdded(data::AbstractPhonebook* phonebook)
{
    if (!phonebook || phonebook->name() != phonebookName())
        return;
    if (auto* entries = qobject_cast<data::QuveraPhonebookListModel*>(phonebook->entries())) {
        connect(entries, &data::QuveraPhonebookListModel::indexOutOfCachedRange, this,
            [this](int index) { fetchPhonebook(index, QString()); });
        connect(entries, &data::AbstractPhonebookListModel::doFetchFromPosition, this,
            [this](int position) { fetchPhonebook(position, QString()); });
        connect(entries, &data::AbstractPhonebookListModel::doFetchFromLetter, this,
            [this](QChar letter) { fetchPhonebook(0, QString(letter)); });
    }
    connect(phonebook, &data::AbstractPhonebook::entryCreated, this,
        &AbstractPhonebookService::onPhonebookEntryCreated);
}

// Requests the page around a position, or the one for a letter. The answer arrives later in
// onCommand, provided no newer fetch has been started by then.
void AbstractPhonebookService::fetchPhonebook(int position, QString letter)
{
    data::QuveraPhonebookListModel* entries = model();
    if (!entries)
        return;
    // The letter # stands for the top of the list: the model scrolls there and nothing is
    // requested, so its state stays as it is.
    if (letter == QLatin1String("#")) {
        entries->setScrollPosition(0);
        return;
    }
    entries->setState(data::AbstractPhonebookListModel::FetchingPhonebook);
    qv::cmd::phonebook::Find* find = findCommand();
    find->setLimit(pageLimit);
    find->setLetter(letter);
    // The page starts pageLead entries before the wanted position, so that there is something to
    // scroll back to. Position pageLead + 5 gives offset 5; positions up to pageLead give 0, which
    // keeps the offset from going negative.
    find->setOffset(position <= pageLead ? 0 : position - pageLead);
    // Each request carries its own number. If requests 7 and 8 are sent in quick succession, the
    // answer to 7 finds m_generation at 8 and is dropped, whichever answer arrives first.
    const quint64 generation = ++m_generation;
    auto* dispatcher = new IQDispatcher(m_connectionService, entries);
    dispatcher->commandDispatcher.addListener<qv::cmd::phonebook::PhonebookList>(
        [this, generation](const qv::cmd::phonebook::PhonebookList& list) { onCommand(list, generation); });
    const QPointer<data::QuveraPhonebookListModel> guard(entries);
    connect(dispatcher, &util::AbstractDispatcher::requestInProgress, entries, [guard] {
        if (guard)
            guard->setState(data::AbstractPhonebookListModel::FetchingPhonebook);
    });
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, entries, [guard](QString reason, int code) {
        qCWarning(lcPhonebookService).noquote()
            << "Failed to fetch Phonebook. Code: " << code << " Reason: " << reason;
        // Without this the model would stay in the fetching state after a failed request, as
        // onCommand, which otherwise ends that state, is not reached.
        if (guard)
            guard->setState(data::AbstractPhonebookListModel::PhonebookIsReady);
    });
    dispatcher->sendCommand(find, false);
}

void AbstractPhonebookService::onCommand(const qv::cmd::phonebook::PhonebookList& list, quint64 generation)
{
    // A later search was sent meanwhile (the user scrolled on or typed): this page is stale.
    if (generation != m_generation)
        return;
    data::PhonebookModelInformation info;
    info.total = list.total();
    // The last page may hold less than the limit: a total of 30 with a limit of 50 gives 30.
    info.limit = qMin(list.total(), list.limit());
    // A scroll position equal to the offset is moved past the lead that fetchPhonebook put before
    // the wanted entry. With offset and scroll both 40 the model scrolls to 40 + pageLead, the
    // position first asked for. A scroll of 0 stays 0, the top of the list.
    info.offset = list.offset();
    info.scroll
        = list.scroll() != 0 && list.scroll() == list.offset() ? list.scroll() + pageLead : list.scroll();
    data::AbstractPhonebook* book = phonebook();
    if (!book)
        return;
    const QString ownName = account()->username();
    QList<data::PhonebookEntryPtr> page;
    for (const qv::cmd::phonebook::PhonebookEntry& command : list.items) {
        // Private entries of other users are left out, so the page can hold fewer entries than the
        // limit in info says.
        if (data::QuveraPhonebookEntry::isPrivate(command) && command.phonebookName() != ownName)
            continue;
        if (data::PhonebookEntryPtr entry = createFromCommand(command, book))
            page.append(entry);
    }
    if (auto* entries = qobject_cast<data::QuveraPhonebookListModel*>(book->entries())) {
        entries->setPhonebookEntries(page, info);
        // The model becomes ready shortly after it has received the entries, not in the same step.
        // The model is the timer's context, so the call is dropped if the model is destroyed
        // first.
        QTimer::singleShot(10, entries,
            [entries] { entries->setState(data::AbstractPhonebookListModel::PhonebookIsReady); });
    }
}

// Makes an entry from a command and wires its signals at once, so that saving and deleting it work
// from the start. Without a book the service's own phonebook is taken; if there is none either,
// the result is empty. An entry of a phonebook that cannot be edited is created accordingly.
data::PhonebookEntryPtr AbstractPhonebookService::createFromCommand(
    const qv::cmd::phonebook::PhonebookEntry& command, const data::AbstractPhonebook* book)
{
    if (!book)
        book = phonebook();
    if (!book)
        return {};
    data::PhonebookEntryPtr entry
        = data::QuveraPhonebookEntry::newShared(command, !book->editable(), book->name());
    onPhonebookEntryCreated(entry);
    return entry;
}

data::PhonebookEntryPtr AbstractPhonebookService::createFromCommand(
    const qv::cmd::phonebook::PhonebookEntry& command)
{
    return createFromCommand(command, nullptr);
}

// Connects what an entry asks for with the methods that send it. The signals with fewer arguments
// are emitted again in their full form, so each request has one path to the service.
void AbstractPhonebookService::onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry)
{
    if (!phonebookEntry)
        return;
    data::PhonebookEntry* raw = phonebookEntry.data();
    // The connections live as long as the entry. A strong reference in their lambdas would keep
    // the entry alive through its own connections, so they take a weak one and do nothing once it
    // has expired.
    const QWeakPointer<data::PhonebookEntry> weak = phonebookEntry;
    connect(raw, qOverload<util::ui::Callback*>(&data::PhonebookEntry::doSave), this,
        [this, weak](util::ui::Callback* callback) {
            if (data::PhonebookEntryPtr entry = weak.toStrongRef()) {
                // An entry without an id is not yet known to the server and is created; one with
                // an id is updated.
                if (entry->id().isEmpty())
                    createPhonebookEntry(entry, callback);
                else
                    updatePhonebookEntry(entry, callback);
            }
        });
    connect(raw, qOverload<>(&data::PhonebookEntry::doSave), raw,
        [raw] { emit raw->doSave(static_cast<util::ui::Callback*>(nullptr)); });
    connect(raw, qOverload<util::ui::Callback*>(&data::PhonebookEntry::doDelete), this,
        [this, weak](util::ui::Callback* callback) {
            if (data::PhonebookEntryPtr entry = weak.toStrongRef())
                deletePhonebook(entry->id().toInt(), callback);
        });
    connect(raw, qOverload<>(&data::PhonebookEntry::doDelete), raw,
        [raw] { emit raw->doDelete(static_cast<util::ui::Callback*>(nullptr)); });
    if (auto* pbxEntry = qobject_cast<data::QuveraPhonebookEntry*>(raw)) {
        using FromCall = void (data::QuveraPhonebookEntry::*)(QString, QString, bool, util::ui::Callback*);
        // The signal has three overloads; the cast picks the one with a callback, which the two
        // shorter forms below lead to.
        connect(pbxEntry, static_cast<FromCall>(&data::QuveraPhonebookEntry::doCreateOrUpdateFromPhonecall),
            this,
            [this, weak](QString chain, QString phoneNumber, bool update, util::ui::Callback* callback) {
                if (data::PhonebookEntryPtr entry = weak.toStrongRef())
                    createOrUpdatePhonebookEntryFromPhonecall(entry, chain, phoneNumber, update, callback);
            });
        connect(pbxEntry,
            qOverload<QString, QString, bool>(&data::QuveraPhonebookEntry::doCreateOrUpdateFromPhonecall),
            pbxEntry, [pbxEntry](QString chain, QString phoneNumber, bool update) {
                emit pbxEntry->doCreateOrUpdateFromPhonecall(chain, phoneNumber, update, nullptr);
            });
        // Without the update flag the entry counts as new: false leads to a CREATE command.
        connect(pbxEntry,
            qOverload<QString, QString>(&data::QuveraPhonebookEntry::doCreateOrUpdateFromPhonecall), pbxEntry,
            [pbxEntry](QString chain, QString phoneNumber) {
                emit pbxEntry->doCreateOrUpdateFromPhonecall(chain, phoneNumber, false, nullptr);
            });
    }
    connect(raw, &data::PhonebookEntry::doSelect, this, [this, weak] {
        data::PhonebookEntryPtr entry = weak.toStrongRef();
        if (data::AbstractPhonebook* book = phonebook(); entry && book)
            book->setSelectedEntry(entry);
    });
    followFavourite(phonebookEntry);
}

// Lets the entry take over the favourite state of the roster item with the same name. It goes one
// way, from the roster to the entry, and the connections end with the entry, which is their
// receiver.
void AbstractPhonebookService::followFavourite(const data::PhonebookEntryPtr& entry)
{
    data::roster::RosterList* roster = account()->roster();
    data::PhonebookEntry* raw = entry.data();
    auto follow = [raw](const QSharedPointer<data::RosterItem>& item) {
        // The signal reports later changes only, so the present state is copied first.
        raw->setIsFavorite(item->isFavorite());
        connect(item.data(), &data::RosterItem::isFavoriteChanged, raw, &data::RosterItem::setIsFavorite);
    };
    if (QSharedPointer<data::RosterItem> item = roster->findItem(raw->name())) {
        // The roster may hold this very entry, which then has nothing to follow.
        if (item != entry)
            follow(item);
        return;
    }
    // No item of that name yet: the entry waits for one to be added. The entry itself is excluded,
    // as it would otherwise be connected to its own signal.
    connect(roster, &data::roster::RosterList::itemAdded, raw,
        [raw, follow](QSharedPointer<data::RosterItem> item) {
            if (item && item.data() != raw && item->name() == raw->name())
                follow(item);
        });
}

void AbstractPhonebookService::createPhonebookEntry(
    data::PhonebookEntryPtr entry, util::ui::Callback* callback)
{
    auto pbxEntry = entry.objectCast<data::QuveraPhonebookEntry>();
    if (!pbxEntry)
        return;
    if (!phonebook()) {
        refuse(callback, tr("The phonebook is not available."));
        return;
    }
    qv::cmd::phonebook::PhonebookEntry* command
        = allowedEntryCommand(*pbxEntry, QStringLiteral("CREATE"), callback);
    if (!command)
        return;
    auto* dispatcher = new IQDispatcher(m_connectionService, pbxEntry.data());
    dispatcher->connectCallback(callback);
    // The listener holds the entry strongly, unlike the one for an update: a new entry may have no
    // other owner yet, and the answer is to be written into it, including what the server
    // assigned.
    dispatcher->commandDispatcher.addListener<qv::cmd::phonebook::PhonebookEntry>(
        [pbxEntry](const qv::cmd::phonebook::PhonebookEntry& answer) { pbxEntry->fromCommand(answer); });
    dispatcher->sendCommand(command, true);
}

void AbstractPhonebookService::updatePhonebookEntry(
    data::PhonebookEntryPtr entry, util::ui::Callback* callback)
{
    auto pbxEntry = entry.objectCast<data::QuveraPhonebookEntry>();
    if (!pbxEntry)
        return;
    // Here the entry's own read-only flag decides, not the manager check used for creating.
    if (pbxEntry->isReadOnly()) {
        refuse(callback, tr("You may not change this phonebook entry."));
        return;
    }
    qv::cmd::phonebook::PhonebookEntry* command = phonebookEntryCmd();
    command->setEventType(QStringLiteral("UPDATE"));
    pbxEntry->fillCommand(*command);
    auto* dispatcher = new IQDispatcher(m_connectionService, pbxEntry.data());
    dispatcher->connectCallback(callback);
    // If the entry is gone when the answer arrives, there is nothing left to bring up to date and
    // the answer is ignored.
    const QWeakPointer<data::QuveraPhonebookEntry> weak = pbxEntry;
    dispatcher->commandDispatcher.addListener<qv::cmd::phonebook::PhonebookEntry>(
        [weak](const qv::cmd::phonebook::PhonebookEntry& answer) {
            if (auto stored = weak.toStrongRef())
                stored->fromCommand(answer);
        });
    dispatcher->sendCommand(command, true);
}

// Needs just the id, not the entry, which may disappear while the request runs. The calls are
// changed after the server has confirmed; on a failure they keep their entry.
void AbstractPhonebookService::deletePhonebook(int phonebookId, util::ui::Callback* callback)
{
    auto* dispatcher = new IQDispatcher(m_connectionService);
    dispatcher->connectCallback(callback);
    qv::cmd::phonebook::PhonebookEntry* command = phonebookEntryCmd();
    command->setEventType(QStringLiteral("DELETE"));
    command->setId(phonebookId);
    const QPointer<data::call::PhonecallList> calls(account()->calls());
    dispatcher->commandDispatcher.addListener<qv::cmd::base::Success>(
        [calls, phonebookId](const qv::cmd::base::Success&) {
            if (!calls)
                return;
            // Calls that show the deleted entry no longer do.
            for (const data::call::PhonecallPtr& call : calls->allCalls()) {
                data::PhonebookEntryPtr shown = call->phonebookEntryProxy().shared();
                bool isNumber = false;
                // toInt() gives 0 for an id that is not a number, which would match a phonebookId
                // of 0; isNumber rules that out. An id of "12" matches 12, an empty one matches
                // nothing.
                if (shown && shown->id().toInt(&isNumber) == phonebookId && isNumber)
                    call->setPhonebookEntry(data::PhonebookEntryQmlProxy());
            }
        });
    dispatcher->sendCommand(command, true);
}

// Empty when no such service is registered; has() is asked first, and the callers check the
// result.
QSharedPointer<PhonecallService> AbstractPhonebookService::phonecallService() const
{
    return getRegistry()->has<PhonecallService>() ? getRegistry()->get<PhonecallService>() : nullptr;
}

// Saves an entry from a call, identified by its chain, and shows the new name in the call if it is
// still running. Chain and entry go to the server together in one wrapping command.
void AbstractPhonebookService::createOrUpdatePhonebookEntryFromPhonecall(data::PhonebookEntryPtr entry,
    QString chain, QString phoneNumber, bool update, util::ui::Callback* callback)
{
    Q_UNUSED(phoneNumber)
    auto pbxEntry = entry.objectCast<data::QuveraPhonebookEntry>();
    if (!pbxEntry)
        return;
    data::call::PhonecallPtr call = account()->calls()->activeCall(QString());
    // The active call may be a different one from the call being saved, or there may be none. Only
    // a matching chain lets the name, caller id and avatar of the active call be changed.
    const bool running = call && call->callChain() && call->callChain()->id() == chain;
    qv::cmd::phonebook::PhonebookEntry* command = allowedEntryCommand(
        *pbxEntry, update ? QStringLiteral("UPDATE") : QStringLiteral("CREATE"), callback);
    if (!command)
        return;
    auto* wrapper = new qv::cmd::phonebook::PhonebookEntryForPhonecall;
    wrapper->setPhonebookEntry(*command);
    wrapper->setChain(chain);
    // The wrapper is sent in place of the plain command, which no dispatcher receives and which
    // therefore has to be deleted here.
    delete command;
    const QSharedPointer<PhonecallService> calls = phonecallService();
    // The name changes at once, without waiting for the server's answer. This comes after the
    // permission check, so a refused request leaves the call as it was.
    if (running) {
        qCDebug(lcPhonebookService).noquote() << "Update name of running phonecall" << chain;
        if (QSharedPointer<data::Contact> party = call->participant())
            party->setFullName(pbxEntry->fullName());
        if (calls)
            calls->sendCallerIdUpdate(call, pbxEntry->fullName());
    }
    auto* dispatcher = new IQDispatcher(m_connectionService, call.data());
    dispatcher->connectCallback(callback);
    const QWeakPointer<data::QuveraPhonebookEntry> weakEntry = pbxEntry;
    const QWeakPointer<data::call::Phonecall> weakCall = call;
    const QWeakPointer<PhonecallService> weakService = calls;
    dispatcher->commandDispatcher.addListener<qv::cmd::phonebook::PhonebookEntry>(
        [weakEntry, weakCall, weakService, running, update](
            const qv::cmd::phonebook::PhonebookEntry& answer) {
            auto stored = weakEntry.toStrongRef();
            if (!stored)
                return;
            // The answer is stored before the call is refreshed, so a new entry is attached to the
            // call with the server's data.
            stored->fromCommand(answer);
            data::call::PhonecallPtr runningCall = weakCall.toStrongRef();
            QSharedPointer<PhonecallService> service = weakService.toStrongRef();
            // Call and service may have gone while the request was under way; the entry has been
            // stored in any case.
            if (!running || !runningCall || !service)
                return;
            service->updateAvatarOfPhonecall(runningCall);
            // A created entry is new to the call and has to be attached to it; for an update this
            // step is left out.
            if (!update)
                service->updatePhonebookEntryOfPhonecall(runningCall, stored);
        });
    dispatcher->sendCommand(wrapper, true);
}

} // namespace service
