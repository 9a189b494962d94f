#pragma once

#include <QAbstractListModel>

namespace data {
class Account;
}

namespace data::pickup {

// The calls that the user may pick up.
// Minimal until its subsystem lands: it holds no rows yet.
class PickupList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PickupList(data::Account* parent);
    ~PickupList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace data::pickup
