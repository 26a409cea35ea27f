#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include "rtc.pb.h"

namespace data {
class Account;
}

namespace data::ui {

class MediaStream;
using MediaStreamPtr = QSharedPointer<MediaStream>;

// One WebRTC media of a video call or group conference: the user's own
// camera or screen, a subscription to another participant's, or an audio
// leg. Shared pointers decide its lifetime.
class MediaStream : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString parentId READ parentId NOTIFY streamChanged)
    Q_PROPERTY(QString mediaName READ mediaName NOTIFY streamChanged)
    Q_PROPERTY(QString participantName READ participantName NOTIFY streamChanged)
    Q_PROPERTY(QString participantDisplayName READ participantDisplayName NOTIFY streamChanged)
    Q_PROPERTY(StreamTypeEnum type READ type CONSTANT)
    Q_PROPERTY(bool isScreen READ isScreen NOTIFY streamChanged)
    Q_PROPERTY(bool isCamera READ isCamera NOTIFY streamChanged)

public:
    enum StreamTypeEnum {
        None = 0,
        PublishCamera = 1,
        PublishScreen = 2,
        SubscribeCamera = 3,
        SubscribeScreen = 4,
        AsteriskAudio = 5,
        PublishAudio = 6,
    };
    Q_ENUM(StreamTypeEnum)

    ~MediaStream() override;

    static MediaStreamPtr create(const vx::proto::rtc::Media &media, const QString &parentId, const QString &mediaName,
                                 const QString &participantName, StreamTypeEnum type, Account *account);
    // Another participant's publication: no media name of its own yet.
    static MediaStreamPtr createForPublisher(const vx::proto::rtc::Media &media, const QString &parentId,
                                             const QString &publisherName, const QString &participantName,
                                             const QString &displayName, StreamTypeEnum type, Account *account);

    const vx::proto::rtc::Media &media() const { return m_media; }
    vx::proto::rtc::Media &media() { return m_media; }
    QString parentId() const { return m_parentId; }
    QString mediaName() const { return m_mediaName; }
    QString publisherName() const { return m_publisherName; }
    // The media name, or the publisher's media name while this stream has none.
    QString effectiveName() const;
    StreamTypeEnum type() const { return m_type; }

    // A caller outside the roster: the participant path ends with "unknown".
    bool isUnknownParticipant() const;
    // The participant path; for an unknown caller with the stream's name
    // appended, so that several such callers stay apart.
    QString participantName() const;
    // The display name given at creation. The contact look-up that fills it
    // otherwise comes with the video call views.
    QString participantDisplayName() const { return m_displayName; }

    // The avatar bytes of the participant's contact; empty without one.
    QByteArray avatar() const;

    bool isPublished() const;
    bool isSubscribed() const;
    bool isScreen() const;
    bool isCamera() const;

    bool requestingMedia() const { return m_requestingMedia; }
    void setRequestingMedia(bool requesting);

    // A publication becomes the granted subscription named mediaName; false
    // (and no change) for any other type.
    bool toSubscription(const QString &mediaName);
    // A subscription falls back to the publication; false for any other type.
    bool toPublication();

signals:
    void streamChanged();
    void requestingMediaChanged();

private:
    MediaStream();

    vx::proto::rtc::Media m_media;
    QPointer<Account> m_account;
    QString m_parentId;
    QString m_mediaName;
    QString m_participantName;
    QString m_publisherName;
    QString m_displayName;
    StreamTypeEnum m_type = None;
    bool m_requestingMedia = false;
};

} // namespace data::ui

using MediaStreamPtr = data::ui::MediaStreamPtr;
Q_DECLARE_METATYPE(data::ui::MediaStreamPtr)
