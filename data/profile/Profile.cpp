#include "data/profile/Profile.h"

#include "data/profile/AbstractProfileAction.h"
#include "data/profile/AbstractProfileTrigger.h"
#include "data/profile/ProfileActionList.h"
#include "data/profile/ProfileActionListProxyModel.h"
#include "data/profile/ProfileTriggerList.h"
#include "data/profile/ProfileTriggerListProxyModel.h"
#include "data/roster/NameUtils.h"
#include "util/SharedPointerParent.h"

#include <QDateTime>
#include <QLocale>

namespace data::profile {

Profile::Profile()
    : QObject(util::qvSharedPointerHolder())
{ }

const Profile::Lists& Profile::lists() const
{
    if (m_lists.activateActions)
        return m_lists;
    auto* self = const_cast<Profile*>(this);
    m_lists.activateActions = new ProfileActionList(self);
    m_lists.deactivateActions = new ProfileActionList(self);
    m_lists.activateActionsProxy = new ProfileActionListProxyModel(self);
    m_lists.deactivateActionsProxy = new ProfileActionListProxyModel(self);
    m_lists.triggers = new ProfileTriggerList(self);
    m_lists.triggersProxy = new ProfileTriggerListProxyModel(self);
    m_lists.activateActionsProxy->setSourceModel(m_lists.activateActions);
    m_lists.deactivateActionsProxy->setSourceModel(m_lists.deactivateActions);
    m_lists.triggersProxy->setSourceModel(m_lists.triggers);
    // Any change inside a list is a change of the profile.
    connect(
        m_lists.activateActions, &ProfileActionList::profileDataChanged, self, &Profile::profileDataChanged);
    connect(m_lists.deactivateActions, &ProfileActionList::profileDataChanged, self,
        &Profile::profileDataChanged);
    connect(m_lists.triggers, &ProfileTriggerList::profileDataChanged, self, &Profile::profileDataChanged);
    return m_lists;
}

Profile::~Profile() = default;

void Profile::setName(const QString& name)
{
    if (m_data.name == name)
        return;
    m_data.name = name;
    m_data.systemProfile = name.contains(QLatin1String("system"));
    m_data.adminProfile = name.contains(QLatin1String("admin"));
    updateSortKey();
    Q_EMIT nameChanged();
}

QString Profile::translatedDisplayName() const
{
    return data::NameUtils::profileDisplayNameFromProto(m_data.displayName);
}

void Profile::updateSortKey()
{
    m_data.sortKey = (m_data.systemProfile ? translatedDisplayName() : m_data.displayName).toCaseFolded();
}

void Profile::setDisplayName(const QString& displayName)
{
    if (m_data.displayName == displayName)
        return;
    m_data.displayName = displayName;
    updateSortKey();
    Q_EMIT profileDataChanged();
    Q_EMIT displayNameChanged();
}

void Profile::setIcon(StatusIcon icon)
{
    if (m_data.icon == icon)
        return;
    m_data.icon = icon;
    Q_EMIT profileDataChanged();
    Q_EMIT iconChanged();
}

void Profile::setColor(StatusColor color)
{
    if (m_data.color == color)
        return;
    m_data.color = color;
    Q_EMIT profileDataChanged();
    Q_EMIT colorChanged();
}

void Profile::setPublishIcon(bool publishIcon)
{
    if (m_data.publishIcon == publishIcon)
        return;
    m_data.publishIcon = publishIcon;
    Q_EMIT profileDataChanged();
    Q_EMIT publishIconChanged();
}

void Profile::setResistTriggers(bool resist)
{
    if (m_data.resistTriggers == resist)
        return;
    m_data.resistTriggers = resist;
    Q_EMIT resistTriggersChanged();
}

void Profile::setShowTimeZone(bool show)
{
    if (m_data.showTimeZone == show)
        return;
    m_data.showTimeZone = show;
    Q_EMIT showTimeZoneChanged();
}

void Profile::setTimeZone(const QTimeZone& timeZone)
{
    if (m_data.timeZone == timeZone)
        return;
    m_data.timeZone = timeZone;
    Q_EMIT timeZoneChanged();
}

QString Profile::timeZoneName() const
{
    if (!m_data.timeZone.isValid())
        return QString();
    return m_data.timeZone.displayName(QDateTime::currentDateTime(), QTimeZone::LongName, QLocale::system());
}

bool Profile::editable() const
{
    return m_data.name.startsWith(QLatin1String("users/user-"));
}

bool Profile::existingProfile() const
{
    return !m_data.name.contains(QLatin1String("new"));
}

void Profile::clearActions()
{
    if (!m_lists.activateActions)
        return;
    m_lists.activateActions->clear();
    m_lists.deactivateActions->clear();
}

void Profile::removeProfileActionById(QUuid id)
{
    if (!m_lists.activateActions)
        return;
    m_lists.activateActions->removeProfileActionById(id);
    m_lists.deactivateActions->removeProfileActionById(id);
}

void Profile::removeProfileTriggerById(QUuid id)
{
    if (m_lists.triggers)
        m_lists.triggers->removeProfileTriggerById(id);
}

void Profile::removeProfileAction(AbstractProfileAction* action)
{
    if (action)
        removeProfileActionById(action->id());
}

void Profile::removeProfileTrigger(AbstractProfileTrigger* trigger)
{
    if (trigger)
        removeProfileTriggerById(trigger->id());
}

} // namespace data::profile
