#pragma once

#include "data/profile/Profile.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>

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

    // The profile of a row, without the detour through a variant; null outside the list.
    Profile* profileAt(int row) const
    {
        return row >= 0 && row < m_profiles.size() ? m_profiles.at(row).data() : nullptr;
    }
    // Replaces every row; null entries are skipped. The same profiles in the same order change
    // nothing; when the profiles that stay keep their order, rows leave and come (the views keep
    // their other rows), otherwise the model is reset. listChanged follows any change.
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
    // The two ways setProfiles tells a change; `listed` and `kept` hold the profiles before and after.
    bool moveByRows(
        const QList<ProfilePtr>& next, const QSet<const Profile*>& listed, const QSet<const Profile*>& kept);
    void resetTo(const QList<ProfilePtr>& next, const QSet<const Profile*>& listed);

    QList<ProfilePtr> m_profiles;
};

} // namespace data::profile
