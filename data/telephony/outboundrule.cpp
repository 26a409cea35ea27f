/*
 * Holds a fixed prefix and a replaceable contact, and announces a contact change only when the
 * pointer differs.
 */
#include "data/telephony/outboundrule.h"

namespace data {

OutboundRule::OutboundRule(const ContactPtr &contact, const QString &prefix) : m_prefix(prefix), m_contact(contact)
{
    keepCppOwnership(this);
}

OutboundRule::~OutboundRule() = default;

OutboundRulePtr OutboundRule::create(const ContactPtr &contact, const QString &prefix)
{
    return OutboundRulePtr(new OutboundRule(contact, prefix));
}

void OutboundRule::setContact(const ContactPtr &contact)
{
    if (m_contact == contact)
        return;
    m_contact = contact;
    emit contactChanged();
}

QString OutboundRule::displayText() const
{
    // Without a contact, prefix "default" gives ": default". Both values go into one arg call, so
    // a "%2" inside a name stays literal.
    return QStringLiteral("%1: %2").arg(m_contact ? m_contact->fullName() : QString(), m_prefix);
}

} // namespace data
