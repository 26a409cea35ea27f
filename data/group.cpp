/*
 * Keeps the fields of a group in step with its database row: updateFromRecord passes the columns
 * through the setters, then lets the base class read its share. Whether the group is muted is not
 * stored but derived from the end of the mute. Nothing here watches the clock, so after that end
 * has passed the flag falls only when checkIfMuted or setMuted is called.
 */
#include "group.h"

#include <QSqlRecord>

#include "participantlistmodel.h"
#include "recordcolumns.h"

namespace data {

Group::Group(const QString &name) : RosterItem(name), m_participants(new ParticipantListModel(this)) {}

Group::~Group() = default;

GroupPtr Group::createShared(const QString &name, Account *account)
{
    Q_UNUSED(account)
    return GroupPtr(new Group(name));
}

void Group::setGroupState(GroupState state)
{
    if (state == m_groupState)
        return;
    m_groupState = state;
    emit groupStateChanged();
}

void Group::setDescription(const QString &description)
{
    if (description == m_description)
        return;
    m_description = description;
    emit descriptionChanged();
}

void Group::setUuid(const QString &uuid)
{
    if (uuid == m_uuid)
        return;
    m_uuid = uuid;
    emit uuidChanged();
}

void Group::setPin(const QString &pin)
{
    if (pin == m_pin)
        return;
    m_pin = pin;
    emit pinChanged();
}

void Group::setType(GroupType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

void Group::setPublicUrl(const QUrl &url)
{
    if (url == m_publicUrl)
        return;
    m_publicUrl = url;
    emit publicUrlChanged();
}

void Group::setMutedUntil(const QDateTime &until)
{
    // Validity is compared as well, so going from a set end to an unset one, or back, counts as a
    // change in any case.
    if (until == m_mutedUntil && until.isValid() == m_mutedUntil.isValid())
        return;
    m_mutedUntil = until;
    emit mutedUntilChanged();
    // Runs after mutedUntilChanged, so a directly connected listener to that signal still reads
    // the previous muted value.
    checkIfMuted();
}

void Group::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    emit mutedChanged();
}

void Group::checkIfMuted()
{
    // An end of exactly now counts as over.
    setMuted(m_mutedUntil.isValid() && m_mutedUntil > QDateTime::currentDateTimeUtc());
}

void Group::updateFromRecord(const QSqlRecord &record)
{
    const RecordColumns columns(record);
    // Milliseconds since 1970 in UTC. A stored 0 becomes the start of 1970, which is a valid time
    // but a past one, so the group is not muted.
    setMutedUntil(QDateTime::fromMSecsSinceEpoch(columns.value(QStringLiteral("muted")).toLongLong(), Qt::UTC));
    setDescription(columns.value(QStringLiteral("description")).toString());
    setUuid(columns.value(QStringLiteral("group_uuid")).toString());
    setPin(columns.value(QStringLiteral("group_pin")).toString());
    setType(GroupType(columns.value(QStringLiteral("group_type")).toUInt()));
    setPublicUrl(QUrl(columns.value(QStringLiteral("public_group_url")).toString(), QUrl::TolerantMode));
    RosterItem::updateFromRecord(record);
}

void Group::setContainsVideo(bool containsVideo)
{
    m_containsVideo = containsVideo;
    emit containsVideoChanged();
}

} // namespace data
