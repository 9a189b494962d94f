#include "data/profile/ProfileTimeTrigger.h"

#include "data/roster/SignedInUser.h"

#include <QStringList>

namespace data::profile {

ProfileTimeTrigger::ProfileTimeTrigger(data::SignedInUser* account)
    : AbstractProfileTrigger(account)
{
    wire();
}

ProfileTimeTrigger::ProfileTimeTrigger(const ProfileTimeTrigger& source, data::SignedInUser* account)
    : AbstractProfileTrigger(source, account)
{
    wire();
    m_data = source.m_data;
    generateDisplayName();
}

ProfileTimeTrigger::~ProfileTimeTrigger() = default;

void ProfileTimeTrigger::wire()
{
    connect(this, &ProfileTimeTrigger::dayChanged, this, &AbstractProfileTrigger::profileTriggerChanged);
    connect(this, &ProfileTimeTrigger::timeChanged, this, &AbstractProfileTrigger::profileTriggerChanged);
    connect(
        this, &AbstractProfileTrigger::enabledChanged, this, &AbstractProfileTrigger::profileTriggerChanged);
    connect(this, &AbstractProfileTrigger::displayNameChanged, this,
        &AbstractProfileTrigger::profileTriggerChanged);
    connect(this, &ProfileTimeTrigger::dayChanged, this, &ProfileTimeTrigger::allDaysChanged);
    connect(this, &ProfileTimeTrigger::dayChanged, this, &ProfileTimeTrigger::generateDisplayName);
    generateDisplayName();
    setKind(tr("Time trigger"), tr("Switch the profile on the days and at the times set"),
        QStringLiteral("schedule"));
}

AbstractProfileTrigger* ProfileTimeTrigger::clone(data::SignedInUser* account)
{
    return new ProfileTimeTrigger(*this, account);
}

bool ProfileTimeTrigger::allDays() const
{
    for (bool on : m_data.days) {
        if (!on)
            return false;
    }
    return true;
}

bool ProfileTimeTrigger::workWeek() const
{
    return monday() && tuesday() && wednesday() && thursday() && friday() && !saturday() && !sunday();
}

void ProfileTimeTrigger::generateDisplayName()
{
    if (allDays()) {
        setDisplayName(tr("Monday to Sunday"));
        return;
    }
    if (workWeek()) {
        setDisplayName(tr("Monday to Friday"));
        return;
    }
    const QString shortNames[7]
        = { tr("Mon."), tr("Tue."), tr("Wed."), tr("Thu."), tr("Fri."), tr("Sat."), tr("Sun.") };
    QStringList days;
    for (int i = 0; i < 7; ++i) {
        if (m_data.days[i])
            days.append(shortNames[i]);
    }
    setDisplayName(days.isEmpty() ? tr("No days configured yet") : days.join(QLatin1Char(' ')));
}

void ProfileTimeTrigger::setDay(int index, bool on)
{
    if (m_data.days[index] == on)
        return;
    m_data.days[index] = on;
    Q_EMIT dayChanged();
}

void ProfileTimeTrigger::setHour(int hour)
{
    if (m_data.hour == hour)
        return;
    m_data.hour = hour;
    Q_EMIT timeChanged();
}

void ProfileTimeTrigger::setMinute(int minute)
{
    if (m_data.minute == minute)
        return;
    m_data.minute = minute;
    Q_EMIT timeChanged();
}

void ProfileTimeTrigger::setAm(bool am)
{
    if (m_data.am == am)
        return;
    m_data.am = am;
    Q_EMIT timeChanged();
}

bool ProfileTimeTrigger::twelveHourClock() const
{
    return account() && account()->amPm();
}

void ProfileTimeTrigger::stepTime(int hour, int minute)
{
    m_data.hour = hour;
    m_data.minute = minute;
    Q_EMIT timeChanged();
}

void ProfileTimeTrigger::increaseHour()
{
    const int last = twelveHourClock() ? 12 : 23;
    const int first = twelveHourClock() ? 1 : 0;
    stepTime(m_data.hour == last ? first : m_data.hour + 1, m_data.minute);
}

void ProfileTimeTrigger::decreaseHour()
{
    const int last = twelveHourClock() ? 12 : 23;
    const int first = twelveHourClock() ? 1 : 0;
    stepTime(m_data.hour == first ? last : m_data.hour - 1, m_data.minute);
}

void ProfileTimeTrigger::increaseMinute()
{
    stepTime(m_data.hour, m_data.minute == 59 ? 0 : m_data.minute + 1);
}

void ProfileTimeTrigger::decreaseMinute()
{
    stepTime(m_data.hour, m_data.minute == 0 ? 59 : m_data.minute - 1);
}

} // namespace data::profile
