/*
 * Copies a roster contact into a row for the pick list and lets the row's state be changed through
 * setters that share one helper, which writes a value and tells whether it differed.
 */
#include "ui/assign/AssignUser.h"

#include "data/roster/RosterItem.h"
#include "util/SharedPointerParent.h"

namespace ui {

AssignUser::AssignUser()
    : QObject(util::qvSharedPointerHolder())
{ }

AssignUser::~AssignUser() = default;

QSharedPointer<AssignUser> AssignUser::newShared(const data::RosterItem& rosterItem)
{
    QSharedPointer<AssignUser> user(new AssignUser);
    user->m_name = rosterItem.name();
    user->m_fullName = rosterItem.fullName();
    user->m_bareJid = rosterItem.bareJid();
    user->m_avatarId = rosterItem.avatarId();
    return user;
}

namespace {

// Returns true after writing a different value, so the setters emit once the member already holds
// it; an equal value leaves the member alone.
template<typename T>
bool store(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

void AssignUser::setName(const QString& name)
{
    if (store(m_name, name))
        emit nameChanged();
}

void AssignUser::setFullName(const QString& fullName)
{
    if (store(m_fullName, fullName))
        emit fullNameChanged();
}

void AssignUser::setBareJid(const QString& bareJid)
{
    if (store(m_bareJid, bareJid))
        emit bareJidChanged();
}

void AssignUser::setAssigned(bool assigned)
{
    if (store(m_assigned, assigned))
        emit assignedChanged();
}

// AssignUserListModel adjusts its count by one step per signal, so silence on an unchanged value
// matters: ticking a user twice must count one, not two.
void AssignUser::setShouldAdd(bool shouldAdd)
{
    if (store(m_shouldAdd, shouldAdd))
        emit shouldAddChanged();
}

void AssignUser::setAvatarId(const QString& avatarId)
{
    if (store(m_avatarId, avatarId))
        emit avatarIdChanged();
}

} // namespace ui
