/*
 * Builds a profile and reports changes to it. The constructor creates three lists, puts a proxy
 * model on each and passes each list's profileDataChanged on as the profile's own signal. Setters
 * ignore an equal value and store a new one before they emit, so a handler reads the new state.
 * The setters for display name, icon, colour and publish flag emit profileDataChanged as well as
 * their own signal; the others emit only their own. What sort of profile this is gets read from
 * the text of its name.
 */
#include "profile.h"

#include <QDateTime>
#include <QLocale>

#include "data/profiles/profileactionlist.h"
#include "data/profiles/profiletriggerlist.h"
#include "data/resource.h"

namespace data::profile {

// The lists and proxies are children of this profile, so Qt deletes them with it and the
// destructor has nothing to do.
Profile::Profile(QObject *parent) : QObject(parent)
{
    m_activateActions = new ProfileActionList(this);
    connect(m_activateActions, &ProfileActionList::profileDataChanged, this, &Profile::profileDataChanged);
    m_activateProxy = new ProfileActionListProxyModel(this);
    m_activateProxy->setSourceModel(m_activateActions);

    m_deactivateActions = new ProfileActionList(this);
    connect(m_deactivateActions, &ProfileActionList::profileDataChanged, this, &Profile::profileDataChanged);
    m_deactivateProxy = new ProfileActionListProxyModel(this);
    m_deactivateProxy->setSourceModel(m_deactivateActions);

    m_triggers = new ProfileTriggerList(this);
    connect(m_triggers, &ProfileTriggerList::profileDataChanged, this, &Profile::profileDataChanged);
    m_triggersProxy = new ProfileTriggerListProxyModel(this);
    m_triggersProxy->setSourceModel(m_triggers);

    // invalidate() makes the proxy filter and sort again, so a row moved in the source list shows
    // up in its new place.
    connect(m_activateActions, &ProfileActionList::moved, m_activateProxy, &QSortFilterProxyModel::invalidate);
    connect(m_deactivateActions, &ProfileActionList::moved, m_deactivateProxy, &QSortFilterProxyModel::invalidate);
}

Profile::~Profile() = default;

void Profile::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    // Also the notification for the editable property, which is worked out from the name.
    emit nameChanged();
}

QString Profile::translatedDisplayName() const
{
    return resource::translatedProfileName(m_displayName);
}

void Profile::setDisplayName(const QString &displayName)
{
    if (m_displayName == displayName)
        return;
    m_displayName = displayName;
    emit profileDataChanged();
    emit displayNameChanged();
}

void Profile::setIcon(StatusIcon icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    emit profileDataChanged();
    emit iconChanged();
}

void Profile::setColor(StatusColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit profileDataChanged();
    emit colorChanged();
}

void Profile::setPublishIcon(bool publish)
{
    if (m_publishIcon == publish)
        return;
    m_publishIcon = publish;
    emit profileDataChanged();
    emit publishIconChanged();
}

void Profile::setResistTriggers(bool resist)
{
    if (m_resistTriggers == resist)
        return;
    m_resistTriggers = resist;
    emit resistTriggersChanged();
}

void Profile::setTimeZone(const QTimeZone &zone)
{
    if (m_timeZone == zone)
        return;
    m_timeZone = zone;
    emit timeZoneChanged();
}

QString Profile::timeZoneName() const
{
    if (!m_timeZone.isValid())
        return QString();
    // The long name can depend on the date: a zone with daylight saving has one for summer and one
    // for winter, so the current time selects the one that holds now.
    return m_timeZone.displayName(QDateTime::currentDateTime(), QTimeZone::LongName, QLocale::system());
}

void Profile::setShowTimeZone(bool show)
{
    if (m_showTimeZone == show)
        return;
    m_showTimeZone = show;
    emit showTimeZoneChanged();
}

bool Profile::editable() const
{
    // The prefix alone decides: "users/user-12/profiles/3" is editable, while a name that starts
    // any other way, or an empty one, is not.
    return !m_name.isEmpty() && m_name.startsWith(QLatin1StringView("users/user-"));
}

bool Profile::existingProfile() const
{
    // Looks for "new" anywhere in the name, with case counting. An empty name does not contain it
    // and so counts as existing.
    return !m_name.contains(QLatin1StringView("new"));
}

bool Profile::isSystemProfile() const
{
    return m_name.contains(QLatin1StringView("system"));
}

bool Profile::isAdminProfile() const
{
    return m_name.contains(QLatin1StringView("admin"));
}

void Profile::removeProfileActionById(QUuid id)
{
    // The id does not tell which list holds the action, so both are asked.
    m_activateActions->removeProfileActionById(id);
    m_deactivateActions->removeProfileActionById(id);
}

void Profile::removeProfileTriggerById(QUuid id)
{
    m_triggers->removeProfileTriggerById(id);
}

} // namespace data::profile
