#pragma once

#include <QAbstractListModel>

namespace data {
class Account;
}

namespace data::ui {

// The call history.
// Minimal until its subsystem lands: it holds no rows yet.
class SqlJournal : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit SqlJournal(data::Account* parent);
    ~SqlJournal() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace data::ui
