#pragma once

#include <QSortFilterProxyModel>

namespace service::provider {

// The phonebook search results by display name, compared case-sensitively; equal names keep their
// order of arrival.
class PhonebookSearchResultListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    ~PhonebookSearchResultListProxyModel() override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace service::provider
