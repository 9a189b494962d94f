#pragma once

#include "data/action/ActionIcon.h"

#include <QAbstractListModel>
#include <QList>

namespace data {
class Account;
}

namespace data::action {

// The icons a user action can show, for the icon box of the action editor. Rows are only appended.
class ActionIconList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { IconRole = Qt::UserRole + 1, IconValRole, IconNameRole };

    explicit ActionIconList(data::Account* account);
    ~ActionIconList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addItem(const ActionIcon& item);

private:
    QList<ActionIcon> m_items;
};

} // namespace data::action
