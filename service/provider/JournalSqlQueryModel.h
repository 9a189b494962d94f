#pragma once

#include <QSqlQueryModel>

namespace data {
class Account;
}

namespace service::provider {

// The call-history hits of the global search as rows of the journal store's search statement; role
// "journalEntry" gives a row as a journal entry for the views.
class JournalSqlQueryModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    static constexpr int JournalEntryRole = 256;

    explicit JournalSqlQueryModel(data::Account* account, QObject* parent = nullptr);
    ~JournalSqlQueryModel() override;

    // A row that yields no entry, or lies outside the fetched rows, gives an invalid value.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    data::Account* m_account;
};

} // namespace service::provider
