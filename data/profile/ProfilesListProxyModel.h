#pragma once

#include <QSortFilterProxyModel>

namespace data::profile {

// The presence profiles as the views list them.
// Minimal until its subsystem lands: passes every profile through.
class ProfilesListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ProfilesListProxyModel(QObject* parent = nullptr);
    ~ProfilesListProxyModel() override;
};

} // namespace data::profile
