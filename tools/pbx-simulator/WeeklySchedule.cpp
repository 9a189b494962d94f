/*
 * Lists the moments at which a weekly trigger fires within a span of time. firings() walks the
 * local dates around the span, asks firesOn() about each weekday, and turns the trigger's clock
 * time into a moment in the zone. Neither method keeps state.
 */
#include "WeeklySchedule.h"

namespace pbxsim {

bool WeeklySchedule::firesOn(const qv::proto::profile::WeeklyTrigger& trigger, Qt::DayOfWeek day)
{
    switch (day) {
    case Qt::Monday:
        return trigger.monday();
    case Qt::Tuesday:
        return trigger.tuesday();
    case Qt::Wednesday:
        return trigger.wednesday();
    case Qt::Thursday:
        return trigger.thursday();
    case Qt::Friday:
        return trigger.friday();
    case Qt::Saturday:
        return trigger.saturday();
    case Qt::Sunday:
        return trigger.sunday();
    }
    return false;
}

QList<QDateTime> WeeklySchedule::firings(const qv::proto::profile::WeeklyTrigger& trigger,
    const QTimeZone& zone, const QDateTime& from, const QDateTime& to)
{
    QList<QDateTime> result;
    // An invalid zone, bound or clock time gives an empty list, the same result as a span without
    // firings.
    if (!zone.isValid() || !from.isValid() || !to.isValid() || trigger.hour() > 23 || trigger.minute() > 59)
        return result;
    const QTime time(int(trigger.hour()), int(trigger.minute()));
    // Local dates around the span; a day on each side covers the zone's offset.
    const QDate first = from.toTimeZone(zone).date().addDays(-1);
    const QDate last = to.toTimeZone(zone).date().addDays(1);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (!firesOn(trigger, Qt::DayOfWeek(day.dayOfWeek())))
            continue;
        const QDateTime at(day, time, zone);
        // The start is excluded and the end included, so consecutive spans neither repeat nor lose
        // a firing: one at 08:00 belongs to 07:00-08:00 and not to 08:00-09:00. This check also
        // drops the extra days added at both ends.
        if (at.isValid() && at > from && at <= to)
            result.append(at);
    }
    return result;
}

} // namespace pbxsim
