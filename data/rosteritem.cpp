/*
 * Holds the state of one roster entry and announces its changes. Most setters return early on an
 * equal value, so bindings and the lists that watch an entry are woken only by real changes.
 * updateFromRecord passes a stored row through those same setters after the base class has read
 * its share, so reading an unchanged row again raises none of their signals. Dialling is decided
 * elsewhere; dialAction only gathers the facts for it.
 */
#include "rosteritem.h"

#include <QLoggingCategory>
#include <QSqlRecord>

#include "dialdecision.h"
#include "recordcolumns.h"
#include "util/numbers.h"

namespace data {

Q_LOGGING_CATEGORY(lcRosterItem, "data.RosterItem")

RosterItem::RosterItem(const QString &name) : Contact(name), m_username(name)
{
    connectDialLog();
}

RosterItem::RosterItem(const QString &name, LeftUnmarkedForQml tag) : Contact(name, tag), m_username(name)
{
    connectDialLog();
}

void RosterItem::connectDialLog()
{
    // By method index: a functor connection would cost each of the thousands
    // of items of a roster one more allocation.
    static const int doDialIndex = staticMetaObject.indexOfSignal("doDial()");
    // Both signatures are looked up as text, so renaming either method must be repeated here: the
    // compiler will not notice a mismatch. The indexes hold for derived classes too, hence one
    // look-up serves all items.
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
    // An entry without a name takes its JID as one, before the signal, so that listeners to
    // bareJidChanged already find it. An existing name is kept.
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
    // With 500 stored, a given 300 leaves 500 and emits nothing, as setEventTime sees an equal
    // value.
    setEventTime(qMax(time, m_eventTime));
}

void RosterItem::setRoleNames(const QSet<QString> &roleNames)
{
    m_roleNames = roleNames;
    emit roleNamesChanged();
}

void RosterItem::updateFromRecord(const QSqlRecord &record)
{
    // Keeps a reference to record, which must therefore stay unchanged until this method ends. A
    // column that is absent reads as an invalid value, so a record without "username" clears the
    // username and does not keep the old one.
    const RecordColumns columns(record);
    Contact::updateFromRecord(record);
    // Any whole number other than 0 counts as set.
    setIsFavorite(util::integerOf<qint64>(columns.value(QStringLiteral("favorite")), 0, util::Fraction::Truncate) != 0);
    setUsername(columns.value(QStringLiteral("username")).toString());
    setName(columns.value(QStringLiteral("name")).toString());
    // 0 or no value means no activity and reads as the epoch. Held in UTC,
    // as the store's other activity reads give it: readers compare instants,
    // and a UTC time costs neither a zone look-up nor an allocation.
    setLastActivity(QDateTime::fromMSecsSinceEpoch(
            util::integerOf<qint64>(columns.value(QStringLiteral("last_activity")), 0, util::Fraction::Truncate),
            Qt::UTC));
    setIsHidden(util::integerOf<qint64>(columns.value(QStringLiteral("hidden")), 0, util::Fraction::Truncate) != 0);
    setEventTime(util::integerOf<qint64>(columns.value(QStringLiteral("event_time")), 0, util::Fraction::Truncate));
}

QString RosterItem::dialAction(bool accountOffline, bool mobile, bool hasDevice) const
{
    // The entry supplies its own part of the situation; the three flags are facts only the caller
    // knows and must be filled in before decideDial reads them.
    DialSituation situation = dialSituationOf(*this);
    situation.accountOffline = accountOffline;
    situation.mobile = mobile;
    situation.hasDevice = hasDevice;
    return dialActionName(decideDial(situation));
}

} // namespace data
