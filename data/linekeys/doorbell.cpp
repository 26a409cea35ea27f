/*
 * Keeps a doorbell's image, video and door-opening data and refreshes them from a database row.
 * The video URL is held twice, in full and without user info, and one setter updates both
 * together.
 */
#include "doorbell.h"

#include <QSqlRecord>
#include <QUrl>

#include "data/recordcolumns.h"
#include "util/numbers.h"

namespace data {

Doorbell::Doorbell(const QString &name) : RosterItem(name), m_phoneState(PhoneState::create()) {}

Doorbell::~Doorbell() = default;

DoorbellPtr Doorbell::create(const QString &name)
{
    return DoorbellPtr(new Doorbell(name));
}

void Doorbell::setImageUrl(const QString &url)
{
    if (url == m_imageUrl)
        return;
    m_imageUrl = url;
    emit imageUrlChanged();
}

QString Doorbell::withoutUserInfo(const QString &url)
{
    if (url.isEmpty())
        return QString();
    const QUrl parsed(url, QUrl::TolerantMode);
    // A URL without user info is returned as given, so that a round trip through QUrl cannot
    // change its spelling.
    if (parsed.userInfo().isEmpty())
        return url;
    return parsed.toString(QUrl::RemoveUserInfo);
}

void Doorbell::setVideoUrl(const QString &url)
{
    const QString stripped = withoutUserInfo(url);
    // Both forms are compared because a new password changes only the full URL; videoUrlChanged is
    // emitted then too.
    if (stripped == m_videoUrl && url == m_fullVideoUrl)
        return;
    m_videoUrl = stripped;
    m_fullVideoUrl = url;
    emit videoUrlChanged();
}

QString Doorbell::prettyVideoUrl() const
{
    return QUrl(m_videoUrl, QUrl::TolerantMode).toDisplayString(QUrl::RemoveUserInfo);
}

void Doorbell::setCanOpen(bool canOpen)
{
    if (canOpen == m_canOpen)
        return;
    m_canOpen = canOpen;
    emit canOpenChanged();
}

void Doorbell::setPhoneState(const PhoneStatePtr &phoneState)
{
    m_phoneState = phoneState;
    emit phoneStateChanged();
}

void Doorbell::updateFromRecord(const QSqlRecord &record)
{
    const RecordColumns columns(record);
    RosterItem::updateFromRecord(record);
    setImageUrl(columns.value(QStringLiteral("doorbell_image_url")).toString());
    // The row holds the URL without credentials. When it still names the
    // camera of the full URL held in memory, keep that one for the video
    // window; otherwise the row wins.
    const QString storedUrl = withoutUserInfo(columns.value(QStringLiteral("doorbell_video_url")).toString());
    // On a match setVideoUrl() must not run: given the stored URL, it would overwrite the full one
    // and lose the credentials.
    if (storedUrl != m_videoUrl || withoutUserInfo(m_fullVideoUrl) != storedUrl)
        setVideoUrl(storedUrl);
    setCanOpen(util::integerOf<qint64>(columns.value(QStringLiteral("doorbell_can_open_door")), 0,
                                       util::Fraction::Truncate)
               != 0);
    // A new object replaces the old state instead of altering it, so holders of the former pointer
    // see no change. phoneStateChanged therefore follows each row, even for an equal state.
    const PhoneStatePtr phoneState = PhoneState::create();
    phoneState->setType(util::integerOf<int>(columns.value(QStringLiteral("phone_state"))));
    setPhoneState(phoneState);
}

} // namespace data
