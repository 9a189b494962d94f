#include "data/profile/ProfilesList.h"

#include <utility>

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
    QList<ProfilePtr> next;
    next.reserve(profiles.size());
    for (const ProfilePtr& profile : profiles) {
        if (profile)
            next.append(profile);
    }
    // The same profiles in the same order: a listed profile's changes reach the views by itself.
    if (next == m_profiles)
        return;

    QSet<const Profile*> listed;
    listed.reserve(m_profiles.size());
    for (const ProfilePtr& profile : std::as_const(m_profiles))
        listed.insert(profile.data());
    QSet<const Profile*> kept;
    kept.reserve(next.size());
    for (const ProfilePtr& profile : std::as_const(next))
        kept.insert(profile.data());
    if (!moveByRows(next, listed, kept))
        resetTo(next, listed);
    Q_EMIT listChanged();
}

bool ProfilesList::moveByRows(
    const QList<ProfilePtr>& next, const QSet<const Profile*>& listed, const QSet<const Profile*>& kept)
{
    // Only when the profiles that stay keep their order (and none is listed twice) can the change
    // be told as rows leaving and rows coming; the views then keep what they show of the others.
    if (listed.size() != m_profiles.size() || kept.size() != next.size())
        return false;
    qsizetype stay = 0;
    for (const ProfilePtr& profile : next) {
        if (!listed.contains(profile.data()))
            continue;
        while (stay < m_profiles.size() && !kept.contains(m_profiles.at(stay).data()))
            ++stay;
        if (stay == m_profiles.size() || m_profiles.at(stay) != profile)
            return false;
        ++stay;
    }

    // Profiles that leave go once their rows are gone.
    QList<ProfilePtr> leaving;
    for (qsizetype last = m_profiles.size() - 1; last >= 0; --last) {
        if (kept.contains(m_profiles.at(last).data()))
            continue;
        qsizetype first = last;
        while (first > 0 && !kept.contains(m_profiles.at(first - 1).data()))
            --first;
        beginRemoveRows(QModelIndex(), int(first), int(last));
        leaving.append(m_profiles.mid(first, last - first + 1));
        m_profiles.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
    for (qsizetype first = 0; first < next.size(); ++first) {
        if (listed.contains(next.at(first).data()))
            continue;
        qsizetype last = first;
        while (last + 1 < next.size() && !listed.contains(next.at(last + 1).data()))
            ++last;
        beginInsertRows(QModelIndex(), int(first), int(last));
        for (qsizetype row = first; row <= last; ++row) {
            follow(next.at(row));
            m_profiles.insert(row, next.at(row));
        }
        endInsertRows();
        first = last;
    }
    return true;
}

void ProfilesList::resetTo(const QList<ProfilePtr>& next, const QSet<const Profile*>& listed)
{
    // A profile that is listed already is followed already (the connections stay with it).
    QSet<const Profile*> followed = listed;
    beginResetModel();
    // Profiles that leave the list go when the reset is over.
    const QList<ProfilePtr> previous = std::exchange(m_profiles, next);
    for (const ProfilePtr& profile : next) {
        if (!followed.contains(profile.data())) {
            follow(profile);
            followed.insert(profile.data());
        }
    }
    endResetModel();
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
