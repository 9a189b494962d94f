#pragma once

#include "data/profile/StatusColor.h"

#include <QAbstractListModel>
#include <QList>

namespace data::profile {

// The colours a presence profile can show, for the colour box of the profile page. Rows are only
// appended.
class StatusColorList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { NameRole = Qt::UserRole + 1, ColorRole, ColorValRole };

    // The account is the parent.
    explicit StatusColorList(QObject* account);
    ~StatusColorList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addItem(const StatusColor& item);

private:
    QList<StatusColor> m_items;
};

} // namespace data::profile
