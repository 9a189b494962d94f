#include "data/label/LabelListModel.h"

namespace data {

LabelListModel::LabelListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

LabelListModel::~LabelListModel() = default;

int LabelListModel::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant LabelListModel::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace data
