#pragma once

#include "data/profile/AbstractProfileTrigger.h"

namespace data::profile {

// Switches into the profile at a time of day on chosen weekdays, in the profile's time zone. The
// hour is 1 to 12 with the AM flag when the account shows a 12-hour clock, 0 to 23 otherwise.
class ProfileTimeTrigger : public data::profile::AbstractProfileTrigger
{
    Q_OBJECT
    Q_PROPERTY(bool monday READ monday WRITE setMonday NOTIFY dayChanged FINAL)
    Q_PROPERTY(bool tuesday READ tuesday WRITE setTuesday NOTIFY dayChanged FINAL)
    Q_PROPERTY(bool wednesday READ wednesday WRITE setWednesday NOTIFY dayChanged FINAL)
    Q_PROPERTY(bool thursday READ thursday WRITE setThursday NOTIFY dayChanged FINAL)
    Q_PROPERTY(bool friday READ friday WRITE setFriday NOTIFY dayChanged FINAL)
    Q_PROPERTY(bool saturday READ saturday WRITE setSaturday NOTIFY dayChanged FINAL)
    Q_PROPERTY(bool sunday READ sunday WRITE setSunday NOTIFY dayChanged FINAL)
    Q_PROPERTY(bool allDays READ allDays NOTIFY allDaysChanged FINAL)
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY timeChanged FINAL)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY timeChanged FINAL)
    Q_PROPERTY(bool am READ am WRITE setAm NOTIFY timeChanged FINAL)

public:
    explicit ProfileTimeTrigger(data::SignedInUser* account);
    ProfileTimeTrigger(const ProfileTimeTrigger& source, data::SignedInUser* account);
    ~ProfileTimeTrigger() override;

    AbstractProfileTrigger* clone(data::SignedInUser* account) override;
    void generateDisplayName() override;

    bool monday() const { return m_data.days[0]; }
    bool tuesday() const { return m_data.days[1]; }
    bool wednesday() const { return m_data.days[2]; }
    bool thursday() const { return m_data.days[3]; }
    bool friday() const { return m_data.days[4]; }
    bool saturday() const { return m_data.days[5]; }
    bool sunday() const { return m_data.days[6]; }
    void setMonday(bool on) { setDay(0, on); }
    void setTuesday(bool on) { setDay(1, on); }
    void setWednesday(bool on) { setDay(2, on); }
    void setThursday(bool on) { setDay(3, on); }
    void setFriday(bool on) { setDay(4, on); }
    void setSaturday(bool on) { setDay(5, on); }
    void setSunday(bool on) { setDay(6, on); }
    // Day 1 is Monday, as Qt::DayOfWeek counts.
    bool day(int dayOfWeek) const { return dayOfWeek >= 1 && dayOfWeek <= 7 && m_data.days[dayOfWeek - 1]; }
    bool allDays() const;
    bool workWeek() const;

    int hour() const { return m_data.hour; }
    void setHour(int hour);
    int minute() const { return m_data.minute; }
    void setMinute(int minute);
    bool am() const { return m_data.am; }
    void setAm(bool am);

public Q_SLOTS:
    void increaseHour();
    void decreaseHour();
    void increaseMinute();
    void decreaseMinute();

Q_SIGNALS:
    void dayChanged();
    void timeChanged();
    void allDaysChanged();

private:
    struct Data
    {
        int hour = 12;
        int minute = 0;
        bool am = true;
        bool days[7] = { false, false, false, false, false, false, false };
    };

    void wire();
    void setDay(int index, bool on);
    bool twelveHourClock() const;
    void stepTime(int hour, int minute);

    Data m_data;
};

} // namespace data::profile
