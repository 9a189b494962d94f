#include "ui/followme/DelayModel.h"

namespace ui {

DelayModel::DelayModel(QObject* parent)
    : DelayModel({ 0, 1, 3, 5, 10, 15, 20 }, parent)
{ }

DelayModel::DelayModel(QList<int> values, QObject* parent)
    : QAbstractListModel(parent)
    , m_values(std::move(values))
{ }

DelayModel::~DelayModel() = default;

int DelayModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_values.size());
}

QVariant DelayModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_values.size())
        return {};
    const int value = m_values.at(index.row());
    switch (role) {
    case NameRole:
        return displayValue(value);
    case ValueRole:
        return value;
    default:
        return {};
    }
}

QHash<int, QByteArray> DelayModel::roleNames() const
{
    return { { NameRole, QByteArrayLiteral("name") }, { ValueRole, QByteArrayLiteral("val") } };
}

int DelayModel::indexOf(int value)
{
    const qsizetype row = m_values.indexOf(value);
    if (row >= 0)
        return int(row);
    const int last = int(m_values.size());
    beginInsertRows(QModelIndex(), last, last);
    m_values.append(value);
    endInsertRows();
    return last;
}

QVariant DelayModel::displayValue(int value) const
{
    return value;
}

} // namespace ui
