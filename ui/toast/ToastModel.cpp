#include "ui/toast/ToastModel.h"

#include "data/toast/ToastQmlProxy.h"

namespace ui {

ToastModel::ToastModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

ToastModel::~ToastModel() = default;

int ToastModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_toasts.size());
}

QVariant ToastModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (role != ToastRole || row < 0 || row >= m_toasts.size())
        return QVariant::fromValue(data::ui::ToastQmlProxy());
    return QVariant::fromValue(data::ui::ToastQmlProxy(m_toasts.at(row)));
}

QHash<int, QByteArray> ToastModel::roleNames() const
{
    return { { ToastRole, QByteArrayLiteral("toast") } };
}

void ToastModel::addToast(const QSharedPointer<data::ui::Toast>& toast, int index)
{
    const int row = (index < 0 || index > m_toasts.size()) ? int(m_toasts.size()) : index;
    beginInsertRows(QModelIndex(), row, row);
    m_toasts.insert(row, toast);
    endInsertRows();
}

void ToastModel::removeToast(int row)
{
    if (row < 0 || row >= m_toasts.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // The toast may be deleted with its last pointer; the row goes first.
    const QSharedPointer<data::ui::Toast> removed = m_toasts.takeAt(row);
    endRemoveRows();
}

void ToastModel::clear()
{
    if (m_toasts.isEmpty())
        return;
    beginResetModel();
    const QList<QSharedPointer<data::ui::Toast>> removed = std::exchange(m_toasts, {});
    endResetModel();
}

} // namespace ui
