#include "ui/profile/TwoDigitListModel.h"

namespace ui {

TwoDigitListModel::TwoDigitListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

TwoDigitListModel::~TwoDigitListModel() = default;

int TwoDigitListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_values.size());
}

QVariant TwoDigitListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() < 0 || index.row() >= m_values.size())
        return {};
    const int value = m_values.at(index.row());
    switch (role) {
    case NameRole:
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    case ValueRole:
        return value;
    default:
        return {};
    }
}

QHash<int, QByteArray> TwoDigitListModel::roleNames() const
{
    return { { NameRole, QByteArrayLiteral("name") }, { ValueRole, QByteArrayLiteral("val") } };
}

void TwoDigitListModel::setValues(const QList<int>& values)
{
    if (values == m_values)
        return;
    beginResetModel();
    m_values = values;
    endResetModel();
}

} // namespace ui
