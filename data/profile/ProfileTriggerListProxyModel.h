#pragma once

#include <QSortFilterProxyModel>

namespace data::profile {

// The views' window on a profile's triggers: the source list as it stands, unfiltered and unsorted.
class ProfileTriggerListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ProfileTriggerListProxyModel(QObject* parent = nullptr);
    ~ProfileTriggerListProxyModel() override;
};

} // namespace data::profile
