#pragma once

#include "ui/controller/AbstractController.h"

#include <QJsonObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

namespace data::ui::search {
class SearchResultList;
class SearchResultProxyModel;
} // namespace data::ui::search

namespace qv::cmd::phonebook {
class PhonebookEntry;
}

namespace service {
class ContactService;
class GlobalPhonebookService;
class PhonebookSearchService;
class PrivatePhonebookService;
class SettingsStore;
namespace store {
class ChatMessageStore;
class JournalStore;
} // namespace store
namespace provider {
class ChatSearchProvider;
class ChatSqlQueryModel;
class ContactsSearchProvider;
class ContactsSearchResultListProxyModel;
class JournalSearchProvider;
class JournalSqlQueryModel;
class PhonebookSearchProvider;
class PhonebookSearchResultList;
class PhonebookSearchResultListProxyModel;
} // namespace provider
} // namespace service

namespace ui {

class FilterComboModel;
class QvViewPortManager;

// The global search: one text searched in the roster, the phonebooks, the call history and the
// chat archive after a pause in typing, the number of hits of each source, a filter by source, and
// the results the user opened last, kept in the settings.
class SearchController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/search/SearchResultProxyModel.h")
    Q_MOC_INCLUDE("service/provider/ChatSqlQueryModel.h")
    Q_MOC_INCLUDE("service/provider/ContactsSearchResultListProxyModel.h")
    Q_MOC_INCLUDE("service/provider/JournalSqlQueryModel.h")
    Q_MOC_INCLUDE("service/provider/PhonebookSearchResultList.h")
    Q_MOC_INCLUDE("service/provider/PhonebookSearchResultListProxyModel.h")
    Q_MOC_INCLUDE("ui/search/FilterComboModel.h")
    Q_MOC_INCLUDE("ui/viewport/QvViewPortManager.h")
    Q_PROPERTY(FilterType filterType READ filterType WRITE setFilterType NOTIFY filterTypeChanged)
    Q_PROPERTY(int contactResultsCnt READ contactResultsCnt NOTIFY contactResultsCntChanged)
    Q_PROPERTY(int phonebookResultsCnt READ phonebookResultsCnt NOTIFY phonebookResultsCntChanged)
    Q_PROPERTY(int journalResultsCnt READ journalResultsCnt NOTIFY journalResultsCntChanged)
    Q_PROPERTY(int chatResultsCnt READ chatResultsCnt NOTIFY chatResultsCntChanged)
    Q_PROPERTY(service::provider::ChatSqlQueryModel* chatSearchResultList READ chatSearchResultList CONSTANT)
    Q_PROPERTY(service::provider::JournalSqlQueryModel* journalSearchResultList READ journalSearchResultList
            CONSTANT)
    Q_PROPERTY(service::provider::ContactsSearchResultListProxyModel* contactsSearchResultList READ
            contactsSearchResultList CONSTANT)
    Q_PROPERTY(service::provider::PhonebookSearchResultListProxyModel* phonebookSearchResultList READ
            phonebookSearchResultList CONSTANT)
    Q_PROPERTY(service::provider::PhonebookSearchResultList* limitedPhonebookSearchResultList READ
            limitedPhonebookSearchResultList CONSTANT)
    Q_PROPERTY(data::ui::search::SearchResultProxyModel* recentResultList READ recentResultList CONSTANT)
    Q_PROPERTY(ui::FilterComboModel* filterComboModel READ filterComboModel CONSTANT)
    Q_PROPERTY(bool loadRecentResultsFailed READ loadRecentResultsFailed WRITE setLoadRecentResultsFailed
            NOTIFY loadRecentResultsFailedChanged)
    Q_PROPERTY(ui::QvViewPortManager* viewPortManager READ viewPortManager CONSTANT)
    // The text last taken, for a view that comes back to the search.
    Q_PROPERTY(QString lastSearchedText READ query NOTIFY queryChanged)

public:
    enum FilterType { AllResults = 0, ContactsResults, PhonebookResults, JournalResults, ChatResults };
    Q_ENUM(FilterType)

    static constexpr int MaxRecentResults = 10;
    static constexpr int SearchDelayMs = 500;
    static constexpr int ReloadDelayMs = 1000;

    SearchController();
    ~SearchController() override;

    void initController() override;

    FilterType filterType() const { return m_filterType; }
    void setFilterType(FilterType filterType);
    int contactResultsCnt() const { return m_contactResultsCnt; }
    int phonebookResultsCnt() const { return m_phonebookResultsCnt; }
    int journalResultsCnt() const { return m_journalResultsCnt; }
    int chatResultsCnt() const { return m_chatResultsCnt; }
    service::provider::ChatSqlQueryModel* chatSearchResultList() const;
    service::provider::JournalSqlQueryModel* journalSearchResultList() const;
    service::provider::ContactsSearchResultListProxyModel* contactsSearchResultList() const;
    service::provider::PhonebookSearchResultListProxyModel* phonebookSearchResultList() const;
    service::provider::PhonebookSearchResultList* limitedPhonebookSearchResultList() const;
    data::ui::search::SearchResultProxyModel* recentResultList() const { return m_recentProxy; }
    ui::FilterComboModel* filterComboModel() const { return m_filterModel; }
    bool loadRecentResultsFailed() const { return m_loadRecentResultsFailed; }
    void setLoadRecentResultsFailed(bool failed);
    ui::QvViewPortManager* viewPortManager() const { return m_viewPortManager; }
    data::ui::search::SearchResultList* recentResults() const { return m_recentResults; }

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    // Texts of 2 characters or fewer are ignored; the same text only restarts the wait.
    void restartSearchTimer(const QString& query);
    // Asks the chat, journal, contact and phonebook providers, in this order.
    void find(const QString& text, int limit);
    void removeFromRecentListByName(const QString& name);

    Q_INVOKABLE void loadRecentResultList();
    Q_INVOKABLE void clearRecentResultList();
    Q_INVOKABLE void appendSearchResult(int type, const QString& name);

    // For tests: the pause in typing that starts a search, and the wait before the recent list
    // reloads after a result was opened.
    void setDelays(int searchMs, int reloadMs);

public Q_SLOTS:
    void search(const QString& query);
    void resetRecentResultList();

Q_SIGNALS:
    void contactResultsCntChanged();
    void chatResultsCntChanged();
    void journalResultsCntChanged();
    void phonebookResultsCntChanged();
    void queryChanged();
    void filterTypeChanged();
    void loadRecentResultsFailedChanged();

private:
    void onSearchTimer();
    void updateCount(int key, int count, int* counter, void (SearchController::*changed)());
    void onRosterUsersReceived();
    void fetchPhonebookEntry(const QString& name, const QDateTime& searched);
    void onPhonebookEntry(const qv::cmd::phonebook::PhonebookEntry& answer, const QDateTime& searched);
    QString label(int key) const;

    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::store::ChatMessageStore> m_chatStore;
    QSharedPointer<service::store::JournalStore> m_journalStore;
    QSharedPointer<service::PhonebookSearchService> m_phonebookSearch;
    QSharedPointer<service::ContactService> m_contactService;
    QSharedPointer<service::provider::ChatSearchProvider> m_chatProvider;
    QSharedPointer<service::provider::JournalSearchProvider> m_journalProvider;
    QSharedPointer<service::provider::ContactsSearchProvider> m_contactsProvider;
    QSharedPointer<service::provider::PhonebookSearchProvider> m_phonebookProvider;
    QSharedPointer<service::PrivatePhonebookService> m_privatePhonebook;
    QSharedPointer<service::GlobalPhonebookService> m_globalPhonebook;

    QString m_query;
    FilterType m_filterType = AllResults;
    int m_contactResultsCnt = 0;
    int m_phonebookResultsCnt = 0;
    int m_journalResultsCnt = 0;
    int m_chatResultsCnt = 0;
    bool m_loadRecentResultsFailed = false;
    int m_reloadDelayMs = ReloadDelayMs;
    // Counts the clears of the recent list: a phonebook answer for a list cleared since is dropped.
    int m_recentGeneration = 0;
    QTimer m_searchTimer;
    data::ui::search::SearchResultList* m_recentResults = nullptr;
    data::ui::search::SearchResultProxyModel* m_recentProxy = nullptr;
    FilterComboModel* m_filterModel = nullptr;
    QvViewPortManager* m_viewPortManager = nullptr;
};

} // namespace ui
