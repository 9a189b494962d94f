#pragma once

#include "data/device/DynamicLocationQmlProxy.h"

#include <QSortFilterProxyModel>

namespace data {

// The location picker's rows: sorted by display name and filtered by a text that the display name
// contains, both ignoring letter case.
class LocationListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged FINAL)

public:
    explicit LocationListProxyModel(QObject* parent = nullptr);
    ~LocationListProxyModel() override;

    QString filter() const { return m_filter; }
    void setFilter(const QString& filter);
    // The location of a model value; an empty proxy when the value holds none.
    static DynamicLocationQmlProxy toProxy(const QVariant& value);

public Q_SLOTS:
    // Filters and sorts the rows again.
    void invalidateList();

Q_SIGNALS:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString m_filter;
};

} // namespace data
