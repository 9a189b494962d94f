#pragma once

#include <QSortFilterProxyModel>

namespace data {

// The instance chooser's view of the granted instances: filtered by a case-sensitive substring,
// ordered by name without regard to case.
class AccessTokenInstancesProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged FINAL)

public:
    explicit AccessTokenInstancesProxyModel(QObject* parent = nullptr);

    QString filter() const;
    void setFilter(const QString& filter);

public slots:
    void invalidateList();

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString m_filter;
};

} // namespace data
