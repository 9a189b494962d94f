#pragma once

#include "data/profile/Profile.h"

#include <QAbstractListModel>
#include <QList>

namespace data::profile {

// The user's presence profiles in the order the server listed them. The list shares the
// ownership of its profiles.
class ProfilesList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ProfileRole = Qt::UserRole + 1,
        DisplayNameRole,
        ColorRole,
        IconRole,
    };

    explicit ProfilesList(QObject* parent = nullptr);
    ~ProfilesList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row; null entries are skipped.
    void setProfiles(const QList<ProfilePtr>& profiles);
    void removeProfile(const QString& name);
    ProfilePtr findProfileByName(const QString& name) const;
    bool containsProfile(const QString& name) const { return !findProfileByName(name).isNull(); }
    QList<ProfilePtr> allProfiles() const { return m_profiles; }
    void clear();

Q_SIGNALS:
    void listChanged();

private:
    void follow(const ProfilePtr& profile);

    QList<ProfilePtr> m_profiles;
};

} // namespace data::profile
