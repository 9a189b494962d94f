/*
 * Adds one role to the SQL query model, which turns the record of a row into a journal entry built
 * with the account; the other roles go to the base class.
 */
#include "service/provider/JournalSqlQueryModel.h"

#include "data/account/Account.h"
#include "data/journal/JournalEntry.h"

#include <QSqlRecord>

namespace service::provider {

JournalSqlQueryModel::JournalSqlQueryModel(data::Account* account, QObject* parent)
    : QSqlQueryModel(parent)
    , m_account(account)
{ }

JournalSqlQueryModel::~JournalSqlQueryModel() = default;

QVariant JournalSqlQueryModel::data(const QModelIndex& index, int role) const
{
    if (role != JournalEntryRole)
        return QSqlQueryModel::data(index, role);
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    // The entry is requested from the record on each call; the model itself keeps none, so there
    // is nothing to reset when the query changes.
    const data::JournalEntryPtr entry = data::JournalEntry::fromRecord(record(index.row()), m_account);
    if (!entry)
        return {};
    return QVariant::fromValue(data::JournalEntryQmlProxy(entry));
}

QHash<int, QByteArray> JournalSqlQueryModel::roleNames() const
{
    return { { JournalEntryRole, "journalEntry" } };
}

} // namespace service::provider
