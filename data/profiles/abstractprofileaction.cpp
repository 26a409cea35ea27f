/*
 * Holds the state that the action kinds share and announces changes to it. A kind calls setKind
 * for its fixed texts and can use rosterName when it builds its summary. Both constructors take
 * the account from the parent they are given, not from a copied action.
 */
#include "abstractprofileaction.h"

#include "data/account.h"
#include "data/rosteritem.h"
#include "data/rosterlist.h"

namespace data::profile {

// A parent that is not an Account leaves the account null, which rosterName allows for.
AbstractProfileAction::AbstractProfileAction(QObject *parent)
    : QObject(parent), m_id(QUuid::createUuid()), m_account(qobject_cast<Account *>(parent))
{}

AbstractProfileAction::AbstractProfileAction(const AbstractProfileAction &other, QObject *parent)
    : QObject(parent), m_id(other.m_id), m_displayName(other.m_displayName), m_active(other.m_active),
      m_activateAction(other.m_activateAction), m_type(other.m_type), m_title(other.m_title),
      m_description(other.m_description), m_icon(other.m_icon), m_account(qobject_cast<Account *>(parent))
{}

AbstractProfileAction::~AbstractProfileAction() = default;

void AbstractProfileAction::setDisplayName(const QString &displayName)
{
    if (m_displayName == displayName)
        return;
    m_displayName = displayName;
    emit displayNameChanged();
}

void AbstractProfileAction::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit profileActionChanged();
    emit activeChanged();
}

void AbstractProfileAction::setActivateAction(bool activateAction)
{
    if (m_activateAction == activateAction)
        return;
    m_activateAction = activateAction;
    emit activateActionChanged();
}

QString AbstractProfileAction::plainClassName() const
{
    // Skips the 15 characters of "data::profile::". The name is that of the runtime class, so
    // "data::profile::ChangeFollowMeAction" gives "ChangeFollowMeAction".
    return QString::fromUtf8(metaObject()->className()).mid(15);
}

void AbstractProfileAction::setKind(ActionType type, const QString &title, const QString &description,
                                    const QString &icon)
{
    m_type = type;
    m_title = title;
    m_description = description;
    m_icon = icon;
}

QString AbstractProfileAction::rosterName(const QString &name, const QString &fallback) const
{
    if (m_account && m_account->roster()) {
        if (const RosterItemPtr item = m_account->roster()->find(name))
            return item->fullName().toHtmlEscaped();
    }
    // The fallback goes out unescaped, so a caller has to escape foreign text in it beforehand.
    return fallback;
}

} // namespace data::profile
