#pragma once

#include "data/phonebook/PhonebookEntry.h"
#include "ui/controller/AbstractController.h"
#include "ui/phonebook/PhonebookFilterResultList.h"

#include <QSharedPointer>
#include <QTimer>

namespace data {
class AbstractPhonebook;
class QuveraGlobalPhonebook;
class QuveraPrivatePhonebook;
} // namespace data

namespace qv::cmd::phonebook {
class PhonebookEntry;
class PhonebookList;
} // namespace qv::cmd::phonebook

namespace service {
class GlobalPhonebookService;
class PhonebookSearchService;
class PrivatePhonebookService;
class SettingsStore;
} // namespace service

namespace util::ui {
class Callback;
}

// What the phonebook views work through: the phonebook the user looks at (kept in the settings),
// a filter of it searched on the server, the entry shown in detail, and copies into the PBX books.
class PhonebookController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/phonebook/AbstractPhonebook.h")
    Q_PROPERTY(int currentPhonebookIdx READ currentPhonebookIdx WRITE setCurrentPhonebookIdx NOTIFY
            currentPhonebookIdxChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(data::PhonebookEntryQmlProxy selectedEntry READ selectedEntryProxy NOTIFY selectedEntryChanged)
    Q_PROPERTY(PhonebookFilterResultList* filteredResults READ filteredResults CONSTANT)
    // Number proposals: the company book and the user's private book searched together.
    Q_PROPERTY(
        QString combinedFilter READ combinedFilter WRITE setCombinedFilter NOTIFY combinedFilterChanged)
    Q_PROPERTY(PhonebookFilterResultList* combinedFilteredResults READ combinedFilteredResults CONSTANT)

public:
    // Rows a filter search asks for.
    static constexpr int filterLimit = 250;

    PhonebookController();
    ~PhonebookController() override;

    void initController() override;

    int currentPhonebookIdx() const { return m_currentIdx; }
    void setCurrentPhonebookIdx(int idx);
    QString filter() const { return m_filter; }
    void setFilter(const QString& filter);
    data::PhonebookEntryQmlProxy selectedEntryProxy() const
    {
        return data::PhonebookEntryQmlProxy(m_selectedEntry);
    }
    data::PhonebookEntryPtr selectedEntry() const { return m_selectedEntry; }
    PhonebookFilterResultList* filteredResults() const { return m_filtered; }
    QString combinedFilter() const { return m_combinedFilter; }
    void setCombinedFilter(const QString& filter);
    PhonebookFilterResultList* combinedFilteredResults() const { return m_combined; }
    // Delay between the last change of the filter and its search.
    void setFilterDelay(int ms)
    {
        m_filterTimer.setInterval(ms);
        m_combinedTimer.setInterval(ms);
    }

    Q_INVOKABLE void setSelectedEntry(data::PhonebookEntryQmlProxy entry);
    // The account's phonebook of that name, or the one at that row of its list; null without one.
    Q_INVOKABLE data::AbstractPhonebook* phonebookNamed(const QString& name) const;
    Q_INVOKABLE data::AbstractPhonebook* phonebookAt(int row) const;
    Q_INVOKABLE void fetchPhonebookEntryById(QString id, util::ui::Callback* callback);

public slots:
    void copyToQuveraPhonebook(bool global, data::PhonebookEntryQmlProxy phonebookEntry);

signals:
    void currentPhonebookIdxChanged();
    void filterChanged();
    void combinedFilterChanged();
    void selectedEntryChanged();

private slots:
    void onPhonebookAdded(data::AbstractPhonebook* book);
    void onEntriesReceived(QString query, quint64 generation, const qv::cmd::phonebook::PhonebookList& list);

private:
    void find(const QString& text);
    void findCombined(const QString& text);
    void select(const data::PhonebookEntryPtr& entry);
    data::PhonebookEntryPtr makeEntry(const qv::cmd::phonebook::PhonebookEntry& command);

    data::QuveraGlobalPhonebook* m_company = nullptr;
    data::QuveraPrivatePhonebook* m_private = nullptr;
    data::PhonebookEntryPtr m_selectedEntry;
    int m_currentIdx = 0;
    QSharedPointer<service::PhonebookSearchService> m_search;
    QSharedPointer<service::PrivatePhonebookService> m_privateService;
    QSharedPointer<service::GlobalPhonebookService> m_companyService;
    QSharedPointer<service::SettingsStore> m_settings;
    QString m_filter;
    QTimer m_filterTimer;
    PhonebookFilterResultList* m_filtered = nullptr;
    // The newest filter search; answers to older ones are dropped.
    quint64 m_generation = 0;
    QString m_combinedFilter;
    QTimer m_combinedTimer;
    PhonebookFilterResultList* m_combined = nullptr;
    quint64 m_combinedGeneration = 0;
};
