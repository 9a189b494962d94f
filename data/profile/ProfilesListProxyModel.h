#pragma once

#include <QSortFilterProxyModel>

namespace data {
class SignedInUser;
}

namespace data::profile {

// The presence profiles as the views list them: the system and admin profiles always, the user's
// own only with the right to edit profiles; sorted by the shown name, case-insensitively.
class ProfilesListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ProfilesListProxyModel(data::SignedInUser* account);
    ~ProfilesListProxyModel() override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    data::SignedInUser* m_account;
};

} // namespace data::profile
