/*
 * Declares a trigger whose time and weekdays can be bound as properties. The seven day properties
 * share one array and one change signal, as hour, minute and am share timeChanged, so a listener
 * learns that something changed and reads the values again. The array index runs from Monday at 0
 * to Sunday at 6, and the getters, setters and summary rely on that order.
 */
#pragma once

#include "data/profiles/abstractprofiletrigger.h"

namespace data::profile {

// Switches to the profile at a time of day on chosen weekdays. The hour is
// 1 to 12 with am in the 12-hour clock, 0 to 23 otherwise; the summary
// shows only the days.
class ProfileTimeTrigger : public AbstractProfileTrigger
{
    Q_OBJECT
    Q_PROPERTY(bool monday READ monday WRITE setMonday NOTIFY dayChanged)
    Q_PROPERTY(bool tuesday READ tuesday WRITE setTuesday NOTIFY dayChanged)
    Q_PROPERTY(bool wednesday READ wednesday WRITE setWednesday NOTIFY dayChanged)
    Q_PROPERTY(bool thursday READ thursday WRITE setThursday NOTIFY dayChanged)
    Q_PROPERTY(bool friday READ friday WRITE setFriday NOTIFY dayChanged)
    Q_PROPERTY(bool saturday READ saturday WRITE setSaturday NOTIFY dayChanged)
    Q_PROPERTY(bool sunday READ sunday WRITE setSunday NOTIFY dayChanged)
    Q_PROPERTY(bool allDays READ allDays NOTIFY allDaysChanged)
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY timeChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY timeChanged)
    Q_PROPERTY(bool am READ am WRITE setAm NOTIFY timeChanged)
public:
    explicit ProfileTimeTrigger(QObject *parent);
    // Copies time and days from other; the new object gets its own signal connections and its own
    // parent.
    ProfileTimeTrigger(const ProfileTimeTrigger &other, QObject *parent);
    ~ProfileTimeTrigger() override;

    bool monday() const { return m_days[0]; }
    bool tuesday() const { return m_days[1]; }
    bool wednesday() const { return m_days[2]; }
    bool thursday() const { return m_days[3]; }
    bool friday() const { return m_days[4]; }
    bool saturday() const { return m_days[5]; }
    bool sunday() const { return m_days[6]; }
    // The day setters differ only in the index they pass; comparison and signal are left to
    // setDay.
    void setMonday(bool on) { setDay(0, on); }
    void setTuesday(bool on) { setDay(1, on); }
    void setWednesday(bool on) { setDay(2, on); }
    void setThursday(bool on) { setDay(3, on); }
    void setFriday(bool on) { setDay(4, on); }
    void setSaturday(bool on) { setDay(5, on); }
    void setSunday(bool on) { setDay(6, on); }
    // Computed from the days on each call and has no setter; to select the whole week, each day is
    // set.
    bool allDays() const;
    bool isWorkWeek() const;

    int hour() const { return m_hour; }
    // Stores the hour as given, without converting between clocks, so the caller supplies one that
    // fits the clock in use.
    void setHour(int hour);
    int minute() const { return m_minute; }
    void setMinute(int minute);
    // Means something only together with a 12-hour value of hour.
    bool am() const { return m_am; }
    void setAm(bool am);

    AbstractProfileTrigger *clone(QObject *parent) const override;
    // Runs by itself after a day change; a call from outside is needed only when something else
    // affects the text, such as the language.
    void updateDisplayName() override;

public slots:
    // Steps wrap within the clock's range and never touch am.
    void increaseHour();
    void decreaseHour();
    void increaseMinute();
    void decreaseMinute();

signals:
    void dayChanged();
    void timeChanged();
    // Follows every dayChanged, even when allDays keeps its value.
    void allDaysChanged();

private:
    void init();
    // The index must be 0 to 6, as it is used on the array unchecked.
    void setDay(int index, bool on);
    // Asked anew at each hour step, so a changed setting applies from the next step on.
    bool twelveHourClock() const;

    // With am set, the defaults read as 12:00 am on the 12-hour clock and as 12:00 on the 24-hour
    // clock.
    int m_hour = 12;
    int m_minute = 0;
    bool m_am = true;
    bool m_days[7] = {false, false, false, false, false, false, false};
};

} // namespace data::profile
