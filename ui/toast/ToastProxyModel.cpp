#include "ui/toast/ToastProxyModel.h"

#include "data/toast/Toast.h"
#include "data/toast/ToastQmlProxy.h"
#include "ui/toast/ToastModel.h"

namespace ui {

ToastProxyModel::ToastProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

ToastProxyModel::~ToastProxyModel() = default;

void ToastProxyModel::setFilterMode(FilterMode mode)
{
    m_filterMode = mode;
    refresh();
    Q_EMIT filterModeChanged();
}

void ToastProxyModel::setFilter(const QString& filter)
{
    m_filter = filter;
    refresh();
    Q_EMIT filterChanged();
}

void ToastProxyModel::setSourceModel(QAbstractItemModel* sourceModel)
{
    m_toasts = qobject_cast<const ToastModel*>(sourceModel);
    QSortFilterProxyModel::setSourceModel(sourceModel);
    refresh();
}

data::ui::Toast* ToastProxyModel::toastAt(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return nullptr;
    if (m_toasts && sourceIndex.model() == m_toasts)
        return m_toasts->toastAt(sourceIndex.row());
    return sourceIndex.data(ToastModel::ToastRole).value<data::ui::ToastQmlProxy>().item();
}

void ToastProxyModel::refresh()
{
    invalidate();
    sort(0, Qt::AscendingOrder);
}

bool ToastProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const data::ui::Toast* toast = toastAt(sourceModel()->index(sourceRow, 0, sourceParent));
    if (!toast || !m_filter.isEmpty())
        return false;
    const int type = toast->getType();
    const bool errorType = type == data::ui::Toast::Error || type == data::ui::Toast::Critical;
    const bool permanent = toast->getInterval() == data::ui::Toast::Permanent;
    switch (m_filterMode) {
    case Critical:
        return type == data::ui::Toast::Critical;
    case Error:
        return type == data::ui::Toast::Error;
    case Info:
        return !errorType && !permanent;
    case Infinite:
        return !errorType && permanent;
    }
    return false;
}

bool ToastProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!left.isValid())
        return right.isValid();
    if (!right.isValid())
        return false;
    const data::ui::Toast* leftToast = toastAt(left);
    const data::ui::Toast* rightToast = toastAt(right);
    if (!leftToast || !rightToast)
        return false;
    return rightToast->getId() < leftToast->getId();
}

} // namespace ui
