#include "data/profile/ProfilesList.h"

namespace data::profile {

ProfilesList::ProfilesList(QObject* parent)
    : QAbstractListModel(parent)
{ }

ProfilesList::~ProfilesList() = default;

int ProfilesList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_profiles.size());
}

QVariant ProfilesList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_profiles.size())
        return {};
    Profile* profile = m_profiles.at(index.row()).data();
    switch (role) {
    case ProfileRole:
        return QVariant::fromValue(profile);
    case DisplayNameRole:
        return profile->isSystemProfile() ? profile->translatedDisplayName() : profile->displayName();
    case ColorRole:
        return int(profile->color());
    case IconRole:
        return int(profile->icon());
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfilesList::roleNames() const
{
    return { { ProfileRole, "profile" }, { DisplayNameRole, "displayName" }, { ColorRole, "color" },
        { IconRole, "icon" } };
}

void ProfilesList::follow(const ProfilePtr& profile)
{
    // The row is found again by the name the profile had when it came in.
    const QString name = profile->name();
    const auto changed = [this, name] {
        for (qsizetype row = 0; row < m_profiles.size(); ++row) {
            if (m_profiles.at(row)->name() == name) {
                const QModelIndex at = index(int(row));
                Q_EMIT dataChanged(at, at, {});
                return;
            }
        }
    };
    connect(profile.data(), &Profile::displayNameChanged, this, changed);
    connect(profile.data(), &Profile::colorChanged, this, changed);
    connect(profile.data(), &Profile::iconChanged, this, changed);
}

void ProfilesList::setProfiles(const QList<ProfilePtr>& profiles)
{
    beginResetModel();
    m_profiles.clear();
    m_profiles.reserve(profiles.size());
    for (const ProfilePtr& profile : profiles) {
        if (!profile)
            continue;
        follow(profile);
        m_profiles.append(profile);
    }
    endResetModel();
    Q_EMIT listChanged();
}

void ProfilesList::removeProfile(const QString& name)
{
    for (qsizetype row = 0; row < m_profiles.size(); ++row) {
        if (m_profiles.at(row)->name() == name) {
            beginRemoveRows(QModelIndex(), int(row), int(row));
            m_profiles.removeAt(row);
            endRemoveRows();
            Q_EMIT listChanged();
            return;
        }
    }
}

ProfilePtr ProfilesList::findProfileByName(const QString& name) const
{
    for (const ProfilePtr& profile : m_profiles) {
        if (profile->name() == name)
            return profile;
    }
    return {};
}

void ProfilesList::clear()
{
    if (m_profiles.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_profiles.size()) - 1);
    m_profiles.clear();
    endRemoveRows();
    Q_EMIT listChanged();
}

} // namespace data::profile
