#pragma once

#include <QAbstractListModel>

namespace data {

// The user's outbound rules.
// Minimal until its subsystem lands: it holds no rows yet.
class OutboundRuleList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit OutboundRuleList(QObject* parent);
    ~OutboundRuleList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace data
