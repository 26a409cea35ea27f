/*
 * Keeps a group's properties, its three filtered member views and the timer that ends a mute.
 * Values arrive from a database record through updateFromRecord, whose setters signal only real
 * changes. A new conference state makes all views filter again, and whether video is present is
 * then read from the camera view's row count. Setting the end of a mute updates the muted flag and
 * starts or stops the timer, which checks the flag again when it fires.
 */
#include "group.h"

#include <QLoggingCategory>
#include <QSqlRecord>
#include <QTimer>

#include <limits>

#include "data/account.h"
#include "data/recordcolumns.h"
#include "data/storedenum.h"
#include "participantlistmodel.h"
#include "participantlistproxymodel.h"
#include "util/numbers.h"

Q_LOGGING_CATEGORY(lcGroup, "data.Group")

namespace data {

namespace {

// The mute timer wakes the group this long after the mute ended.
constexpr qint64 MuteGraceMs = 4000;
// A QTimer's interval is an int of milliseconds (about 24.8 days); longer
// mutes are waited for in steps of this size.
constexpr qint64 MaxTimerStepMs = std::numeric_limits<int>::max();

} // namespace

Group::Group(const QString &name, Account *account)
    : RosterItem(name), m_participants(std::make_unique<ParticipantListModel>()), m_muteTimer(new QTimer(this))
{
    m_muteTimer->setObjectName(QStringLiteral("muteTimer"));
    m_muteTimer->setSingleShot(true);
    // Without an account the member model still exists, but the proxies stay null and the timer
    // unconnected. Methods that use the proxies therefore check for null.
    if (!account) {
        qCCritical(lcGroup) << "Can not cast parent to Account. This should never happen.";
        return;
    }
    // The proxies go with the group: a roster read anew makes every group
    // again, and proxies left behind would pile up on the account.
    m_participantsProxy = new ParticipantListProxyModel(account);
    m_activeProxy = new ParticipantListProxyModel(account);
    m_activeVideoProxy = new ParticipantListProxyModel(account);
    for (ParticipantListProxyModel *proxy : {m_participantsProxy, m_activeProxy, m_activeVideoProxy})
        proxy->setParent(this);
    // The timeout may be just one step of a long mute, so the timer is armed again while the mute
    // still holds.
    connect(m_muteTimer, &QTimer::timeout, this, [this] {
        checkIfMuted();
        if (m_muted)
            armMuteTimer();
    });
    for (ParticipantListProxyModel *proxy : {m_participantsProxy, m_activeProxy, m_activeVideoProxy})
        proxy->setSourceModel(m_participants.get());
    m_activeProxy->setFilterType(ParticipantListProxyModel::ActiveMedia);
    m_activeVideoProxy->setFilterType(ParticipantListProxyModel::ActiveCamera);
    m_participantsProxy->invalidateAndSort();
    // A change in the member count filters and sorts the full view again; the two active views are
    // not connected here.
    connect(m_participants.get(), &ParticipantListModel::countChanged, m_participantsProxy,
            &ParticipantListProxyModel::invalidateAndSort);
}

// As children of the group the proxies would otherwise be deleted by the QObject destructor, which
// runs after m_participants is already destroyed. Deleting them here also takes them off the child
// list, and null pointers do no harm.
Group::~Group()
{
    // The proxies go before the model they show.
    delete m_participantsProxy;
    delete m_activeProxy;
    delete m_activeVideoProxy;
}

GroupPtr Group::createShared(const QString &name, Account *account)
{
    return GroupPtr(new Group(name, account));
}

bool Group::containsVideo() const
{
    return m_activeVideoProxy && m_activeVideoProxy->rowCount() > 0;
}

void Group::setGroupState(GroupState state)
{
    if (state == m_groupState)
        return;
    m_groupState = state;
    // Counted before the views filter again, so it can be compared with the count afterwards.
    const bool hadVideo = containsVideo();
    for (ParticipantListProxyModel *proxy : {m_participantsProxy, m_activeProxy, m_activeVideoProxy}) {
        if (proxy)
            proxy->invalidateAndSort();
    }
    if (hadVideo && !containsVideo())
        emit allVideoStreamsRemoved();
    // Sent on every state change, even when the answer stays the same.
    emit containsVideoChanged();
    emit groupStateChanged();
}

void Group::removeParticipant(const QString &participantUri)
{
    const GroupParticipantPtr participant = m_participants->participantByName(participantUri);
    if (!participant)
        return;
    if (participant->isAnonymous()) {
        // One request goes out per stream; the participant itself is not taken out of the model
        // here.
        for (const data::ui::MediaStreamPtr &stream : participant->streams())
            emit doHangupMediaStream(stream);
        return;
    }
    emit doRemoveParticipant(participantUri);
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
    // Validity is compared too, so a switch between an invalid and a valid time counts as a change
    // whatever the equality operator makes of the pair.
    if (until == m_mutedUntil && until.isValid() == m_mutedUntil.isValid())
        return;
    m_mutedUntil = until;
    // Needs the new end time already stored. Listeners to mutedChanged are thus told before those
    // to mutedUntilChanged, yet read the new time.
    checkIfMuted();
    if (m_muted)
        armMuteTimer();
    else
        m_muteTimer->stop();
    emit mutedUntilChanged();
}

void Group::armMuteTimer()
{
    // Without an account the timer is not connected: nothing to arm.
    if (!m_participantsProxy)
        return;
    const qint64 remaining = QDateTime::currentDateTimeUtc().msecsTo(m_mutedUntil) + MuteGraceMs;
    // A mute ending in 10 seconds waits 14000 ms. One of 30 days needs 2592004000 ms, more than an
    // int holds, so the first wait is 2147483647 ms and the timeout arms the rest. An end long
    // past gives 0.
    m_muteTimer->start(int(qBound<qint64>(0, remaining, MaxTimerStepMs)));
}

void Group::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    // The end time is left alone, so the next checkIfMuted may overrule a value set directly.
    m_muted = muted;
    emit mutedChanged();
}

void Group::checkIfMuted()
{
    setMuted(m_mutedUntil.isValid() && m_mutedUntil > QDateTime::currentDateTimeUtc());
}

void Group::updateFromRecord(const QSqlRecord &record)
{
    const RecordColumns columns(record);
    // A stored 0 becomes the start of 1970, a valid time in the past, so the group counts as not
    // muted.
    setMutedUntil(QDateTime::fromMSecsSinceEpoch(
            util::integerOf<qint64>(columns.value(QStringLiteral("muted")), 0, util::Fraction::Truncate), Qt::UTC));
    setDescription(columns.value(QStringLiteral("description")).toString());
    setUuid(columns.value(QStringLiteral("group_uuid")).toString());
    setPin(columns.value(QStringLiteral("group_pin")).toString());
    setType(storedEnum(columns.value(QStringLiteral("group_type")), Unknown));
    setPublicUrl(QUrl(columns.value(QStringLiteral("public_group_url")).toString(), QUrl::TolerantMode));
    // The base class comes last, when the group's own fields already hold the record's values.
    RosterItem::updateFromRecord(record);
}

} // namespace data
