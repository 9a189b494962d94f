#pragma once

#include "profile.pb.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

namespace pbxsim {

// When a weekly profile trigger fires: its hour and minute on its weekdays, as clock time in the
// profile's time zone, so that an 08:00 trigger fires at 08:00 local time on both sides of a
// summer-time change.
class WeeklySchedule
{
public:
    // The firings after `from` up to and including `to`, in order.
    static QList<QDateTime> firings(const qv::proto::profile::WeeklyTrigger& trigger, const QTimeZone& zone,
        const QDateTime& from, const QDateTime& to);
    static bool firesOn(const qv::proto::profile::WeeklyTrigger& trigger, Qt::DayOfWeek day);
};

} // namespace pbxsim
