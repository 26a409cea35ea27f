#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace data::ui {

class MediaStream;
using MediaStreamPtr = QSharedPointer<MediaStream>;

// One media stream of a call or group call: a camera, screen or audio
// publication of a participant, or the client's subscription of one. Named
// by server resource paths: the media parent (".../media") and the media
// name (parent, "/media-" and digits).
class MediaStream : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString parentId READ parentId CONSTANT)
    Q_PROPERTY(QString participantName READ participantName CONSTANT)
    Q_PROPERTY(QString participantDisplayName READ participantDisplayName CONSTANT)
    Q_PROPERTY(StreamTypeEnum type READ type CONSTANT)
    Q_PROPERTY(QString mediaName READ mediaName CONSTANT)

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

    MediaStream(StreamTypeEnum type, const QString &parentId, const QString &participantName,
                const QString &participantDisplayName);
    ~MediaStream() override;

    StreamTypeEnum type() const { return m_type; }
    QString parentId() const { return m_parentId; }
    QString participantName() const { return m_participantName; }
    QString participantDisplayName() const { return m_participantDisplayName; }
    // The client's own media of this stream; empty for another participant's
    // publication it has not subscribed yet.
    QString mediaName() const { return m_mediaName; }
    void setMediaName(const QString &name) { m_mediaName = name; }
    // The publication's media name while the stream is another participant's.
    QString publisherName() const { return m_publisherName; }
    void setPublisherName(const QString &name) { m_publisherName = name; }
    // The name the stream is known by: its media name, else its publisher's.
    QString effectiveName() const { return m_mediaName.isEmpty() ? m_publisherName : m_mediaName; }

    bool isPublished() const;
    // A caller outside the roster: the participant name ends with "unknown".
    bool isUnknownParticipant() const;

private:
    const StreamTypeEnum m_type;
    const QString m_parentId;
    const QString m_participantName;
    const QString m_participantDisplayName;
    QString m_mediaName;
    QString m_publisherName;
};

} // namespace data::ui

using MediaStreamPtr = data::ui::MediaStreamPtr;
Q_DECLARE_METATYPE(data::ui::MediaStreamPtr)
