#pragma once

#include <QSortFilterProxyModel>

namespace ui {

// The present devices of one preference list, sorted by caption without regard to case.
class AudioDeviceListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

public Q_SLOTS:
    // The source row of a row of this model; -1 when there is none.
    int getModelIndexFromProxy(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace ui
