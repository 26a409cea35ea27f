/*
 * Ties a contact to the media streams it has in one group and derives the audio, camera and screen
 * flags from them. Adding a stream only sets flags, while removing one rebuilds them from the
 * streams that remain. Callers without a known contact go through createAnonymous, which makes a
 * stand-alone contact from the stream's own names.
 */
#include "groupparticipant.h"

#include <QCoreApplication>

namespace data {

GroupParticipant::GroupParticipant(const ContactPtr &contact, const QString &participantName, const QString &group,
                                   QObject *parent)
    : QObject(parent), m_contact(contact), m_participantName(participantName), m_group(group)
{
    keepCppOwnership(this);
}

GroupParticipant::~GroupParticipant() = default;

void GroupParticipant::setPin(const QString &pin)
{
    if (pin == m_pin)
        return;
    m_pin = pin;
    emit pinChanged();
}

GroupParticipantPtr GroupParticipant::createAnonymous(const data::ui::MediaStreamPtr &stream, const QString &group)
{
    // Null or a stream of a known participant yields a null pointer, which callers must expect.
    if (!stream || !stream->isUnknownParticipant())
        return {};
    const ContactPtr contact = Contact::create(QString());
    contact->setFullName(QCoreApplication::translate("data::GroupParticipant", "Unknown"));
    contact->setPhoneNumber(stream->participantDisplayName());
    const GroupParticipantPtr participant = GroupParticipantPtr::create(contact, stream->participantName(), group);
    participant->m_isAnonymous = true;
    // Set regardless of the stream's type; a later removeStream recomputes it from the types
    // alone.
    participant->m_audio = true;
    participant->addStream(stream);
    return participant;
}

QString GroupParticipant::anonymousDisplayName() const
{
    if (!m_isAnonymous || !m_contact)
        return QString();
    if (!m_contact->phoneNumber().isEmpty())
        return m_contact->phoneNumber();
    // Reached when the stream gave an empty display name.
    return QCoreApplication::translate("data::GroupParticipant", "Unknown");
}

data::ui::MediaStream *GroupParticipant::cameraStream() const
{
    for (const data::ui::MediaStreamPtr &stream : m_streams) {
        // The first camera stream in the order of adding wins, own or subscribed. The pointer is
        // borrowed from m_streams.
        if (stream->type() == data::ui::MediaStream::PublishCamera
            || stream->type() == data::ui::MediaStream::SubscribeCamera)
            return stream.data();
    }
    return nullptr;
}

void GroupParticipant::classify(const data::ui::MediaStreamPtr &stream)
{
    using S = data::ui::MediaStream;
    switch (stream->type()) {
    case S::AsteriskAudio:
    case S::PublishAudio:
        m_audio = true;
        break;
    case S::PublishCamera:
    case S::SubscribeCamera:
        m_camera = true;
        break;
    case S::PublishScreen:
    case S::SubscribeScreen:
        m_screen = true;
        break;
    case S::None:
        break;
    }
}

void GroupParticipant::addStream(const data::ui::MediaStreamPtr &stream)
{
    if (!stream)
        return;
    // Adding a held stream again makes no second entry, but its type is read anew and the signal
    // still goes out.
    if (!m_streams.contains(stream))
        m_streams.append(stream);
    classify(stream);
    emit mediaAvailableChanged();
}

void GroupParticipant::removeStream(const data::ui::MediaStreamPtr &stream)
{
    if (!m_streams.removeOne(stream))
        return;
    // Another stream may be of the same kind, so no flag can simply be cleared: with two camera
    // streams, removing one leaves m_camera true.
    m_audio = m_screen = m_camera = false;
    for (const data::ui::MediaStreamPtr &remaining : std::as_const(m_streams))
        classify(remaining);
    emit mediaAvailableChanged();
}

void GroupParticipant::clearMedia()
{
    m_audio = m_screen = m_camera = false;
    m_streams.clear();
    emit mediaAvailableChanged();
}

} // namespace data
