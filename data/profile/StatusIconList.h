#pragma once

#include "data/profile/StatusIcon.h"

#include <QAbstractListModel>
#include <QList>

namespace data::profile {

// The icons a presence profile can show, for the icon box of the profile page, grouped by their
// section (rows of one section are adjacent). Rows are only appended.
class StatusIconList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { IconRole = Qt::UserRole + 1, IconSectionRole, IconValRole, IconNameRole };

    // The account is the parent.
    explicit StatusIconList(QObject* account);
    ~StatusIconList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addItem(const StatusIcon& item);

private:
    QList<StatusIcon> m_items;
};

} // namespace data::profile
