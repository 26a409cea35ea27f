/*
 * Builds the media streams of a call and derives their names, direction and avatar from the fields
 * set at creation. The factories assign those fields directly, so creating a stream emits no
 * signal. A camera or screen stream later switches between publishing and subscribing in place,
 * through toSubscription() and toPublication(). Both set type and media name first and emit
 * afterwards, so a listener reads a matching pair.
 */
#include "data/mediastream.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/contact.h"
#include "data/rosterlist.h"
#include "util/threadparent.h"

Q_LOGGING_CATEGORY(lcMediaStream, "util.MediaStream")

namespace data::ui {

// Owned by shared pointers; the thread's parent only keeps it from being
// parentless for QML.
MediaStream::MediaStream() : QObject(util::threadParent()) {}

MediaStream::~MediaStream() = default;

MediaStreamPtr MediaStream::create(const vx::proto::rtc::Media &media, const QString &parentId,
                                   const QString &mediaName, const QString &participantName, StreamTypeEnum type,
                                   Account *account)
{
    MediaStreamPtr stream(new MediaStream());
    stream->m_media = media;
    stream->m_parentId = parentId;
    stream->m_mediaName = mediaName;
    stream->m_participantName = participantName;
    stream->m_type = type;
    stream->m_account = account;
    return stream;
}

MediaStreamPtr MediaStream::createForPublisher(const vx::proto::rtc::Media &media, const QString &parentId,
                                               const QString &publisherName, const QString &participantName,
                                               const QString &displayName, StreamTypeEnum type, Account *account)
{
    // The media name has to be null here: effectiveName() then falls back to the publisher's name
    // set below.
    MediaStreamPtr stream = create(media, parentId, QString(), participantName, type, account);
    stream->m_publisherName = publisherName;
    stream->m_displayName = displayName;
    return stream;
}

bool MediaStream::isUnknownParticipant() const
{
    // A case-sensitive test of the end of the path: "room/unknown" matches, "room/Unknown" does
    // not.
    return m_participantName.endsWith(QLatin1String("unknown"));
}

QString MediaStream::participantName() const
{
    // For the participant "room/unknown" with the effective name "cam1" this gives
    // "room/unknown/cam1". The suffix follows the media name, so it can change when the stream is
    // converted.
    return isUnknownParticipant() ? m_participantName + QLatin1Char('/') + effectiveName() : m_participantName;
}

QString MediaStream::effectiveName() const
{
    // Tests for null, not for empty: a media name that was set to an empty string is still
    // returned.
    return m_mediaName.isNull() ? m_publisherName : m_mediaName;
}

bool MediaStream::isPublished() const
{
    // Audio legs count as published; a stream of type None is neither published nor subscribed.
    return m_type == PublishCamera || m_type == PublishScreen || m_type == AsteriskAudio || m_type == PublishAudio;
}

bool MediaStream::isSubscribed() const
{
    return m_type == SubscribeCamera || m_type == SubscribeScreen;
}

bool MediaStream::isScreen() const
{
    return m_type == PublishScreen || m_type == SubscribeScreen;
}

bool MediaStream::isCamera() const
{
    return m_type == PublishCamera || m_type == SubscribeCamera;
}

void MediaStream::setRequestingMedia(bool requesting)
{
    if (requesting == m_requestingMedia)
        return;
    m_requestingMedia = requesting;
    emit requestingMediaChanged();
}

bool MediaStream::toSubscription(const QString &mediaName)
{
    if (m_type != PublishCamera && m_type != PublishScreen)
        return false;
    // The check above leaves two types, so whatever is not the camera is the screen.
    m_type = m_type == PublishCamera ? SubscribeCamera : SubscribeScreen;
    m_mediaName = mediaName;
    setRequestingMedia(false);
    emit streamChanged();
    return true;
}

bool MediaStream::toPublication()
{
    if (m_type != SubscribeCamera && m_type != SubscribeScreen)
        return false;
    const StreamTypeEnum type = m_type == SubscribeCamera ? PublishCamera : PublishScreen;
    qCDebug(lcMediaStream) << "Convert stream" << this
                           << (type == PublishCamera ? "to type PublishCamera" : "to type PublishScreen");
    m_type = type;
    // Null again, so that effectiveName() returns the publisher's name as before the subscription.
    m_mediaName = QString();
    setRequestingMedia(false);
    emit streamChanged();
    return true;
}

QByteArray MediaStream::avatar() const
{
    // The guarded pointer turns null when the account is destroyed, which a stream may outlive.
    if (!m_account)
        return {};
    // Compares the stored path; participantName() could carry an appended stream name and would
    // not match.
    if (m_participantName == m_account->name())
        return m_account->avatar();
    if (m_account->roster()) {
        if (const auto contact = qSharedPointerDynamicCast<Contact>(m_account->roster()->find(m_participantName)))
            return contact->avatar();
    }
    return {};
}

} // namespace data::ui
