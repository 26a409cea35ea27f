#include "rosteritem.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSqlRecord>
#include <QTimeZone>

#include "recordcolumns.h"

namespace data {

Q_LOGGING_CATEGORY(lcRosterItem, "data.RosterItem")

namespace {

// Each conversion to Qt::LocalTime has the C library check the system's zone
// file again. Rows come in bursts of thousands, so the system zone is looked
// up at most once a second and each row converted with it.
QDateTime localTimeOf(qint64 msecsSinceEpoch)
{
    thread_local QTimeZone zone;
    thread_local QElapsedTimer age;
    if (!age.isValid() || age.hasExpired(1000)) {
        zone = QTimeZone::systemTimeZone();
        age.start();
    }
    if (!zone.isValid())
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC).toLocalTime();
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, zone);
}

} // namespace

RosterItem::RosterItem(const QString &name) : Contact(name), m_username(name)
{
    // By method index: a functor connection would cost each of the thousands
    // of items of a roster one more allocation.
    static const int doDialIndex = staticMetaObject.indexOfSignal("doDial()");
    static const int logDialIndex = staticMetaObject.indexOfSlot("logDial()");
    QMetaObject::connect(this, doDialIndex, this, logDialIndex);
}

void RosterItem::logDial()
{
    qCDebug(lcRosterItem) << "dial rosteritem:" << this << fullName();
}

RosterItem::~RosterItem() = default;

void RosterItem::setUsername(const QString &username)
{
    if (username == m_username)
        return;
    m_username = username;
    emit usernameChanged();
}

void RosterItem::setBareJid(const QString &bareJid)
{
    if (bareJid == m_bareJid)
        return;
    m_bareJid = bareJid;
    if (name().isEmpty())
        setName(bareJid);
    emit bareJidChanged();
}

void RosterItem::setIsFavorite(bool isFavorite)
{
    if (isFavorite == m_isFavorite)
        return;
    m_isFavorite = isFavorite;
    emit isFavoriteChanged(isFavorite);
}

void RosterItem::setIsHidden(bool isHidden)
{
    if (isHidden == m_isHidden)
        return;
    m_isHidden = isHidden;
    emit isHiddenChanged();
}

void RosterItem::setUnreadMessages(int count)
{
    if (count == m_unreadMessages)
        return;
    m_unreadMessages = count;
    emit unreadMessagesChanged();
}

void RosterItem::setUnreadCalls(int count)
{
    if (count == m_unreadCalls)
        return;
    m_unreadCalls = count;
    emit unreadCallsChanged();
}

void RosterItem::setLastActivity(const QDateTime &time)
{
    // Compares instants; two null date-times are equal.
    if (time == m_lastActivity)
        return;
    m_lastActivity = time;
    emit lastActivityChanged();
}

void RosterItem::setEventTime(qint64 time)
{
    if (time == m_eventTime)
        return;
    m_eventTime = time;
    emit eventTimeChanged();
}

void RosterItem::updateEventTime(qint64 time)
{
    setEventTime(qMax(time, m_eventTime));
}

void RosterItem::setRoleNames(const QSet<QString> &roleNames)
{
    m_roleNames = roleNames;
    emit roleNamesChanged();
}

void RosterItem::updateFromRecord(const QSqlRecord &record)
{
    const RecordColumns columns(record);
    Contact::updateFromRecord(record);
    setIsFavorite(columns.value(QStringLiteral("favorite")).toLongLong() != 0);
    setUsername(columns.value(QStringLiteral("username")).toString());
    setName(columns.value(QStringLiteral("name")).toString());
    // 0 or no value means no activity and reads as the epoch.
    setLastActivity(localTimeOf(columns.value(QStringLiteral("last_activity")).toLongLong()));
    setIsHidden(columns.value(QStringLiteral("hidden")).toLongLong() != 0);
    setEventTime(columns.value(QStringLiteral("event_time")).toLongLong());
}

} // namespace data
