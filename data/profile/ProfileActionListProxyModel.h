#pragma once

#include <QSortFilterProxyModel>

namespace data::profile {

// The views' window on a profile's actions: the source list as it stands, unfiltered and unsorted.
class ProfileActionListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ProfileActionListProxyModel(QObject* parent = nullptr);
    ~ProfileActionListProxyModel() override;
};

} // namespace data::profile
