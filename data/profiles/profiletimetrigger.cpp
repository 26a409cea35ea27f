/*
 * Keeps a time of day and a set of weekdays, and derives a readable summary from the days. Setters
 * and step slots change a field and emit dayChanged or timeChanged; the connections made in init
 * pass these on as profileTriggerChanged, the one signal a trigger list listens to. A day change
 * also rebuilds the summary, while a time change leaves it alone. Both constructors run init, so a
 * copy is wired like a new trigger.
 */
#include "profiletimetrigger.h"

#include <QStringList>

#include "data/account.h"
#include "data/environment.h"

namespace data::profile {

ProfileTimeTrigger::ProfileTimeTrigger(QObject *parent) : AbstractProfileTrigger(parent)
{
    init();
}

ProfileTimeTrigger::ProfileTimeTrigger(const ProfileTimeTrigger &other, QObject *parent)
    : AbstractProfileTrigger(other, parent)
{
    init();
    // The fields are written directly rather than through the setters, so copying emits neither
    // dayChanged nor timeChanged.
    m_hour = other.m_hour;
    m_minute = other.m_minute;
    m_am = other.m_am;
    std::copy(std::begin(other.m_days), std::end(other.m_days), std::begin(m_days));
    // init built the summary while all days were still off, so it has to be built again from the
    // copied days.
    updateDisplayName();
}

ProfileTimeTrigger::~ProfileTimeTrigger() = default;

void ProfileTimeTrigger::init()
{
    connect(this, &ProfileTimeTrigger::dayChanged, this, &AbstractProfileTrigger::profileTriggerChanged);
    connect(this, &ProfileTimeTrigger::timeChanged, this, &AbstractProfileTrigger::profileTriggerChanged);
    connect(this, &AbstractProfileTrigger::enabledChanged, this, &AbstractProfileTrigger::profileTriggerChanged);
    connect(this, &AbstractProfileTrigger::displayNameChanged, this, &AbstractProfileTrigger::profileTriggerChanged);
    // allDays is derived from the seven days, so a change of one day may change it; the signal is
    // sent without checking whether it did.
    connect(this, &ProfileTimeTrigger::dayChanged, this, &ProfileTimeTrigger::allDaysChanged);
    connect(this, &ProfileTimeTrigger::dayChanged, this, [this] { updateDisplayName(); });
    // No day has changed yet at this point, so the first summary must be requested explicitly.
    updateDisplayName();
    setTexts(tr("Time Trigger"), tr("Switch Profile depending on a specified time and day setting"),
             QStringLiteral("schedule"));
}

void ProfileTimeTrigger::setDay(int index, bool on)
{
    // Writing the same value again stays silent, which keeps a two-way binding from looping.
    if (m_days[index] == on)
        return;
    m_days[index] = on;
    emit dayChanged();
}

bool ProfileTimeTrigger::allDays() const
{
    return std::all_of(std::begin(m_days), std::end(m_days), [](bool on) { return on; });
}

bool ProfileTimeTrigger::isWorkWeek() const
{
    // Saturday and Sunday must be off, so a full week does not count as a work week.
    return m_days[0] && m_days[1] && m_days[2] && m_days[3] && m_days[4] && !m_days[5] && !m_days[6];
}

void ProfileTimeTrigger::setHour(int hour)
{
    if (m_hour == hour)
        return;
    m_hour = hour;
    emit timeChanged();
}

void ProfileTimeTrigger::setMinute(int minute)
{
    if (m_minute == minute)
        return;
    m_minute = minute;
    emit timeChanged();
}

void ProfileTimeTrigger::setAm(bool am)
{
    if (m_am == am)
        return;
    m_am = am;
    emit timeChanged();
}

AbstractProfileTrigger *ProfileTimeTrigger::clone(QObject *parent) const
{
    // Creating the concrete type here lets a caller that knows only AbstractProfileTrigger copy
    // the time and days as well.
    return new ProfileTimeTrigger(*this, parent);
}

void ProfileTimeTrigger::updateDisplayName()
{
    if (allDays()) {
        setDisplayName(tr("Monday to Sunday"));
        return;
    }
    if (isWorkWeek()) {
        setDisplayName(tr("Monday to Friday"));
        return;
    }
    // With Monday and Wednesday on, the loop collects two entries and the result is "Mon. Wed.".
    // The texts are translated on each call, so a later call follows a language change.
    const QString shortNames[7] = {tr("Mon."), tr("Tue."), tr("Wed."), tr("Thu."), tr("Fri."), tr("Sat."), tr("Sun.")};
    QStringList days;
    for (int i = 0; i < 7; ++i) {
        if (m_days[i])
            days << shortNames[i];
    }
    setDisplayName(days.isEmpty() ? tr("No days configured yet") : days.join(QLatin1Char(' ')));
}

bool ProfileTimeTrigger::twelveHourClock() const
{
    // Without an account or environment the 24-hour clock applies.
    return account() && account()->environment() && account()->environment()->amPm();
}

void ProfileTimeTrigger::increaseHour()
{
    // The 12-hour clock goes from 12 to 1, the 24-hour clock from 23 to 0. A step changes the
    // value in either case, so the signal needs no comparison.
    if (twelveHourClock())
        m_hour = m_hour == 12 ? 1 : m_hour + 1;
    else
        m_hour = m_hour == 23 ? 0 : m_hour + 1;
    emit timeChanged();
}

void ProfileTimeTrigger::decreaseHour()
{
    // The mirror of increaseHour: 1 goes to 12, or 0 to 23.
    if (twelveHourClock())
        m_hour = m_hour == 1 ? 12 : m_hour - 1;
    else
        m_hour = m_hour == 0 ? 23 : m_hour - 1;
    emit timeChanged();
}

void ProfileTimeTrigger::increaseMinute()
{
    // Going from 59 to 0 does not carry into the hour, so 10:59 becomes 10:00.
    m_minute = m_minute == 59 ? 0 : m_minute + 1;
    emit timeChanged();
}

void ProfileTimeTrigger::decreaseMinute()
{
    m_minute = m_minute == 0 ? 59 : m_minute - 1;
    emit timeChanged();
}

} // namespace data::profile
