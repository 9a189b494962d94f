#include "ui/search/SearchController.h"

#include "cmd/phonebook/PhonebookEntry.h"
#include "data/account/Account.h"
#include "data/chat/ChatMessage.h"
#include "data/journal/JournalEntry.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/PhonebookList.h"
#include "data/phonebook/QuveraPhonebookEntry.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "data/search/SearchResult.h"
#include "data/search/SearchResultList.h"
#include "data/search/SearchResultProxyModel.h"
#include "service/contact/ContactService.h"
#include "service/phonebook/GlobalPhonebookService.h"
#include "service/phonebook/PhonebookSearchService.h"
#include "service/phonebook/PrivatePhonebookService.h"
#include "service/provider/ChatSearchProvider.h"
#include "service/provider/ChatSqlQueryModel.h"
#include "service/provider/ContactsSearchProvider.h"
#include "service/provider/ContactsSearchResultList.h"
#include "service/provider/ContactsSearchResultListProxyModel.h"
#include "service/provider/JournalSearchProvider.h"
#include "service/provider/JournalSqlQueryModel.h"
#include "service/provider/PhonebookSearchProvider.h"
#include "service/provider/PhonebookSearchResultList.h"
#include "service/provider/PhonebookSearchResultListProxyModel.h"
#include "service/store/ChatMessageStore.h"
#include "service/store/JournalStore.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"
#include "ui/search/FilterComboModel.h"
#include "ui/viewport/QvViewPortManager.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSearchController, "controller.SearchController")

namespace ui {

using data::ui::search::SearchResult;
using data::ui::search::SearchResultPtr;

namespace {

// The key of the filter model's row of each source.
constexpr int ContactsKey = 1;
constexpr int PhonebookKey = 2;
constexpr int JournalKey = 3;
constexpr int ChatKey = 4;

// The JSON object of the opened results, an empty one when nothing (readable) is stored.
QJsonObject storedResults(service::SettingsStore* settings)
{
    return settings->getValueAsJson(service::keys::searchLastResults);
}

} // namespace

SearchController::SearchController()
{
    setObjectName(QStringLiteral("SearchController"));
}

SearchController::~SearchController()
{
    delete m_viewPortManager;
}

void SearchController::initController()
{
    service::Registry* registry = getRegistry();
    m_settings = registry->get<service::SettingsStore>();
    m_chatStore = registry->get<service::store::ChatMessageStore>();
    m_journalStore = registry->get<service::store::JournalStore>();
    m_phonebookSearch = registry->get<service::PhonebookSearchService>();
    m_contactService = registry->get<service::ContactService>();
    m_viewPortManager = new QvViewPortManager(m_contactService, service::ContactService::SearchViewPort);
    m_chatProvider = registry->get<service::provider::ChatSearchProvider>();
    m_journalProvider = registry->get<service::provider::JournalSearchProvider>();
    m_phonebookProvider = registry->get<service::provider::PhonebookSearchProvider>();
    m_contactsProvider = registry->get<service::provider::ContactsSearchProvider>();
    m_privatePhonebook = registry->get<service::PrivatePhonebookService>();
    m_globalPhonebook = registry->get<service::GlobalPhonebookService>();

    connect(
        m_contactsProvider.data(), &service::provider::ContactsSearchProvider::countChanged, this, [this] {
            updateCount(ContactsKey, m_contactsProvider->allCount(), &m_contactResultsCnt,
                &SearchController::contactResultsCntChanged);
        });
    connect(
        m_phonebookProvider.data(), &service::provider::PhonebookSearchProvider::countChanged, this, [this] {
            updateCount(PhonebookKey, m_phonebookProvider->allCount(), &m_phonebookResultsCnt,
                &SearchController::phonebookResultsCntChanged);
        });
    connect(m_phonebookProvider.data(), &service::provider::PhonebookSearchProvider::rosterUserReceived, this,
        &SearchController::onRosterUsersReceived);
    connect(m_journalProvider.data(), &service::provider::JournalSearchProvider::countChanged, this, [this] {
        updateCount(JournalKey, m_journalProvider->allCount(), &m_journalResultsCnt,
            &SearchController::journalResultsCntChanged);
    });
    connect(m_chatProvider.data(), &service::provider::ChatSearchProvider::countChanged, this, [this] {
        updateCount(
            ChatKey, m_chatProvider->allCount(), &m_chatResultsCnt, &SearchController::chatResultsCntChanged);
    });

    m_recentResults = new data::ui::search::SearchResultList(this);
    m_recentProxy = new data::ui::search::SearchResultProxyModel(this);
    m_recentProxy->setSourceModel(m_recentResults);
    connect(m_contactService.data(), &service::ContactService::contactsUpdated, m_recentProxy,
        &data::ui::search::SearchResultProxyModel::update);

    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(SearchDelayMs);
    connect(&m_searchTimer, &QTimer::timeout, this, &SearchController::onSearchTimer);

    m_filterModel = new FilterComboModel(this);
    for (int key = AllResults; key <= ChatResults; ++key)
        m_filterModel->add(key, label(key));
}

QString SearchController::label(int key) const
{
    switch (key) {
    case AllResults:
        return tr("Top hit");
    case ContactsKey:
        return tr("Contacts (%1)").arg(m_contactResultsCnt);
    case PhonebookKey:
        return tr("Phonebook (%1)").arg(m_phonebookResultsCnt);
    case JournalKey:
        return tr("Journal (%1)").arg(m_journalResultsCnt);
    case ChatKey:
        return tr("Chat archive (%1)").arg(m_chatResultsCnt);
    default:
        return {};
    }
}

service::provider::ChatSqlQueryModel* SearchController::chatSearchResultList() const
{
    return m_chatProvider
        ? static_cast<service::provider::ChatSqlQueryModel*>(m_chatProvider->searchResults())
        : nullptr;
}

service::provider::JournalSqlQueryModel* SearchController::journalSearchResultList() const
{
    return m_journalProvider
        ? static_cast<service::provider::JournalSqlQueryModel*>(m_journalProvider->searchResults())
        : nullptr;
}

service::provider::ContactsSearchResultListProxyModel* SearchController::contactsSearchResultList() const
{
    return m_contactsProvider ? m_contactsProvider->searchResults() : nullptr;
}

service::provider::PhonebookSearchResultListProxyModel* SearchController::phonebookSearchResultList() const
{
    return m_phonebookProvider ? m_phonebookProvider->searchResults() : nullptr;
}

service::provider::PhonebookSearchResultList* SearchController::limitedPhonebookSearchResultList() const
{
    return m_phonebookProvider ? m_phonebookProvider->limitedSearchResults() : nullptr;
}

void SearchController::setDelays(int searchMs, int reloadMs)
{
    m_searchTimer.setInterval(searchMs);
    m_reloadDelayMs = reloadMs;
}

void SearchController::search(const QString& query)
{
    setQuery(query);
}

void SearchController::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    m_searchTimer.start();
    emit queryChanged();
}

void SearchController::restartSearchTimer(const QString& query)
{
    if (query.size() <= 2)
        return;
    if (query == m_query) {
        m_searchTimer.start();
        return;
    }
    setQuery(query);
}

void SearchController::onSearchTimer()
{
    find(m_query, m_filterType == AllResults ? 1 : -1);
}

void SearchController::find(const QString& text, int limit)
{
    m_chatProvider->find(text, limit);
    m_journalProvider->find(text, limit);
    m_contactsProvider->find(text, limit);
    m_phonebookProvider->find(text, limit);
}

void SearchController::setFilterType(FilterType filterType)
{
    if (filterType == m_filterType)
        return;
    m_filterType = filterType;
    switch (filterType) {
    case AllResults:
        find(m_query, 1);
        break;
    case ContactsResults:
        m_contactsProvider->find(m_query, -1);
        m_phonebookProvider->find(m_query, -1);
        break;
    case PhonebookResults:
        m_phonebookProvider->find(m_query, -1);
        break;
    case JournalResults:
        m_journalProvider->find(m_query, -1);
        break;
    case ChatResults:
        m_chatProvider->find(m_query, -1);
        break;
    }
    emit filterTypeChanged();
}

void SearchController::updateCount(int key, int count, int* counter, void (SearchController::*changed)())
{
    if (*counter != count) {
        *counter = count;
        emit(this->*changed)();
    }
    m_filterModel->updateValue(key, label(key));
}

void SearchController::onRosterUsersReceived()
{
    data::roster::RosterList* roster = account()->roster();
    service::provider::ContactsSearchResultList* results = m_contactsProvider->results();
    const QMap<QString, QString> users = m_phonebookProvider->rosterUsers();
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        const QSharedPointer<data::RosterItem> item = roster->findItemByExtension(it.value());
        if (!item)
            continue;
        results->addSearchResult(item);
        m_contactsProvider->addToAllUniqueResults(item->name());
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_contactsProvider->setAllCount(int(m_contactsProvider->allUniqueResults().size()));
            service::provider::ContactsSearchResultListProxyModel* sorted
                = m_contactsProvider->searchResults();
            sorted->invalidate();
            sorted->sort(0, Qt::AscendingOrder);
        },
        Qt::QueuedConnection);
}

void SearchController::appendSearchResult(int type, const QString& name)
{
    qCDebug(lcSearchController) << "Appending result: " << name << "type:" << type;
    QJsonObject stored = storedResults(m_settings.data());
    QString oldest;
    for (auto it = stored.begin(); it != stored.end();) {
        if (oldest.isEmpty() || it.key() < oldest)
            oldest = it.key();
        if (it.value().toObject().value(QStringLiteral("name")).toString() == name)
            it = stored.erase(it);
        else
            ++it;
    }
    const QString now = QString::number(QDateTime::currentMSecsSinceEpoch());
    stored.insert(now, QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("name"), name } });
    if (stored.size() > MaxRecentResults)
        stored.remove(oldest);
    m_settings->setJsonObject(service::keys::searchLastResults, stored);
    QTimer::singleShot(m_reloadDelayMs, this, [this] {
        clearRecentResultList();
        loadRecentResultList();
    });
}

void SearchController::loadRecentResultList()
{
    if (m_recentResults->rowCount() > 0) {
        qCDebug(lcSearchController) << "recent result list is already loaded, skipping";
        return;
    }
    const QJsonObject stored = storedResults(m_settings.data());
    qCDebug(lcSearchController) << "Loading recent search results:" << stored.size() << "entries";
    QList<SearchResultPtr> results;
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        const QDateTime searched = QDateTime::fromMSecsSinceEpoch(it.key().toLongLong());
        const QJsonObject member = it.value().toObject();
        const int type = member.value(QStringLiteral("type")).toInt(0);
        const QString name = member.value(QStringLiteral("name")).toString();
        switch (type) {
        case SearchResult::ContactsResult:
            if (const QSharedPointer<data::RosterItem> item = account()->roster()->findItem(name)) {
                results.append(SearchResult::newShared(QVariant::fromValue(data::RosterItemQmlProxy(item)),
                    SearchResult::ContactsResult, searched));
            }
            break;
        case SearchResult::ChatResult:
            if (const data::ChatMessagePtr message = m_chatStore->findMessageByName(name)) {
                results.append(
                    SearchResult::newShared(QVariant::fromValue(data::ChatMessageQmlProxy(message)),
                        SearchResult::ChatResult, searched));
            }
            break;
        case SearchResult::JournalResult:
            // A hit of the history is a call or a WhatsApp conversation.
            if (data::JournalEntryPtr entry = m_journalStore->findJournalEntryByName(name);
                entry || (entry = m_journalStore->findWhatsappJournalEntryByName(name))) {
                results.append(SearchResult::newShared(QVariant::fromValue(data::JournalEntryQmlProxy(entry)),
                    SearchResult::JournalResult, searched));
            }
            break;
        case SearchResult::PhonebookResult:
            fetchPhonebookEntry(name, searched);
            break;
        default:
            break;
        }
    }
    m_recentResults->addSearchResults(results);
    m_recentProxy->update();
}

void SearchController::fetchPhonebookEntry(const QString& name, const QDateTime& searched)
{
    bool ok = false;
    const int id = name.toInt(&ok);
    if (!ok || id <= 0)
        return;
    const int generation = m_recentGeneration;
    m_phonebookSearch->findEntry(
        id, this, nullptr,
        [this, searched, generation](const qv::cmd::phonebook::PhonebookEntry& answer) {
            // The list was cleared (and maybe loaded again) since: this row would be a second one.
            if (generation == m_recentGeneration)
                onPhonebookEntry(answer, searched);
        },
        [this, name](const QString& reason, int code) {
            qCWarning(lcSearchController).noquote()
                << "Request failed. Code: " << code << " Reason: " << reason;
            if (code == 0)
                removeFromRecentListByName(name);
            else if (code == service::PhonebookSearchService::OfflineCode)
                setLoadRecentResultsFailed(true);
        });
}

void SearchController::onPhonebookEntry(
    const qv::cmd::phonebook::PhonebookEntry& answer, const QDateTime& searched)
{
    const bool isPrivate = data::QuveraPhonebookEntry::isPrivate(answer);
    data::AbstractPhonebook* book = account()->phonebooks()->byName(
        isPrivate ? QStringLiteral("QuveraPrivatePhonebook") : QStringLiteral("QuveraGlobalPhonebook"));
    if (!book)
        return;
    const data::PhonebookEntryPtr entry
        = data::QuveraPhonebookEntry::newShared(answer, !book->editable(), book->name());
    if (isPrivate)
        m_privatePhonebook->onPhonebookEntryCreated(entry);
    else
        m_globalPhonebook->onPhonebookEntryCreated(entry);
    m_recentResults->addSearchResults({ SearchResult::newShared(
        QVariant::fromValue(data::PhonebookEntryQmlProxy(entry)), SearchResult::PhonebookResult, searched) });
    m_recentProxy->update();
}

void SearchController::removeFromRecentListByName(const QString& name)
{
    QJsonObject stored = storedResults(m_settings.data());
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (it.value().toObject().value(QStringLiteral("name")).toString() == name) {
            qCDebug(lcSearchController) << "Remove object from recent result list, name:" << name;
            stored.erase(it);
            break;
        }
    }
    m_settings->setJsonObject(service::keys::searchLastResults, stored);
}

void SearchController::clearRecentResultList()
{
    qCDebug(lcSearchController) << "clear recent search results";
    setLoadRecentResultsFailed(false);
    ++m_recentGeneration;
    m_recentResults->clear();
}

void SearchController::resetRecentResultList()
{
    m_settings->deleteAny(service::keys::searchLastResults);
    clearRecentResultList();
}

void SearchController::setLoadRecentResultsFailed(bool failed)
{
    if (failed == m_loadRecentResultsFailed)
        return;
    m_loadRecentResultsFailed = failed;
    emit loadRecentResultsFailedChanged();
}

} // namespace ui
