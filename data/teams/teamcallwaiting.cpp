/*
 * Holds one waiting call and works out its waiting time from a stored start second and a
 * replaceable clock. Both constructors reduce their entry to that start second, then join the
 * shared timer, whose timeout is passed on as waitingTimeChanged. A count of living calls starts
 * the timer with the first and stops it with the last.
 */
#include "data/teams/teamcallwaiting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include "cmd/queue/queuecallentry.h"
#include "data/label.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "team.pb.h"

namespace data::queue {

namespace {
TeamCallWaiting::Clock &clockFunction()
{
    static TeamCallWaiting::Clock clock;
    return clock;
}

// One tick for all waiting calls, running while any exists: a timer per call
// woke the event loop hundreds of times a second with a busy queue.
int g_tickFollowers = 0;

QPointer<QTimer> &tickTimer()
{
    static QPointer<QTimer> tick;
    return tick;
}

// Creates the timer on first use with the application as parent; the QPointer turns null when the
// application deletes it.
QTimer *waitingTick()
{
    QPointer<QTimer> &tick = tickTimer();
    if (!tick) {
        tick = new QTimer(QCoreApplication::instance());
        tick->setInterval(1000);
    }
    return tick;
}
} // namespace

void TeamCallWaiting::setClock(const Clock &clock)
{
    clockFunction() = clock;
}

qint64 TeamCallWaiting::now()
{
    const Clock &clock = clockFunction();
    return clock ? clock() : QDateTime::currentSecsSinceEpoch();
}

TeamCallWaiting::TeamCallWaiting(const vx::proto::team::QueueCallEntry &entry, QObject *parent)
    : QObject(parent), m_caller(VesmorPhonebookEntry::createNew(QString(), false, true, QString())),
      m_since(entry.has_since() ? entry.since().seconds() : now()), m_phonecall(entry.phonecall()),
      m_labels(new LabelListModel(this))
{
    m_caller->setPhoneNumber(QString::fromStdString(entry.number()));
    m_caller->setFullName(QString::fromStdString(entry.display_name()));
    for (const auto &label : entry.labels())
        m_labels->addLabel(Label::create(label));
    followTick();
}

// Turns an elapsed time into a start: at clock 1000 a waitingTime of 30 stores 970, so five
// seconds later waitingSeconds() gives 35. Zero or less counts from now.
TeamCallWaiting::TeamCallWaiting(const vx::cmd::queue::QueueCallEntry &entry, QObject *parent)
    : QObject(parent), m_caller(VesmorPhonebookEntry::createShared(entry.phonebookEntry(), true, QString())),
      m_since(entry.waitingTime() > 0 ? now() - entry.waitingTime() : now()), m_phonecall(entry.phonecall()),
      m_labels(new LabelListModel(entry.labelList(), this))
{
    followTick();
}

TeamCallWaiting::~TeamCallWaiting()
{
    // The tick goes with the application; a call outliving it has none to stop.
    if (--g_tickFollowers == 0 && tickTimer())
        tickTimer()->stop();
}

void TeamCallWaiting::followTick()
{
    QTimer *tick = waitingTick();
    connect(tick, &QTimer::timeout, this, &TeamCallWaiting::waitingTimeChanged);
    // The old count is tested, so only the step from 0 to 1 starts the timer.
    if (g_tickFollowers++ == 0)
        tick->start();
}

QString TeamCallWaiting::name() const
{
    const QString fullName = m_caller->fullName();
    return fullName.isEmpty() ? number() : fullName;
}

QString TeamCallWaiting::number() const
{
    return m_caller->phoneNumber();
}

QString TeamCallWaiting::caption() const
{
    const QString shown = name();
    // name() falls back to the number, so equality here means there is no separate name to show.
    return shown == number() ? tr("Unknown") : shown;
}

qint64 TeamCallWaiting::waitingSeconds() const
{
    // A start ahead of the local clock reads as 0, not as a negative wait.
    return qMax<qint64>(0, now() - m_since);
}

QTime TeamCallWaiting::waitingTime() const
{
    // Wraps after a day because QTime ends at 23:59:59: 90000 seconds show as 01:00:00.
    return QTime(0, 0).addSecs(int(waitingSeconds() % 86400));
}

} // namespace data::queue
