#pragma once

#include <QSortFilterProxyModel>

namespace data {

// The outbound rules sorted by display name and filtered by a text that the rule's display text
// must contain (case-insensitive). Rows without a rule are never shown.
class OutboundRuleListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged FINAL)

public:
    explicit OutboundRuleListProxyModel(QObject* parent = nullptr);
    ~OutboundRuleListProxyModel() override;

    QString filter() const { return m_filter; }
    void setFilter(const QString& filter);
    // Filters and sorts again; called after every new rule list.
    void update();

public slots:
    // The source row of a proxy row, -1 when there is none.
    int getModelIndexFromProxy(int row);
    // The proxy row of a source row, -1 when it is filtered out or does not exist.
    int getModelIndexFromSource(int row);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    // Whether the source row holds a rule at all.
    bool hasRule(int sourceRow, const QModelIndex& sourceParent) const;

private:
    QString m_filter;
};

} // namespace data
