#include "ui/search/FilterComboModel.h"

namespace ui {

FilterComboModel::FilterComboModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

FilterComboModel::~FilterComboModel() = default;

int FilterComboModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_labels.size());
}

QVariant FilterComboModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    switch (role) {
    case NameRole:
        return m_labels.value(index.row());
    case FilterRole:
        return index.row();
    default:
        return {};
    }
}

QHash<int, QByteArray> FilterComboModel::roleNames() const
{
    return { { NameRole, "name" }, { FilterRole, "filter" } };
}

void FilterComboModel::add(int key, const QString& label)
{
    m_labels.insert(key, label);
}

void FilterComboModel::updateValue(int key, const QString& label)
{
    m_labels.insert(key, label);
    const QModelIndex changed = index(key);
    if (changed.isValid())
        emit dataChanged(changed, changed);
}

} // namespace ui
