#include "ui/phonebook/PhonebookController.h"

#include "cmd/phonebook/PhonebookEntry.h"
#include "cmd/phonebook/PhonebookList.h"
#include "data/account/Account.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraGlobalPhonebook.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/phonebook/QuveraPrivatePhonebook.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PhonebookSearchService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/provider/AppleSearchProvider.h"
#include "service/provider/QuveraPhonebookSearchProvider.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "util/ui/Callback.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPhonebookController, "controller.PhonebookController")

PhonebookController::PhonebookController()
{
    setObjectName(QStringLiteral("PhonebookController"));
    // The search's lists are there from the start: the views show them before any search.
    m_filtered = new PhonebookFilterResultList();
    m_combined = new PhonebookFilterResultList();
    m_filterTimer.setSingleShot(true);
    m_filterTimer.setInterval(300);
    connect(&m_filterTimer, &QTimer::timeout, this, [this] { find(m_filter); });
    m_combinedTimer.setSingleShot(true);
    m_combinedTimer.setInterval(300);
    connect(&m_combinedTimer, &QTimer::timeout, this, [this] { findCombined(m_combinedFilter); });
}

PhonebookController::~PhonebookController()
{
    delete m_filtered;
    delete m_combined;
}

void PhonebookController::initController()
{
    data::Account* account = this->account();
    service::Registry* registry = getRegistry();
    connect(account->phonebooks(), &data::PhonebookList::phonebookAdded, this,
        &PhonebookController::onPhonebookAdded);
    if (registry->has<service::SettingsStore>())
        m_settings = registry->get<service::SettingsStore>();
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() != data::Account::StoreReady || !m_settings)
            return;
        m_currentIdx = m_settings->getValue(service::keys::phonebookLastPhonebookIdx, 0).toInt();
        emit currentPhonebookIdxChanged();
    });
    m_company = new data::QuveraGlobalPhonebook(account);
    m_private = new data::QuveraPrivatePhonebook(account);
    account->phonebooks()->addPhonebook(m_company);
    account->phonebooks()->addPhonebook(m_private);
    m_search = registry->get<service::PhonebookSearchService>();
    m_privateService = registry->get<service::PrivatePhonebookService>();
    m_companyService = registry->get<service::GlobalPhonebookService>();

    connect(this, &PhonebookController::filterChanged, this, [this] {
        if (m_filter.isEmpty())
            m_filtered->clear();
        else
            m_filterTimer.start();
    });
}

void PhonebookController::setCurrentPhonebookIdx(int idx)
{
    if (!m_filter.isEmpty()) {
        m_filtered->setState(PhonebookFilterResultList::PhonebookFiltering);
        m_filter = QLatin1String("");
        emit filterChanged();
    }
    m_currentIdx = idx;
    if (m_settings)
        m_settings->setUInt(service::keys::phonebookLastPhonebookIdx, quint64(qMax(0, idx)));
    emit currentPhonebookIdxChanged();
}

void PhonebookController::setFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    m_filtered->setState(PhonebookFilterResultList::PhonebookFiltering);
    m_filter = filter;
    emit filterChanged();
}

void PhonebookController::setCombinedFilter(const QString& filter)
{
    if (filter == m_combinedFilter)
        return;
    m_combinedFilter = filter;
    if (filter.isEmpty()) {
        // An answer still under way is stale.
        m_combinedTimer.stop();
        ++m_combinedGeneration;
        m_combined->clear();
        m_combined->setState(PhonebookFilterResultList::PhonebookReady);
    } else {
        m_combined->setState(PhonebookFilterResultList::PhonebookFiltering);
        m_combinedTimer.start();
    }
    emit combinedFilterChanged();
}

void PhonebookController::findCombined(const QString& text)
{
    const quint64 generation = ++m_combinedGeneration;
    m_search->find(
        service::PhonebookSearchService::Books::All, text, filterLimit, this,
        [this, text, generation](const qv::cmd::phonebook::PhonebookList& list) {
            if (generation != m_combinedGeneration || text != m_combinedFilter)
                return;
            QList<data::PhonebookEntryPtr> entries;
            for (const qv::cmd::phonebook::PhonebookEntry& command : list.items) {
                if (entries.size() >= filterLimit)
                    break;
                entries.append(makeEntry(command));
            }
            m_combined->clear();
            m_combined->addSearchResults(entries);
            m_combined->setState(PhonebookFilterResultList::PhonebookReady);
        },
        [this, generation](const QString& reason, int code) {
            qCWarning(lcPhonebookController).noquote()
                << "Number search failed. Code: " << code << " Reason: " << reason;
            if (generation == m_combinedGeneration)
                m_combined->setState(PhonebookFilterResultList::PhonebookReady);
        });
}

data::AbstractPhonebook* PhonebookController::phonebookNamed(const QString& name) const
{
    return account() ? account()->phonebooks()->byName(name) : nullptr;
}

data::AbstractPhonebook* PhonebookController::phonebookAt(int row) const
{
    return account() ? account()->phonebooks()->get(row) : nullptr;
}

void PhonebookController::find(const QString& text)
{
    data::AbstractPhonebook* book = account()->phonebooks()->get(m_currentIdx);
    if (!book) {
        // The chosen book is gone (the address book switched off): nothing to find, and an
        // answer still under way is stale.
        ++m_generation;
        m_filtered->clear();
        m_filtered->setState(PhonebookFilterResultList::PhonebookReady);
        return;
    }
    const QString name = book->name();
    if (name != QLatin1String("QuveraPrivatePhonebook") && name != QLatin1String("QuveraGlobalPhonebook")) {
        // The address book is searched here, at once.
        ++m_generation;
        m_filtered->clear();
        if (name == QLatin1String("ApplePhonebook")
            && getRegistry()->has<service::provider::AppleSearchProvider>())
            m_filtered->addSearchResults(
                getRegistry()->get<service::provider::AppleSearchProvider>()->searchEntries(text));
        m_filtered->setState(PhonebookFilterResultList::PhonebookReady);
        return;
    }
    const quint64 generation = ++m_generation;
    m_search->find(
        name == QLatin1String("QuveraPrivatePhonebook") ? service::PhonebookSearchService::Books::Private
                                                        : service::PhonebookSearchService::Books::Company,
        text, filterLimit, this,
        [this, text, generation](
            const qv::cmd::phonebook::PhonebookList& list) { onEntriesReceived(text, generation, list); },
        [this, generation](const QString& reason, int code) {
            qCWarning(lcPhonebookController).noquote()
                << "Request failed. Code: " << code << " Reason: " << reason;
            if (generation == m_generation)
                m_filtered->setState(PhonebookFilterResultList::PhonebookReady);
        });
}

data::PhonebookEntryPtr PhonebookController::makeEntry(const qv::cmd::phonebook::PhonebookEntry& command)
{
    return service::provider::QuveraPhonebookSearchProvider::makeEntry(
        account(), command, m_privateService.data(), m_companyService.data());
}

void PhonebookController::onEntriesReceived(
    QString query, quint64 generation, const qv::cmd::phonebook::PhonebookList& list)
{
    // An answer to a filter typed over since, or to an older search, is stale.
    if (generation != m_generation || query != m_filter)
        return;
    m_filtered->clear();
    QList<data::PhonebookEntryPtr> entries;
    for (const qv::cmd::phonebook::PhonebookEntry& command : list.items) {
        if (entries.size() >= filterLimit)
            break;
        const data::PhonebookEntryPtr entry = makeEntry(command);
        const QString name = entry->name();
        connect(entry.data(), qOverload<util::ui::Callback*>(&data::PhonebookEntry::doDelete), this,
            [this, name] { m_filtered->removeByName(name); });
        entries.append(entry);
    }
    m_filtered->addSearchResults(entries);
    m_filtered->setState(PhonebookFilterResultList::PhonebookReady);
}

void PhonebookController::fetchPhonebookEntryById(QString id, util::ui::Callback* callback)
{
    if (id.isEmpty())
        qCDebug(lcPhonebookController) << "No id given to find phonebookentry";
    bool ok = false;
    const int number = id.toInt(&ok);
    if (!ok || number < 1) {
        if (callback)
            emit callback->failure(QString());
        return;
    }
    m_search->findEntry(number, this, callback,
        [this](const qv::cmd::phonebook::PhonebookEntry& answer) { select(makeEntry(answer)); });
}

void PhonebookController::setSelectedEntry(data::PhonebookEntryQmlProxy entry)
{
    select(entry.shared());
}

void PhonebookController::select(const data::PhonebookEntryPtr& entry)
{
    if (entry == m_selectedEntry)
        return;
    m_selectedEntry = entry;
    emit selectedEntryChanged();
}

void PhonebookController::onPhonebookAdded(data::AbstractPhonebook* book)
{
    connect(book, &data::AbstractPhonebook::selectedEntryChanged, this,
        [this, book] { select(book->selectedEntry()); });
}

void PhonebookController::copyToQuveraPhonebook(bool global, data::PhonebookEntryQmlProxy phonebookEntry)
{
    if (!phonebookEntry.shared())
        return;
    data::AbstractPhonebook* book = account()->phonebooks()->byName(
        global ? QStringLiteral("QuveraGlobalPhonebook") : QStringLiteral("QuveraPrivatePhonebook"));
    if (book)
        book->createPhonebookEntryFromExisting(phonebookEntry.shared());
}
