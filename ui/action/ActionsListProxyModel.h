#pragma once

#include "data/action/Action.h"

#include <QSortFilterProxyModel>

namespace ui {

// The actions oldest first: all of them (the settings page) or those of the "More actions" menus,
// the enabled ones that are not the favourite. A change of an action's marks does not re-filter
// by itself: its owner calls setFilterType or invalidate.
class ActionsListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(FilterType filterType READ filterType WRITE setFilterType NOTIFY filterTypeChanged)

public:
    enum FilterType { AllActions = 0, MenuActions = 1 };
    Q_ENUM(FilterType)

    explicit ActionsListProxyModel(QObject* parent = nullptr);

    FilterType filterType() const { return m_filterType; }
    // Stores the type, re-filters and sorts oldest first, also when the type stays the same.
    void setFilterType(FilterType type);
    // Re-filters and sorts oldest first.
    void refresh();

    static data::Action* indexToEntry(const QModelIndex& sourceIndex);

Q_SIGNALS:
    void filterTypeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    FilterType m_filterType = AllActions;
};

} // namespace ui
