#include "service/profile/ProfileConversion.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/call/OutboundRuleList.h"
#include "data/device/Device.h"
#include "data/device/DeviceList.h"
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
#include "data/profile/UnmuteGroupAction.h"
#include "data/profile/UnsetLocationAction.h"
#include "data/profile/UnsetRedirectAction.h"
#include "data/roster/NameUtils.h"
#include "profile.pb.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <climits>

namespace service {

Q_LOGGING_CATEGORY(lcProfileService, "service.ProfileService")

namespace {

using data::profile::AbstractProfileAction;
using data::profile::ProfileActionPtr;
using data::profile::ProfileTriggerPtr;
namespace pb = qv::proto::profile;

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

int delayFrom(bool present, quint32 value)
{
    return present ? int(qMin<quint32>(value, quint32(INT_MAX))) : -1;
}

// The offsets of a zone at the 1st and the 15th of every month of the reference year: two zones
// with the same samples keep the same clock all year round.
QList<int> yearSamples(const QTimeZone& zone, int year)
{
    QList<int> samples;
    samples.reserve(3 * 24);
    for (int month = 1; month <= 12; ++month) {
        for (int day : { 1, 15 }) {
            const QDateTime at(QDate(year, month, day), QTime(12, 0), Qt::UTC);
            samples << zone.offsetFromUtc(at) << zone.standardTimeOffset(at) << int(zone.isDaylightTime(at));
        }
    }
    return samples;
}

bool isRegionId(const QByteArray& id)
{
    return !id.startsWith("Etc/") && id.contains('/');
}

} // namespace

ProfileConversion::ProfileConversion(data::Account* account, QObject* context)
    : m_account(account)
    , m_context(context)
{ }

QTimeZone ProfileConversion::systemTimeZone()
{
    return QTimeZone::systemTimeZone();
}

bool ProfileConversion::twelveHourClock() const
{
    return m_account && m_account->environment() && m_account->environment()->amPm();
}

data::profile::Profile::StatusColor ProfileConversion::statusColor(int value)
{
    return value >= 2 && value <= 5 ? data::profile::Profile::StatusColor(value)
                                    : data::profile::Profile::Green;
}

data::profile::Profile::StatusIcon ProfileConversion::statusIcon(int value)
{
    return value >= 2 && value <= 34 ? data::profile::Profile::StatusIcon(value)
                                     : data::profile::Profile::Available;
}

QByteArray ProfileConversion::ianaTimeZoneId(const QTimeZone& givenZone, const QDateTime& reference)
{
    const QTimeZone zone = givenZone.isValid() ? givenZone : systemTimeZone();
    const QByteArray ownId = zone.id();
    if (isRegionId(ownId))
        return ownId;
    const int year
        = (reference.isValid() ? reference : QDateTime::currentDateTimeUtc()).toUTC().date().year();
    // Walking the zone database reads every zone's rules: remember the answers.
    static QHash<QPair<QByteArray, int>, QByteArray> known;
    const auto key = qMakePair(ownId, year);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    const QList<int> wanted = yearSamples(zone, year);
    QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    std::sort(ids.begin(), ids.end());
    for (const QByteArray& id : std::as_const(ids)) {
        if (!isRegionId(id))
            continue;
        const QTimeZone candidate(id);
        if (candidate.isValid() && yearSamples(candidate, year) == wanted) {
            known.insert(key, id);
            return id;
        }
    }
    qCCritical(lcProfileService).noquote()
        << QStringLiteral("Could not convert '%1' to Olson/IANA ID.").arg(QString::fromLatin1(ownId));
    known.insert(key, ownId);
    return ownId;
}

QTime ProfileConversion::twelveHourToTime(int hour, int minute, bool am, const QLocale& locale)
{
    // Refused before parsing: "13:00 PM" or "0:00 AM" would otherwise read as some other time.
    if (hour < 1 || hour > 12 || minute < 0 || minute > 59)
        return QTime();
    const QString text = QStringLiteral("%1:%2 %3")
                             .arg(QString::number(hour), QString::number(minute),
                                 (am ? locale.amText() : locale.pmText()).toUpper());
    return locale.toTime(text, QStringLiteral("h:m AP"));
}

bool ProfileConversion::protoProfileFromProfile(
    const data::profile::Profile& profile, bool withName, pb::Profile* message, bool* hasTeamsTrigger) const
{
    if (withName)
        message->set_name(profile.name().toStdString());
    pb::ProfileInfo* info = message->mutable_profile_info();
    info->set_display_name(profile.displayName().toStdString());
    info->set_color(pb::ProfileInfo::StatusColor(statusColor(profile.color())));
    info->set_icon(pb::ProfileInfo::StatusIcon(statusIcon(profile.icon())));
    info->set_publish_icon(profile.publishIcon());
    message->set_resist_triggers(profile.resistTriggers());
    message->set_timezone(ianaTimeZoneId(profile.timeZone()).toStdString());
    for (const ProfileActionPtr& action : profile.activateActions()->allActions())
        protoActionFromAction(action, message->add_activate_actions());
    for (const ProfileActionPtr& action : profile.deactivateActions()->allActions())
        protoActionFromAction(action, message->add_deactivate_actions());
    bool teams = false;
    bool complete = true;
    for (const ProfileTriggerPtr& trigger : profile.profileTriggerList()->allProfileTriggers()) {
        if (qobject_cast<data::profile::MsTeamsInCallTrigger*>(trigger.data()))
            teams = true;
        complete = protoTriggerFromTrigger(trigger, message->add_triggers()) && complete;
    }
    if (hasTeamsTrigger)
        *hasTeamsTrigger = teams;
    return complete;
}

data::profile::ProfilePtr ProfileConversion::profileFromListEntry(
    const pb::FullProfileListEvent_ProfileListEntry& entry)
{
    auto profile = data::profile::ProfilePtr::create();
    profile->setName(fromStd(entry.name()));
    updateFromListEntry(*profile, entry);
    return profile;
}

void ProfileConversion::updateFromListEntry(
    data::profile::Profile& profile, const pb::FullProfileListEvent_ProfileListEntry& entry)
{
    const pb::ProfileInfo& info = entry.profile_info();
    profile.setDisplayName(fromStd(info.display_name()));
    profile.setColor(statusColor(info.color()));
    profile.setIcon(statusIcon(info.icon()));
    profile.setPublishIcon(info.publish_icon());
}

data::profile::ProfilePtr ProfileConversion::profileFromProtoProfile(const pb::Profile& message) const
{
    auto profile = data::profile::ProfilePtr::create();
    profile->setName(fromStd(message.name()));
    const pb::ProfileInfo& info = message.profile_info();
    profile->setDisplayName(fromStd(info.display_name()));
    profile->setColor(statusColor(info.color()));
    profile->setIcon(statusIcon(info.icon()));
    profile->setPublishIcon(info.publish_icon());
    profile->setResistTriggers(message.resist_triggers());
    for (const pb::Action& element : message.activate_actions()) {
        if (const ProfileActionPtr action = actionFromProtoAction(element)) {
            action->setActivateAction(true);
            profile->activateActions()->addProfileAction(action);
        }
    }
    for (const pb::Action& element : message.deactivate_actions()) {
        if (const ProfileActionPtr action = actionFromProtoAction(element)) {
            action->setActivateAction(false);
            profile->deactivateActions()->addProfileAction(action);
        }
    }
    const QString zoneText = fromStd(message.timezone());
    const QTimeZone zone(zoneText.toUtf8());
    const QTimeZone system = systemTimeZone();
    if (!zone.isValid()) {
        qCWarning(lcProfileService).noquote() << "Could not parse timezone" << zoneText
                                              << "falling back to current system timezone" << system.id();
        profile->setTimeZone(system);
        profile->setShowTimeZone(true);
    } else if (zone != system) {
        profile->setTimeZone(zone);
        profile->setShowTimeZone(true);
    }
    const QTimeZone triggerZone = zone.isValid() ? zone : system;
    for (const pb::Trigger& element : message.triggers()) {
        if (const ProfileTriggerPtr trigger = triggerFromProtoTrigger(triggerZone, element))
            profile->profileTriggerList()->addProfileTrigger(trigger);
    }
    return profile;
}

void ProfileConversion::protoActionFromAction(const ProfileActionPtr& action, pb::Action* message) const
{
    if (!action)
        return;
    message->set_enabled(action->active());
    AbstractProfileAction* base = action.data();
    if (auto* a = qobject_cast<data::profile::ChangeFollowMeAction*>(base)) {
        pb::Action::ChangeFollowMe* m = message->mutable_change_follow_me();
        if (a->deviceFamily() != 0)
            m->set_family_group(pb::Action::ChangeFollowMe::FamilyGroup(a->deviceFamily()));
        if (!a->deviceName().isEmpty())
            m->mutable_name()->set_value(a->deviceName().toStdString());
        m->mutable_enable_internal()->set_value(a->enableInternal());
        m->mutable_enable_external()->set_value(a->enableExternal());
        m->mutable_enable_queue()->set_value(a->enableQueue());
        if (a->delayInternal() != -1)
            m->mutable_delay_internal()->set_value(quint32(a->delayInternal()));
        if (a->delayExternal() != -1)
            m->mutable_delay_external()->set_value(quint32(a->delayExternal()));
        if (a->delayQueue() != -1)
            m->mutable_delay_queue()->set_value(quint32(a->delayQueue()));
    } else if (auto* a = qobject_cast<data::profile::SetGsmModeAction*>(base)) {
        message->mutable_set_gsm_mode()->set_enabled(a->enabled());
    } else if (auto* a = qobject_cast<data::profile::QueueLoginAction*>(base)) {
        message->mutable_queue_login()->mutable_name()->set_value(a->name().toStdString());
    } else if (auto* a = qobject_cast<data::profile::QueueLogoutAction*>(base)) {
        message->mutable_queue_logout()->mutable_name()->set_value(a->name().toStdString());
    } else if (auto* a = qobject_cast<data::profile::QueuePauseAction*>(base)) {
        message->mutable_queue_pause()->mutable_name()->set_value(a->name().toStdString());
        message->mutable_queue_pause()->set_reason(a->reason().toStdString());
    } else if (auto* a = qobject_cast<data::profile::QueueUnpauseAction*>(base)) {
        message->mutable_queue_unpause()->mutable_name()->set_value(a->name().toStdString());
    } else if (auto* a = qobject_cast<data::profile::SetLocationAction*>(base)) {
        message->mutable_set_location()->set_location(a->location().toStdString());
    } else if (qobject_cast<data::profile::UnsetLocationAction*>(base)) {
        message->mutable_unset_location();
    } else if (auto* a = qobject_cast<data::profile::SetRedirectNumberAction*>(base)) {
        message->mutable_set_redirect_number()->set_target(a->target().toStdString());
        message->mutable_set_redirect_number()->set_type(
            pb::Action::SetRedirectNumber::RedirectType(a->redirectType()));
    } else if (qobject_cast<data::profile::UnsetRedirectAction*>(base)) {
        message->mutable_unset_redirect();
    } else if (auto* a = qobject_cast<data::profile::MuteGroupAction*>(base)) {
        message->mutable_mute_group()->mutable_name()->set_value(a->name().toStdString());
    } else if (auto* a = qobject_cast<data::profile::UnmuteGroupAction*>(base)) {
        message->mutable_unmute_group()->mutable_name()->set_value(a->name().toStdString());
    } else if (auto* a = qobject_cast<data::profile::SetOutboundRuleAction*>(base)) {
        QString name = a->name();
        if (name.startsWith(QLatin1String("queues/queue-")))
            name += QLatin1String("/outboundroute");
        if (m_account && name == m_account->name())
            name.clear();
        message->mutable_set_outbound_route()->set_name(name.toStdString());
    }
}

ProfileActionPtr ProfileConversion::actionFromProtoAction(const pb::Action& message) const
{
    ProfileActionPtr action;
    switch (message.action_case()) {
    case pb::Action::kChangeFollowMe: {
        const pb::Action::ChangeFollowMe& m = message.change_follow_me();
        auto a = QSharedPointer<data::profile::ChangeFollowMeAction>::create(m_account);
        a->setDeviceFamily(int(m.family_group()));
        if (m.has_name()) {
            const QString deviceName = fromStd(m.name().value());
            a->setDeviceName(deviceName);
            const data::DevicePtr device = m_account && m_account->devices()
                ? m_account->devices()->findByIdentifier(data::NameUtils::idFromName(deviceName))
                : data::DevicePtr();
            a->setDeviceDisplayName(device
                    ? device->caption()
                    : QCoreApplication::translate("service::ProfileService", "Device not available"));
        }
        a->setEnableExternal(m.enable_external().value());
        a->setEnableInternal(m.enable_internal().value());
        a->setEnableQueue(m.enable_queue().value());
        a->setDelayExternal(delayFrom(m.has_delay_external(), m.delay_external().value()));
        a->setDelayInternal(delayFrom(m.has_delay_internal(), m.delay_internal().value()));
        a->setDelayQueue(delayFrom(m.has_delay_queue(), m.delay_queue().value()));
        action = a;
        break;
    }
    case pb::Action::kSetGsmMode: {
        auto a = QSharedPointer<data::profile::SetGsmModeAction>::create(m_account);
        a->setEnabled(message.set_gsm_mode().enabled());
        action = a;
        break;
    }
    case pb::Action::kQueueLogin: {
        auto a = QSharedPointer<data::profile::QueueLoginAction>::create(m_account);
        a->setName(fromStd(message.queue_login().name().value()));
        action = a;
        break;
    }
    case pb::Action::kQueueLogout: {
        auto a = QSharedPointer<data::profile::QueueLogoutAction>::create(m_account);
        a->setName(fromStd(message.queue_logout().name().value()));
        action = a;
        break;
    }
    case pb::Action::kQueuePause: {
        auto a = QSharedPointer<data::profile::QueuePauseAction>::create(m_account);
        a->setName(fromStd(message.queue_pause().name().value()));
        a->setReason(fromStd(message.queue_pause().reason()));
        action = a;
        break;
    }
    case pb::Action::kQueueUnpause: {
        auto a = QSharedPointer<data::profile::QueueUnpauseAction>::create(m_account);
        a->setName(fromStd(message.queue_unpause().name().value()));
        action = a;
        break;
    }
    case pb::Action::kSetLocation: {
        auto a = QSharedPointer<data::profile::SetLocationAction>::create(m_account);
        a->setLocation(fromStd(message.set_location().location()));
        action = a;
        break;
    }
    case pb::Action::kUnsetLocation:
        action = QSharedPointer<data::profile::UnsetLocationAction>::create(m_account);
        break;
    case pb::Action::kSetRedirectNumber: {
        auto a = QSharedPointer<data::profile::SetRedirectNumberAction>::create(m_account);
        a->setTarget(fromStd(message.set_redirect_number().target()));
        a->setRedirectType(int(message.set_redirect_number().type()));
        action = a;
        break;
    }
    case pb::Action::kUnsetRedirect:
        action = QSharedPointer<data::profile::UnsetRedirectAction>::create(m_account);
        break;
    case pb::Action::kMuteGroup: {
        auto a = QSharedPointer<data::profile::MuteGroupAction>::create(m_account);
        a->setName(fromStd(message.mute_group().name().value()));
        action = a;
        break;
    }
    case pb::Action::kUnmuteGroup: {
        auto a = QSharedPointer<data::profile::UnmuteGroupAction>::create(m_account);
        a->setName(fromStd(message.unmute_group().name().value()));
        action = a;
        break;
    }
    case pb::Action::kSetOutboundRoute: {
        auto a = QSharedPointer<data::profile::SetOutboundRuleAction>::create(m_account);
        QString name = fromStd(message.set_outbound_route().name());
        if (name.startsWith(QLatin1String("queues/queue-")))
            name = data::NameUtils::queueRouteToQueue(name);
        else if (name.isEmpty() && m_account)
            name = m_account->name();
        a->setName(name);
        action = a;
        resolveOutboundRule(action);
        break;
    }
    default:
        qCDebug(lcProfileService) << "ProfileAction is null";
        return {};
    }
    action->generateDisplayName();
    action->setActive(message.enabled());
    return action;
}

void ProfileConversion::resolveOutboundRule(const ProfileActionPtr& action) const
{
    auto* outbound = qobject_cast<data::profile::SetOutboundRuleAction*>(action.data());
    data::OutboundRuleList* rules = m_account ? m_account->outboundRuleList() : nullptr;
    if (!outbound || !rules)
        return;
    const auto lookUp = [rules](data::profile::SetOutboundRuleAction* target) {
        const data::OutboundRulePtr rule = rules->findRuleByName(target->name());
        target->setDisplayText(rule && rule->contact() ? rule->contact()->fullName() : QString());
    };
    if (rules->rules().isEmpty() && m_context) {
        // The rules are being fetched: the action learns its route's name when they arrive.
        const QWeakPointer<AbstractProfileAction> weak = action;
        QObject::connect(rules, &data::OutboundRuleList::listUpdated, m_context, [weak, rules] {
            const ProfileActionPtr held = weak.toStrongRef();
            auto* target = qobject_cast<data::profile::SetOutboundRuleAction*>(held.data());
            if (!target)
                return;
            const data::OutboundRulePtr rule = rules->findRuleByName(target->name());
            if (!rule || !rule->contact())
                return;
            target->setDisplayText(rule->contact()->fullName());
            target->generateDisplayName();
        });
    }
    lookUp(outbound);
}

bool ProfileConversion::protoTriggerFromTrigger(const ProfileTriggerPtr& trigger, pb::Trigger* message) const
{
    if (!trigger)
        return true;
    message->set_enabled(trigger->enabled());
    if (auto* time = qobject_cast<data::profile::ProfileTimeTrigger*>(trigger.data())) {
        int hour = time->hour();
        if (twelveHourClock()) {
            const QTime converted = twelveHourToTime(time->hour(), time->minute(), time->am(), QLocale::c());
            if (!converted.isValid()) {
                qCWarning(lcProfileService)
                    << "A time trigger's 12-hour time is out of range:" << time->hour() << time->minute();
                return false;
            }
            hour = converted.hour();
        }
        if (hour < 0 || hour > 23 || time->minute() < 0 || time->minute() > 59) {
            qCWarning(lcProfileService) << "A time trigger's time is out of range:" << hour << time->minute();
            return false;
        }
        pb::WeeklyTrigger* weekly = message->mutable_weekly();
        weekly->set_hour(quint32(hour));
        weekly->set_minute(quint32(time->minute()));
        weekly->set_monday(time->monday());
        weekly->set_tuesday(time->tuesday());
        weekly->set_wednesday(time->wednesday());
        weekly->set_thursday(time->thursday());
        weekly->set_friday(time->friday());
        weekly->set_saturday(time->saturday());
        weekly->set_sunday(time->sunday());
    } else if (qobject_cast<data::profile::MsTeamsInCallTrigger*>(trigger.data())) {
        message->mutable_microsoftincall();
    }
    return true;
}

ProfileTriggerPtr ProfileConversion::triggerFromProtoTrigger(
    const QTimeZone& zone, const pb::Trigger& message) const
{
    switch (message.trigger_case()) {
    case pb::Trigger::kMicrosoftInCall: {
        auto trigger = QSharedPointer<data::profile::MsTeamsInCallTrigger>::create(m_account);
        trigger->setEnabled(message.enabled());
        return trigger;
    }
    case pb::Trigger::kWeekly: {
        const pb::WeeklyTrigger& weekly = message.weekly();
        if (weekly.hour() > 23 || weekly.minute() > 59) {
            qCWarning(lcProfileService)
                << "Dropping a weekly trigger with the time" << weekly.hour() << weekly.minute();
            return {};
        }
        auto trigger = QSharedPointer<data::profile::ProfileTimeTrigger>::create(m_account);
        trigger->setEnabled(message.enabled());
        // Today's clock time in the profile's zone (moved on where a summer-time gap swallows it).
        const QDateTime at(QDate::currentDate(), QTime(int(weekly.hour()), int(weekly.minute())),
            zone.isValid() ? zone : systemTimeZone());
        const QTime time = at.isValid() ? at.time() : QTime(int(weekly.hour()), int(weekly.minute()));
        const QString text = QLocale::c().toString(time, QStringLiteral("h:m AP"));
        if (twelveHourClock())
            trigger->setHour(text.section(QLatin1Char(':'), 0, 0).toInt());
        else
            trigger->setHour(time.hour());
        trigger->setAm(text.section(QLatin1Char(' '), -1).contains(QLatin1String("AM"), Qt::CaseInsensitive));
        trigger->setMinute(time.minute());
        trigger->setMonday(weekly.monday());
        trigger->setTuesday(weekly.tuesday());
        trigger->setWednesday(weekly.wednesday());
        trigger->setThursday(weekly.thursday());
        trigger->setFriday(weekly.friday());
        trigger->setSaturday(weekly.saturday());
        trigger->setSunday(weekly.sunday());
        trigger->generateDisplayName();
        return trigger;
    }
    default:
        qCCritical(lcProfileService).noquote()
            << "Dropping unknown trigger type: " + fromStd(message.ShortDebugString());
        return {};
    }
}

} // namespace service
