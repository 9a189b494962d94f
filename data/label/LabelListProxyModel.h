#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

namespace data {

// The labels a picker offers: visible ones whose display name contains the typed text, without
// those already assigned (by resource name). Keeps the order of its list.
class LabelListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QStringList assigned READ assigned WRITE setAssigned NOTIFY filterChanged)

public:
    explicit LabelListProxyModel(QObject* parent = nullptr);
    ~LabelListProxyModel() override;

    QString filter() const { return m_filter; }
    void setFilter(const QString& filter);
    QStringList assigned() const { return m_assigned; }
    void setAssigned(const QStringList& assigned);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_filter;
    QStringList m_assigned;
};

} // namespace data
