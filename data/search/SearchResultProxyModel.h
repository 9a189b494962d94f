#pragma once

#include <QSortFilterProxyModel>

namespace data::ui::search {

// Orders the recent search results, newest first by default or by kind, and leaves out contacts
// that the roster hides.
class SearchResultProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum SortType { SortByType = 0, SortByTime = 1 };
    Q_ENUM(SortType)

    explicit SearchResultProxyModel(QObject* parent = nullptr);
    ~SearchResultProxyModel() override;

    Q_INVOKABLE void setModel(QAbstractItemModel* model);
    // Filters and sorts again (column 0, ascending).
    void update();

    SortType sortType() const { return m_sortType; }
    // Does not sort again by itself.
    void setSortType(const SortType& sortType);

Q_SIGNALS:
    void sortTypeChanged();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    SortType m_sortType = SortByTime;
};

} // namespace data::ui::search
