#pragma once

#include "data/profile/AbstractProfileAction.h"
#include "data/profile/AbstractProfileTrigger.h"
#include "data/profile/Profile.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QTime>
#include <QTimeZone>

namespace data {
class Account;
}

namespace qv::proto::profile {
class Action;
class FullProfileListEvent_ProfileListEntry;
class Profile;
class Trigger;
} // namespace qv::proto::profile

namespace service {

// The profile service's log lines, the conversion's included.
Q_DECLARE_LOGGING_CATEGORY(lcProfileService)

// Moves presence profiles between the messages of the profile schema and the data classes, both
// ways: the profile's own fields, its time zone (sent as an IANA id), the actions and the triggers,
// including the server's 24-hour trigger times and the 12-hour display of the account.
//
// Conversions for one account; outbound-rule actions read while the account has no rules yet
// follow the rule list until the context object goes.
class ProfileConversion
{
public:
    ProfileConversion(data::Account* account, QObject* context);

    // The profile message of a create (without the name) or an update (with it). False, with
    // nothing worth sending in `message`, when a trigger's time cannot be converted.
    bool protoProfileFromProfile(const data::profile::Profile& profile, bool withName,
        qv::proto::profile::Profile* message, bool* hasTeamsTrigger = nullptr) const;
    // A new profile from a fetched profile message.
    data::profile::ProfilePtr profileFromProtoProfile(const qv::proto::profile::Profile& message) const;
    // A new profile from an entry of the full list (name and status only).
    static data::profile::ProfilePtr profileFromListEntry(
        const qv::proto::profile::FullProfileListEvent_ProfileListEntry& entry);
    // Sets the status fields of a listed profile (display name, colour, icon, publish flag) from an
    // entry of the full list; the setters notify only what changed.
    static void updateFromListEntry(data::profile::Profile& profile,
        const qv::proto::profile::FullProfileListEvent_ProfileListEntry& entry);

    void protoActionFromAction(
        const data::profile::ProfileActionPtr& action, qv::proto::profile::Action* message) const;
    data::profile::ProfileActionPtr actionFromProtoAction(const qv::proto::profile::Action& message) const;
    // False when the trigger's time is out of range (nothing sensible can be sent).
    bool protoTriggerFromTrigger(
        const data::profile::ProfileTriggerPtr& trigger, qv::proto::profile::Trigger* message) const;
    data::profile::ProfileTriggerPtr triggerFromProtoTrigger(
        const QTimeZone& zone, const qv::proto::profile::Trigger& message) const;

    // The zone's IANA id: its own when it names a region, else the first region id of the system's
    // zone database that keeps the same offsets all year round. An invalid zone stands for the
    // system's.
    static QByteArray ianaTimeZoneId(const QTimeZone& zone, const QDateTime& reference = QDateTime());
    // The time of a 12-hour clock; invalid for an hour outside 1 to 12 or a minute outside 0 to 59.
    static QTime twelveHourToTime(int hour, int minute, bool am, const QLocale& locale);
    // Clamps of the status colour and icon (0 and unknown values become Green and Available).
    static data::profile::Profile::StatusColor statusColor(int value);
    static data::profile::Profile::StatusIcon statusIcon(int value);

    // The time zone the client treats as the system's (settable for tests).
    static QTimeZone systemTimeZone();

private:
    bool twelveHourClock() const;
    void resolveOutboundRule(const QSharedPointer<data::profile::AbstractProfileAction>& action) const;

    data::Account* m_account;
    QPointer<QObject> m_context;
};

} // namespace service
