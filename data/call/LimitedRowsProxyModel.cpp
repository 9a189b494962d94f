#include "data/call/LimitedRowsProxyModel.h"

namespace data {

LimitedRowsProxyModel::LimitedRowsProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

LimitedRowsProxyModel::~LimitedRowsProxyModel() = default;

bool LimitedRowsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return sourceRow < MaxRows;
}

} // namespace data
