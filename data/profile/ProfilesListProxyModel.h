#pragma once

#include <QSortFilterProxyModel>

namespace data {
class SignedInUser;
}

namespace data::profile {

class ProfilesList;

// The presence profiles as the views list them: the system and admin profiles always, the user's
// own only with the right to edit profiles; sorted by the shown name, case-insensitively.
class ProfilesListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ProfilesListProxyModel(data::SignedInUser* account);
    ~ProfilesListProxyModel() override;

    void setSourceModel(QAbstractItemModel* sourceModel) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const override;

private:
    data::SignedInUser* m_account;
    // The source when it is the profiles list, whose rows are read without variants.
    const ProfilesList* m_list = nullptr;
};

} // namespace data::profile
