#include "data/call/phonecall.h"

#include "data/group.h"

namespace data::call {

Phonecall::Phonecall(QObject *parent)
    : QObject(parent)
{
}

Phonecall::~Phonecall() = default;

void Phonecall::setIsLossRecoveryEnabled(bool enabled)
{
    if (m_isLossRecoveryEnabled == enabled)
        return;
    m_isLossRecoveryEnabled = enabled;
    emit isLossRecoveryEnabledChanged();
}

void Phonecall::setParticipant(const ContactPtr &participant)
{
    if (participant == m_participant)
        return;
    m_participant = participant;
    emit participantChanged();
}

bool Phonecall::isGroupCall() const
{
    return qobject_cast<const Group *>(m_participant.data()) != nullptr;
}

} // namespace data::call
