#pragma once

#include <QSortFilterProxyModel>

namespace data {

// At most the first three rows of its source model.
class LimitedRowsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 3;

    explicit LimitedRowsProxyModel(QObject* parent = nullptr);
    ~LimitedRowsProxyModel() override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace data
