#include "ui/profile/ProfileController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/profile/ChangeFollowMeAction.h"
#include "data/profile/MsTeamsInCallTrigger.h"
#include "data/profile/MuteGroupAction.h"
#include "data/profile/ProfileActionList.h"
#include "data/profile/ProfileTimeTrigger.h"
#include "data/profile/ProfileTriggerList.h"
#include "data/profile/QueueLoginAction.h"
#include "data/profile/QueueLogoutAction.h"
#include "data/profile/QueuePauseAction.h"
#include "data/profile/QueueUnpauseAction.h"
#include "data/profile/SetGsmModeAction.h"
#include "data/profile/SetLocationAction.h"
#include "data/profile/SetOutboundRuleAction.h"
#include "data/profile/SetRedirectNumberAction.h"
#include "data/profile/StatusColorList.h"
#include "data/profile/StatusIconList.h"
#include "data/profile/UnmuteGroupAction.h"
#include "data/profile/UnsetLocationAction.h"
#include "data/profile/UnsetRedirectAction.h"
#include "data/roster/RosterItem.h"
#include "data/roster/RosterList.h"
#include "service/contact/ContactService.h"
#include "service/profile/ProfileConversion.h"
#include "service/profile/ProfileService.h"
#include "service/store/registry/Registry.h"
#include "ui/main/MainFormController.h"
#include "ui/profile/StatusIconCatalog.h"
#include "ui/theme/QuveraTheme.h"
#include "util/ui/Callback.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>

namespace ui {

using data::profile::AbstractProfileAction;
using data::profile::AbstractProfileTrigger;
using data::profile::Profile;
using data::profile::ProfileActionPtr;
using data::profile::ProfilePtr;
using data::profile::ProfileTriggerPtr;

namespace {

// A new action of the kind, for the account; null for a number that names none.
AbstractProfileAction* newAction(int type, data::Account* account)
{
    using namespace data::profile;
    switch (type) {
    case AbstractProfileAction::ChangeFollowMe:
        return new ChangeFollowMeAction(account);
    case AbstractProfileAction::SetGsmMode:
        return new SetGsmModeAction(account);
    case AbstractProfileAction::QueueLogin:
        return new QueueLoginAction(account);
    case AbstractProfileAction::QueueLogout:
        return new QueueLogoutAction(account);
    case AbstractProfileAction::QueuePause:
        return new QueuePauseAction(account);
    case AbstractProfileAction::QueueUnpause:
        return new QueueUnpauseAction(account);
    case AbstractProfileAction::SetLocation:
        return new SetLocationAction(account);
    case AbstractProfileAction::UnsetLocation:
        return new UnsetLocationAction(account);
    case AbstractProfileAction::SetRedirectNumber:
        return new SetRedirectNumberAction(account);
    case AbstractProfileAction::UnsetRedirect:
        return new UnsetRedirectAction(account);
    case AbstractProfileAction::MuteGroup:
        return new MuteGroupAction(account);
    case AbstractProfileAction::UnmuteGroup:
        return new UnmuteGroupAction(account);
    case AbstractProfileAction::SetOutboundRoute:
        return new SetOutboundRuleAction(account);
    default:
        return nullptr;
    }
}

// The order in which the action-type page offers the kinds.
const int templateOrder[] = {
    AbstractProfileAction::ChangeFollowMe,
    AbstractProfileAction::SetGsmMode,
    AbstractProfileAction::QueueLogin,
    AbstractProfileAction::QueueLogout,
    AbstractProfileAction::QueuePause,
    AbstractProfileAction::QueueUnpause,
    AbstractProfileAction::SetLocation,
    AbstractProfileAction::UnsetLocation,
    AbstractProfileAction::MuteGroup,
    AbstractProfileAction::UnmuteGroup,
    AbstractProfileAction::SetOutboundRoute,
    AbstractProfileAction::SetRedirectNumber,
    AbstractProfileAction::UnsetRedirect,
};

QVariantList objectList(const QList<QObject*>& objects)
{
    QVariantList list;
    list.reserve(objects.size());
    for (QObject* object : objects)
        list.append(QVariant::fromValue(object));
    return list;
}

} // namespace

ProfileController::ProfileController(QObject* parent)
    : AbstractController(parent)
{ }

ProfileController::~ProfileController() = default;

void ProfileController::initController()
{
    service::Registry* registry = getRegistry();
    m_contactService = registry->get<service::ContactService>();
    m_profileService = registry->get<service::ProfileService>();
    m_mainFormController = registry->get<MainFormController>();
    m_theme = registry->get<QuveraTheme>();
    m_hourModel = new HourModel(account());
    m_minuteModel = new MinuteModel(this);
    connect(m_profileService.data(), &service::ProfileService::profileReceived, this,
        &ProfileController::setSelectedProfile);
}

template<typename T>
void ProfileController::releaseLater(QSharedPointer<T>& pointer)
{
    if (!pointer)
        return;
    QTimer::singleShot(0, this, [released = std::move(pointer)] { Q_UNUSED(released) });
    pointer.reset();
}

// --- the profile ------------------------------------------------------------------------------

void ProfileController::setSelectedProfile(const ProfilePtr& profile)
{
    setCurrentTab(0);
    holdProfile(profile);
    setProfileEdited(false);
    Q_EMIT selectedProfileChanged();
    if (m_mainFormController)
        m_mainFormController->configureProfile();
}

void ProfileController::createTmpProfile()
{
    setCurrentTab(0);
    auto profile = ProfilePtr::create();
    profile->setName(QStringLiteral("%1/profiles/profile-new").arg(account()->name()));
    holdProfile(profile);
    // A flag left from the profile before says nothing about this one; the page asks before
    // dropping a new profile in any case.
    setProfileEdited(false);
    Q_EMIT selectedProfileChanged();
    if (m_mainFormController)
        m_mainFormController->configureProfile();
}

void ProfileController::holdProfile(const ProfilePtr& profile)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_profileConnections))
        disconnect(connection);
    m_profileConnections.clear();
    if (m_selectedProfile != profile)
        releaseLater(m_selectedProfile);
    m_selectedProfile = profile;
    // The action or trigger being edited belonged to the profile before.
    if (m_selectedAction) {
        holdAction({}, false);
        setProfileActionEdited(false);
        Q_EMIT selectedProfileActionChanged();
    }
    if (m_selectedTrigger) {
        holdTrigger({}, false);
        setProfileTimeTriggerEdited(false);
        Q_EMIT selectedProfileTriggerChanged();
    }
    if (profile)
        trackProfile(profile.data());
}

void ProfileController::trackProfile(Profile* profile)
{
    const auto edited = [this] { setProfileEdited(true); };
    // What is saved with the profile: its own fields, its lists and everything in them, the
    // resist-triggers flag and the time zone.
    m_profileConnections.append(connect(profile, &Profile::profileDataChanged, this, edited));
    m_profileConnections.append(connect(profile, &Profile::resistTriggersChanged, this, edited));
    m_profileConnections.append(connect(profile, &Profile::timeZoneChanged, this, edited));
    // A Teams trigger tells its list nothing when it is switched on or off.
    data::profile::ProfileTriggerList* triggers = profile->profileTriggerList();
    for (const ProfileTriggerPtr& trigger : triggers->allProfileTriggers())
        trackTrigger(trigger.data());
    m_profileConnections.append(connect(triggers, &QAbstractItemModel::rowsInserted, this,
        [this, triggers](const QModelIndex&, int first, int last) {
            const QList<ProfileTriggerPtr> all = triggers->allProfileTriggers();
            for (int row = first; row <= last && row < all.size(); ++row)
                trackTrigger(all.at(row).data());
        }));
}

void ProfileController::trackTrigger(AbstractProfileTrigger* trigger)
{
    if (trigger)
        m_profileConnections.append(connect(
            trigger, &AbstractProfileTrigger::enabledChanged, this, [this] { setProfileEdited(true); }));
}

void ProfileController::cleanupSelectedProfile()
{
    if (!m_selectedProfile)
        return;
    holdProfile({});
    Q_EMIT selectedProfileChanged();
}

void ProfileController::createProfile(Profile* profile, util::ui::Callback* callback)
{
    if (callback)
        connect(callback, qOverload<QVariantMap>(&util::ui::Callback::success), this,
            &ProfileController::cleanupSelectedProfile);
    m_profileService->createProfile(profile, callback);
}

void ProfileController::updateProfile(Profile* profile, util::ui::Callback* callback)
{
    if (callback)
        connect(callback, qOverload<QVariantMap>(&util::ui::Callback::success), this,
            &ProfileController::cleanupSelectedProfile);
    m_profileService->updateProfile(profile, callback);
}

void ProfileController::changeStatusText(QString status)
{
    m_contactService->changeStatusText(status);
}

void ProfileController::changeProfile(QString name)
{
    m_contactService->changeProfile(name);
}

void ProfileController::editProfile(QString name)
{
    m_profileService->editProfile(name);
}

void ProfileController::deleteProfile(QString name)
{
    m_profileService->deleteProfile(name);
}

void ProfileController::setCurrentTab(int tab)
{
    if (m_currentTab == tab)
        return;
    m_currentTab = tab;
    Q_EMIT currentTabChanged();
}

// --- actions ----------------------------------------------------------------------------------

void ProfileController::holdAction(const ProfileActionPtr& action, bool tracked)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_actionConnections))
        disconnect(connection);
    m_actionConnections.clear();
    if (m_selectedAction != action)
        releaseLater(m_selectedAction);
    m_selectedAction = action;
    if (!action || !tracked)
        return;
    m_actionConnections.append(connect(action.data(), &AbstractProfileAction::profileActionChanged, this,
        &ProfileController::onActionEdited));
    // Every field of the kind: some (the device of a follow-me action) change without announcing a
    // change of the action's content.
    const QMetaObject* meta = action->metaObject();
    const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("onActionEdited()"));
    for (int i = AbstractProfileAction::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal())
            m_actionConnections.append(connect(action.data(), property.notifySignal(), this, slot));
    }
}

void ProfileController::onActionEdited()
{
    setProfileActionEdited(true);
    setProfileEdited(true);
}

void ProfileController::setSelectedProfileAction(AbstractProfileAction* action)
{
    if (!m_selectedProfile || !action)
        return;
    auto copy = ProfileActionPtr(action->clone(account()));
    holdAction(copy, true);
    setProfileActionEdited(false);
    Q_EMIT selectedProfileActionChanged();
    if (m_mainFormController)
        m_mainFormController->configureProfileAction();
}

void ProfileController::createAction(int idx, bool activateAction)
{
    AbstractProfileAction* action = newAction(idx, account());
    if (!action)
        return;
    action->setActivateAction(activateAction);
    // Tracked like a copy, so that the page knows whether there is anything to drop.
    holdAction(ProfileActionPtr(action), true);
    setProfileActionEdited(false);
    Q_EMIT selectedProfileActionChanged();
    if (m_mainFormController)
        m_mainFormController->configureProfileAction();
}

void ProfileController::saveSelectedProfileAction()
{
    if (!m_selectedProfile || !m_selectedAction)
        return;
    m_selectedAction->generateDisplayName();
    data::profile::ProfileActionList* list = m_selectedAction->activateAction()
        ? m_selectedProfile->activateActions()
        : m_selectedProfile->deactivateActions();
    list->addOrUpdateProfileAction(m_selectedAction.data());
    // From now on a listed action: its changes are the profile's, not those of an open page.
    holdAction(m_selectedAction, false);
    if (m_mainFormController)
        m_mainFormController->configureProfile();
}

// --- triggers ---------------------------------------------------------------------------------

void ProfileController::holdTrigger(const ProfileTriggerPtr& trigger, bool tracked)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_triggerConnections))
        disconnect(connection);
    m_triggerConnections.clear();
    if (m_selectedTrigger != trigger)
        releaseLater(m_selectedTrigger);
    m_selectedTrigger = trigger;
    if (!trigger || !tracked)
        return;
    m_triggerConnections.append(connect(trigger.data(), &AbstractProfileTrigger::profileTriggerChanged, this,
        &ProfileController::onTriggerEdited));
    m_triggerConnections.append(connect(
        trigger.data(), &AbstractProfileTrigger::enabledChanged, this, &ProfileController::onTriggerEdited));
}

void ProfileController::onTriggerEdited()
{
    setProfileTimeTriggerEdited(true);
    setProfileEdited(true);
}

void ProfileController::setSelectedProfileTrigger(AbstractProfileTrigger* trigger)
{
    if (!m_selectedProfile || !trigger)
        return;
    auto copy = ProfileTriggerPtr(trigger->clone(account()));
    holdTrigger(copy, true);
    setProfileTimeTriggerEdited(false);
    Q_EMIT selectedProfileTriggerChanged();
    if (m_mainFormController)
        m_mainFormController->configureProfileTimeTrigger();
}

void ProfileController::createTrigger(QString type)
{
    if (type == QLatin1String("MsTeamsInCallTrigger")) {
        if (!m_selectedProfile)
            return;
        auto trigger = ProfileTriggerPtr(new data::profile::MsTeamsInCallTrigger(account()));
        holdTrigger(trigger, false);
        trigger->generateDisplayName();
        // Nothing to configure: it goes into the profile at once.
        m_selectedProfile->profileTriggerList()->addOrUpdateProfileTrigger(trigger.data());
        if (m_mainFormController)
            m_mainFormController->configureProfile();
    } else if (type == QLatin1String("ProfileTimeTrigger")) {
        holdTrigger(ProfileTriggerPtr(new data::profile::ProfileTimeTrigger(account())), true);
        setProfileTimeTriggerEdited(false);
        if (m_mainFormController)
            m_mainFormController->configureProfileTimeTrigger();
    }
    Q_EMIT selectedProfileTriggerChanged();
}

void ProfileController::saveSelectedProfileTrigger()
{
    if (!m_selectedProfile || !m_selectedTrigger)
        return;
    m_selectedTrigger->generateDisplayName();
    m_selectedProfile->profileTriggerList()->addOrUpdateProfileTrigger(m_selectedTrigger.data());
    holdTrigger(m_selectedTrigger, false);
    if (m_mainFormController)
        m_mainFormController->configureProfile();
}

// --- the flags --------------------------------------------------------------------------------

void ProfileController::setProfileEdited(bool edited)
{
    if (m_profileEdited == edited)
        return;
    m_profileEdited = edited;
    Q_EMIT profileEditedChanged();
}

void ProfileController::setProfileActionEdited(bool edited)
{
    if (m_profileActionEdited == edited)
        return;
    m_profileActionEdited = edited;
    Q_EMIT profileActionEditedChanged();
}

void ProfileController::setProfileTimeTriggerEdited(bool edited)
{
    if (m_profileTimeTriggerEdited == edited)
        return;
    m_profileTimeTriggerEdited = edited;
    Q_EMIT profileTimeTriggerEditedChanged();
}

// --- templates --------------------------------------------------------------------------------

QVariant ProfileController::actionTemplates() const
{
    if (m_actionTemplates.isEmpty()) {
        for (int type : templateOrder)
            m_actionTemplates.append(ProfileActionPtr(newAction(type, account())));
    }
    QList<QObject*> objects;
    for (const ProfileActionPtr& action : std::as_const(m_actionTemplates))
        objects.append(action.data());
    return objectList(objects);
}

QVariant ProfileController::triggerTemplates(Profile* profile) const
{
    if (!m_timeTriggerTemplate) {
        m_timeTriggerTemplate = ProfileTriggerPtr(new data::profile::ProfileTimeTrigger(account()));
        m_teamsTriggerTemplate = ProfileTriggerPtr(new data::profile::MsTeamsInCallTrigger(account()));
    }
    QList<QObject*> objects { m_timeTriggerTemplate.data() };
    if (profile) {
        const QList<ProfileTriggerPtr> triggers = profile->profileTriggerList()->allProfileTriggers();
        const bool hasTeams = std::any_of(triggers.cbegin(), triggers.cend(), [](const ProfileTriggerPtr& t) {
            return qobject_cast<data::profile::MsTeamsInCallTrigger*>(t.data());
        });
        if (!hasTeams)
            objects.append(m_teamsTriggerTemplate.data());
    }
    return objectList(objects);
}

// --- icons, colours and captions ---------------------------------------------------------------

data::profile::StatusColorList* ProfileController::statusColors() const
{
    if (!m_statusColors) {
        m_statusColors = new data::profile::StatusColorList(account());
        StatusIconCatalog::fillStatusColors(m_statusColors, m_theme.data());
    }
    return m_statusColors;
}

data::profile::StatusIconList* ProfileController::statusIcons() const
{
    if (!m_statusIcons) {
        m_statusIcons = new data::profile::StatusIconList(account());
        StatusIconCatalog::fillStatusIcons(m_statusIcons);
    }
    return m_statusIcons;
}

QString ProfileController::getColor(Profile::StatusColor color) const
{
    return StatusIconCatalog::getColor(int(color), m_theme.data()).name();
}

QString ProfileController::getIcon(Profile::StatusIcon icon) const
{
    return StatusIconCatalog::getIcon(int(icon));
}

QString ProfileController::getIconName(Profile::StatusIcon icon) const
{
    return StatusIconCatalog::getIconName(int(icon));
}

QString ProfileController::getIconSection(Profile::StatusIcon icon) const
{
    return StatusIconCatalog::getIconSection(int(icon));
}

QString ProfileController::getColorCaption(Profile::StatusColor color) const
{
    return StatusIconCatalog::getColorCaption(int(color));
}

// --- times and zones --------------------------------------------------------------------------

bool ProfileController::twelveHourClock() const
{
    data::Account* user = account();
    return user && user->environment() && user->environment()->amPm();
}

QString ProfileController::hourMinuteToLocalTimeFormatted(int hour, int minute, bool isAm) const
{
    if (!m_selectedProfile)
        return QString();
    const bool twelveHour = twelveHourClock();
    const QTime time = twelveHour
        ? service::ProfileConversion::twelveHourToTime(hour, minute, isAm, QLocale::c())
        : QTime(hour, minute);
    if (!time.isValid())
        return QString();
    const QTimeZone local = service::ProfileConversion::systemTimeZone();
    const QTimeZone own = m_selectedProfile->timeZone();
    const QDateTime there(QDate::currentDate(), time, own.isValid() ? own : local);
    const QDateTime here = there.toTimeZone(local);
    return QLocale::c().toString(
        here.time(), twelveHour ? QStringLiteral("hh:mm AP") : QStringLiteral("hh:mm"));
}

QStringList ProfileController::timeZoneIds() const
{
    QStringList ids;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        // Region ids only ("Europe/Berlin"): the PBX keeps zones by their IANA name.
        if (id.contains('/') && !id.startsWith("Etc/"))
            ids.append(QString::fromLatin1(id));
    }
    ids.sort();
    return ids;
}

QVariantList ProfileController::rosterChoices(bool teams) const
{
    QList<QSharedPointer<data::RosterItem>> items;
    if (data::roster::RosterList* roster = account()->roster()) {
        for (const QSharedPointer<data::RosterItem>& item : roster->items()) {
            if (item && !item->isHidden() && (teams ? item->isTeam() : item->isGroup()))
                items.append(item);
        }
    }
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return QString::compare(a->fullName(), b->fullName(), Qt::CaseInsensitive) < 0;
    });
    QVariantList choices;
    for (const QSharedPointer<data::RosterItem>& item : std::as_const(items))
        choices.append(QVariantMap { { QStringLiteral("name"), item->name() },
            { QStringLiteral("fullName"), item->fullName().isEmpty() ? item->name() : item->fullName() } });
    return choices;
}

QVariantList ProfileController::teamChoices() const
{
    return rosterChoices(true);
}

QVariantList ProfileController::groupChoices() const
{
    return rosterChoices(false);
}

QString ProfileController::selectedProfileTimeZoneId() const
{
    const QTimeZone zone = m_selectedProfile && m_selectedProfile->timeZone().isValid()
        ? m_selectedProfile->timeZone()
        : service::ProfileConversion::systemTimeZone();
    return QString::fromLatin1(service::ProfileConversion::ianaTimeZoneId(zone));
}

void ProfileController::setSelectedProfileTimeZone(const QString& ianaId)
{
    if (!m_selectedProfile)
        return;
    const QTimeZone zone(ianaId.toLatin1());
    if (!zone.isValid())
        return;
    if (QString::fromLatin1(service::ProfileConversion::ianaTimeZoneId(m_selectedProfile->timeZone()))
        == ianaId)
        return;
    m_selectedProfile->setTimeZone(zone);
    m_selectedProfile->setShowTimeZone(zone != service::ProfileConversion::systemTimeZone());
}

} // namespace ui
