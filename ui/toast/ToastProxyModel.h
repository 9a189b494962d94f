#pragma once

#include <QSortFilterProxyModel>

namespace data::ui {
class Toast;
}

namespace ui {

class ToastModel;

// One of the four toast areas of the main window over the toast model: critical toasts, error
// toasts, the other toasts that time out, and the other toasts that stay. Every toast of a known
// type shows in exactly one area. Rows sort by toast id, the greater id first: arbitrary but stable.
class ToastProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(FilterMode filterMode READ filterMode WRITE setFilterMode NOTIFY filterModeChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)

public:
    enum FilterMode { Critical = 0, Error = 1, Info = 2, Infinite = 3 };
    Q_ENUM(FilterMode)

    explicit ToastProxyModel(QObject* parent = nullptr);
    ~ToastProxyModel() override;

    FilterMode filterMode() const { return m_filterMode; }
    // Both setters filter and sort again and notify, also for an unchanged value.
    void setFilterMode(FilterMode mode);
    QString filter() const { return m_filter; }
    // A non-empty filter hides every row; no view sets one.
    void setFilter(const QString& filter);

    void setSourceModel(QAbstractItemModel* sourceModel) override;

Q_SIGNALS:
    void filterModeChanged();
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void refresh();
    data::ui::Toast* toastAt(const QModelIndex& sourceIndex) const;

    // The source when it is the toast model, read directly on the path of every added row.
    const ToastModel* m_toasts = nullptr;
    FilterMode m_filterMode = Info;
    QString m_filter;
};

} // namespace ui
