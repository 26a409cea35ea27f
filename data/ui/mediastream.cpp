/*
 * Stores a stream's fixed identity and derives two yes-or-no answers from its type and participant
 * name.
 */
#include "mediastream.h"

namespace data::ui {

MediaStream::MediaStream(StreamTypeEnum type, const QString &parentId, const QString &participantName,
                         const QString &participantDisplayName)
    : m_type(type),
      m_parentId(parentId),
      m_participantName(participantName),
      m_participantDisplayName(participantDisplayName)
{
}

MediaStream::~MediaStream() = default;

bool MediaStream::isPublished() const
{
    // The subscribe types and None give false, so a new publishing type must be added here.
    return m_type == PublishCamera || m_type == PublishScreen || m_type == AsteriskAudio || m_type == PublishAudio;
}

bool MediaStream::isUnknownParticipant() const
{
    // The comparison is case-sensitive, and an empty name gives false.
    return m_participantName.endsWith(QLatin1String("unknown"));
}

} // namespace data::ui
