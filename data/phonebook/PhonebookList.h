#pragma once

#include <QAbstractListModel>

namespace data {

class Account;

// The phonebooks available to the user.
// Minimal until its subsystem lands: it holds no rows yet.
class PhonebookList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PhonebookList(data::Account* parent);
    ~PhonebookList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace data
