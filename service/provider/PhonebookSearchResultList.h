/*
 * Declares a list model that stores phonebook entries and exposes them under two roles of its own.
 */
#pragma once

#include "data/phonebook/PhonebookEntry.h"

#include <QAbstractListModel>
#include <QList>

namespace service::provider {

// Phonebook entries found by the global search, in the order they arrived.
class PhonebookSearchResultList : public QAbstractListModel
{
    Q_OBJECT

public:
    // Counted up from Qt::UserRole (256), so DisplayNameRole is 257.
    enum Roles { PhonebookEntryRole = Qt::UserRole, DisplayNameRole };

    explicit PhonebookSearchResultList(QObject* parent = nullptr);
    ~PhonebookSearchResultList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addSearchResults(const QList<data::PhonebookEntryPtr>& results);
    void clear();

    // Only stored here: addSearchResults() appends every entry it gets, so a caller that wants a
    // short list cuts the results first.
    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }

private:
    QList<data::PhonebookEntryPtr> m_entries;
    int m_limit = 0;
};

} // namespace service::provider
