#pragma once

#include "data/phonebook/PhonebookEntry.h"
#include "service/store/registry/AbstractService.h"

#include <QList>
#include <QString>

namespace service::provider {

// A source of phonebook entries for the global search. A provider joins the aggregating
// PhonebookSearchProvider when it is initialised and answers every find() with one
// searchCompleted() for that query (an empty list when nothing matched or the search failed).
class AbstractPhonebookSearchProvider : public AbstractService
{
    Q_OBJECT

public:
    using AbstractService::AbstractService;
    ~AbstractPhonebookSearchProvider() override;

    void init() override;

public Q_SLOTS:
    virtual void find(const QString& query) = 0;

Q_SIGNALS:
    void searchCompleted(const QString& query, QList<data::PhonebookEntryPtr> results);
};

} // namespace service::provider
