/*
 * Implements the state shared by the trigger kinds; the public setters stay silent on equal
 * values, so a signal means a real change.
 */
#include "abstractprofiletrigger.h"

#include "data/account.h"

namespace data::profile {

AbstractProfileTrigger::AbstractProfileTrigger(QObject *parent)
    : QObject(parent), m_account(qobject_cast<Account *>(parent)), m_id(QUuid::createUuid())
{}

// The account is not taken from the other trigger, so a clone whose parent is not an Account has
// none.
AbstractProfileTrigger::AbstractProfileTrigger(const AbstractProfileTrigger &other, QObject *parent)
    : QObject(parent), m_enabled(other.m_enabled), m_account(qobject_cast<Account *>(parent)), m_id(other.m_id),
      m_displayName(other.m_displayName)
{}

AbstractProfileTrigger::~AbstractProfileTrigger() = default;

void AbstractProfileTrigger::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void AbstractProfileTrigger::setDisplayName(const QString &displayName)
{
    if (m_displayName == displayName)
        return;
    m_displayName = displayName;
    emit displayNameChanged();
}

QString AbstractProfileTrigger::plainClassName() const
{
    // 15 is the length of "data::profile::"; a kind outside that namespace would lose part of its
    // name.
    return QString::fromUtf8(metaObject()->className()).mid(15);
}

void AbstractProfileTrigger::setTexts(const QString &title, const QString &description, const QString &icon)
{
    m_title = title;
    m_description = description;
    m_icon = icon;
}

} // namespace data::profile
