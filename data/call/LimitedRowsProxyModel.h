#pragma once

#include "data/call/OutboundRuleListProxyModel.h"

#include <QList>
#include <QString>

namespace data {

// The outbound rules for the small drop-down: the names of the order list first, in its order,
// then the other rules in source order; at most three rows.
// (Base named in full: the views' type descriptions know a base only by its full name.)
class LimitedRowsProxyModel : public data::OutboundRuleListProxyModel
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 3;

    explicit LimitedRowsProxyModel(QObject* parent = nullptr);
    ~LimitedRowsProxyModel() override;

    void setOrderList(const QList<QString>& names);
    QList<QString> orderList() const { return m_orderList; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int position(const QModelIndex& index) const;

    QList<QString> m_orderList;
};

} // namespace data
