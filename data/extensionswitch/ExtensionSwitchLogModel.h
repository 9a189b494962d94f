#pragma once

#include "data/extensionswitch/ExtensionSwitchLogEntry.h"

#include <QHash>
#include <QSqlQueryModel>

namespace data {
class Account;
}

namespace data::ui {

// The log of one extension switch, newest first, over the store's selection of its rows. Each
// row hands the view one data::ExtensionSwitchLogEntry (role "extensionSwitchLog"): who switched,
// when, and to which state.
class ExtensionSwitchLogModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    static constexpr int ExtensionSwitchLogRole = Qt::UserRole + 1;

    explicit ExtensionSwitchLogModel(data::Account* account);
    ~ExtensionSwitchLogModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void dropEntries();

    data::Account* m_account;
    // The entries handed out, one per row, until the next reset (a new query or none): the view
    // holds plain pointers.
    mutable QHash<int, QSharedPointer<data::ExtensionSwitchLogEntry>> m_entries;
};

} // namespace data::ui
