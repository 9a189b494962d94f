#pragma once

#include "data/account/Account.h"
#include "data/phonebook/AbstractPhonebook.h"
#include "data/phonebook/AbstractPhonebookListModel.h"
#include "data/phonebook/PhonebookList.h"
#include "service/provider/AbstractPhonebookSearchProvider.h"
#include "service/provider/PhonebookTokenSearch.h"

#include <QSet>

namespace service::provider {

// Searches a phonebook held on this computer, whose entries are of class T, with the token search.
template<typename T>
class AbstractExternalPhonebookSearchProvider : public AbstractPhonebookSearchProvider
{
public:
    using AbstractPhonebookSearchProvider::AbstractPhonebookSearchProvider;

    // Answers before it returns.
    void find(const QString& query) override { Q_EMIT searchCompleted(query, searchEntries(query)); }

    virtual bool isEnabled() const = 0;
    virtual QString phonebookName() const = 0;

    // The entries that match every token of the query, in the phonebook's order; choosing one in
    // the results (doSelect) makes it the phonebook's selected entry. Empty when the provider is
    // disabled or its phonebook is not listed.
    QList<data::PhonebookEntryPtr> searchEntries(const QString& query)
    {
        QList<data::PhonebookEntryPtr> results;
        const QStringList tokens = PhonebookTokenSearch::tokenize(query);
        if (!isEnabled())
            return results;
        data::AbstractPhonebook* book = account()->phonebooks()->byName(phonebookName());
        if (!book)
            return results;
        const QList<data::PhonebookEntryPtr> entries = book->entries()->phonebookEntries();
        for (const data::PhonebookEntryPtr& entry : entries) {
            if (!entry || !PhonebookTokenSearch::matches(*entry, tokens))
                continue;
            wire(book, entry);
            results.append(entry);
        }
        return results;
    }

private:
    // One connection per entry however often it is found.
    void wire(data::AbstractPhonebook* book, const data::PhonebookEntryPtr& entry)
    {
        data::PhonebookEntry* raw = entry.data();
        if (m_wired.contains(raw))
            return;
        m_wired.insert(raw);
        QObject::connect(raw, &QObject::destroyed, this, [this, raw] { m_wired.remove(raw); });
        const QWeakPointer<data::PhonebookEntry> weak = entry;
        QObject::connect(raw, &data::PhonebookEntry::doSelect, this, [book, weak] {
            if (data::PhonebookEntryPtr selected = weak.toStrongRef())
                book->setSelectedEntry(selected);
        });
    }

    QSet<const data::PhonebookEntry*> m_wired;
};

} // namespace service::provider
