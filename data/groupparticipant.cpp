/*
 * Ties a contact to a group under a participant name, all handed in at construction; the PIN is
 * set separately and signals only a real change.
 */
#include "groupparticipant.h"

namespace data {

GroupParticipant::GroupParticipant(const ContactPtr &contact, const QString &participantName, const QString &group,
                                   QObject *parent)
    : QObject(parent), m_contact(contact), m_participantName(participantName), m_group(group)
{
}

GroupParticipant::~GroupParticipant() = default;

void GroupParticipant::setPin(const QString &pin)
{
    if (pin == m_pin)
        return;
    m_pin = pin;
    emit pinChanged();
}

} // namespace data
