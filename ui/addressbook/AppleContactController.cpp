/*
 * Runs the import of local contacts as a chain of queued signals between the main thread and a
 * worker on m_thread. doFetchContacts builds a fresh worker and starts the thread, the worker
 * reports cards or an error, and both reports lead to doStopImporting, which deletes the worker
 * and so ends the thread. The phonebook's state and m_fetchAnew are touched on the main thread
 * only. initController must run before the other methods, since it creates the phonebook they use.
 */
#include "ui/addressbook/AppleContactController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/phonebook/ApplePhonebook.h"
#include "data/phonebook/ApplePhonebookEntry.h"
#include "data/phonebook/ApplePhonebookListModel.h"
#include "data/phonebook/PhonebookList.h"
#include "platform/addressbook/AddressBookSource.h"
#include "service/provider/AppleResolveProvider.h"
#include "service/provider/AppleSearchProvider.h"
#include "service/store/registry/Registry.h"
#include "ui/addressbook/AppleContactWorker.h"

#include <utility>

namespace ui {

AppleContactController::AppleContactController(bool keepEntries)
    : m_keepEntries(keepEntries)
{
    // The contact list crosses threads in a queued signal, and Qt can store such an argument only
    // if it knows the type at run time.
    qRegisterMetaType<ui::AppleContact>();
    qRegisterMetaType<QList<ui::AppleContact>>();
}

AppleContactController::~AppleContactController()
{
    // Destroying a QThread that still runs aborts the program, so this blocks until the thread has
    // ended, even if a read is still in progress.
    if (m_thread.isRunning()) {
        emit doStopImporting();
        m_thread.quit();
        m_thread.wait();
    }
}

void AppleContactController::initController()
{
    data::Account* account = this->account();
    m_phonebook = new data::ApplePhonebook(account, m_keepEntries);
    // The account owns the phonebook from here on; m_phonebook is only a borrowed pointer.
    m_phonebook->setParent(account);
    service::Registry* registry = getRegistry();
    if (registry->has<service::provider::AppleResolveProvider>())
        m_resolveProvider = registry->get<service::provider::AppleResolveProvider>();
    if (registry->has<service::provider::AppleSearchProvider>())
        m_searchProvider = registry->get<service::provider::AppleSearchProvider>();
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() == data::Account::StoreReady)
            onConnected();
    });
    // doFetchContacts refuses to work before the environment is initialised, so an onConnected
    // that came too early for an import gets a second chance here.
    connect(account->environment(), &data::Environment::isInitializedChanged, this,
        &AppleContactController::onConnected);
    connect(&m_thread, &QThread::finished, this, [this] {
        // The exchange clears the flag as it reads it, so one request leads to one further import
        // and not to a loop.
        if (!std::exchange(m_fetchAnew, false))
            return;
        m_thread.wait(); // finished comes just before the thread is done
        doFetchContacts();
    });
}

void AppleContactController::activate()
{
    account()->phonebooks()->addPhonebook(m_phonebook);
    if (m_searchProvider)
        m_searchProvider->setEnabled(true);
    if (m_resolveProvider)
        m_resolveProvider->setEnabled(true);
}

void AppleContactController::deactivate()
{
    // Only the listing goes: the imported entries are not cleared here.
    account()->phonebooks()->removePhonebook(m_phonebook->name());
    if (m_searchProvider)
        m_searchProvider->setEnabled(false);
    if (m_resolveProvider)
        m_resolveProvider->setEnabled(false);
}

void AppleContactController::doFetchContacts()
{
    data::AbstractPhonebookListModel* model = m_phonebook->entries();
    // One QThread serves all imports, so a second worker may not start before the first thread has
    // ended.
    if (m_thread.isRunning() || model->state() != data::AbstractPhonebookListModel::PhonebookIsReady
        || !account()->environment()->isInitialized())
        return;
    auto* worker = new AppleContactWorker(createSource());
    connect(this, &AppleContactController::doImportContacts, worker, &AppleContactWorker::doImport,
        Qt::QueuedConnection);
    connect(this, &AppleContactController::doStopImporting, worker, &AppleContactWorker::doStop,
        Qt::QueuedConnection);
    connect(worker, &AppleContactWorker::contactsImported, this, &AppleContactController::onContactImported,
        Qt::QueuedConnection);
    connect(
        worker, &AppleContactWorker::started, model,
        [model] { model->setState(data::AbstractPhonebookListModel::FetchingPhonebook); },
        Qt::QueuedConnection);
    connect(
        worker, &AppleContactWorker::error, model,
        [model] { model->setState(data::AbstractPhonebookListModel::PhonebookIsReady); },
        Qt::QueuedConnection);
    // A failed import ends its worker and thread too, so that the next one can start.
    connect(worker, &AppleContactWorker::error, this, &AppleContactController::doStopImporting,
        Qt::QueuedConnection);
    connect(worker, &QObject::destroyed, &m_thread, &QThread::quit, Qt::QueuedConnection);
    // started is emitted on the new thread, but the worker still lives on the main thread, so this
    // runs there, where moveToThread is allowed. doImportContacts must follow the move: its queued
    // call then lands on the import thread instead of blocking the main one.
    connect(&m_thread, &QThread::started, worker, [this, worker] {
        worker->moveToThread(&m_thread);
        emit doImportContacts();
    });
    m_thread.start(QThread::InheritPriority);
}

void AppleContactController::fetchContactsAnew()
{
    if (m_thread.isRunning()) {
        m_fetchAnew = true;
        return;
    }
    doFetchContacts();
}

void AppleContactController::onContactImported(QList<ui::AppleContact> entries)
{
    emit doStopImporting();
    data::AbstractPhonebookListModel* model = m_phonebook->entries();
    // The state goes back to ready before the early return below, as the repeat import would
    // otherwise find the book busy and give up. The flag stays set for the handler of the thread's
    // finished signal.
    model->setState(data::AbstractPhonebookListModel::PhonebookIsReady);
    if (m_fetchAnew)
        return;
    QList<data::PhonebookEntryPtr> list;
    list.reserve(entries.size());
    for (const AppleContact& record : entries) {
        auto entry = data::ApplePhonebookEntry::newShared(record.id, true, m_phonebook->name());
        entry->setFullName(record.fullName);
        entry->setFirstName(record.firstName);
        entry->setLastName(record.lastName);
        entry->setOrganisation(record.organisation);
        entry->setHomeNumber(record.homeNumber);
        entry->setPhoneNumber(record.phoneNumber);
        entry->setMobileNumber(record.mobileNumber);
        entry->setFaxNumber(record.faxNumber);
        entry->setEmail(record.email);
        list.append(entry);
    }
    // The new list is handed over as a whole, also when it is empty, as after refused access.
    model->setEntries(list);
}

} // namespace ui
