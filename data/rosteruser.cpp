/*
 * Fills a roster user from database rows or single setters, and builds its phone and client state
 * objects lazily. updateFromRecord stores just the state types and the redirection and raises a
 * pending flag; the first phoneStatePtr or clientStatePtr call turns them into an object and
 * lowers the flag, while phoneRedirection and presence answer from the stored values without
 * building one. The texts share one block, allocated on first need through assignText.
 */
#include "data/rosteruser.h"

#include <QSignalBlocker>
#include <QSqlRecord>

#include "data/recordcolumns.h"
#include "data/resource.h"
#include "data/storedenum.h"
#include "util/numbers.h"

namespace data {

RosterUser::RosterUser(const QString &name) : RosterItem(name, LeftUnmarkedForQml::Tag) {}

RosterUser::~RosterUser() = default;

RosterUserPtr RosterUser::create(const QString &name)
{
    return RosterUserPtr(new RosterUser(name));
}

RosterUserPtr RosterUser::fromRecord(const QString &name, const QSqlRecord &record)
{
    // The object and its reference count in one allocation.
    const auto user = RosterUserPtr::create(name);
    // Mutes the new object until this function returns, so the setters and the unconditional emits
    // in updateFromRecord reach no one; later updates of the same user do signal.
    const QSignalBlocker quiet(user.data());
    user->updateFromRecord(record);
    return user;
}

// The member pointer lets one routine serve every text. On a new user an empty value returns false
// and allocates nothing, "Lab" allocates the block and returns true, and a second "Lab" returns
// false. The block stays allocated when its texts become empty again.
bool RosterUser::assignText(QString Texts::*field, const QString &value)
{
    if (!m_texts) {
        if (value.isEmpty())
            return false;
        m_texts = std::make_unique<Texts>();
    }
    QString &held = m_texts.get()->*field;
    if (held == value)
        return false;
    held = value;
    return true;
}

PhoneStatePtr RosterUser::phoneStatePtr() const
{
    // Lowering the flag makes later calls return this same object until a row or setPhoneState
    // replaces it. A user that no row has filled also starts out pending, so it gets an Offline
    // state here rather than null.
    if (m_phoneStatePending) {
        m_phoneStatePending = false;
        m_phoneState = PhoneState::create();
        m_phoneState->setType(m_pendingPhoneType);
        m_phoneState->setRedirection(m_texts ? m_texts->pendingRedirection : QString());
    }
    return m_phoneState;
}

QString RosterUser::phoneRedirection() const
{
    if (m_phoneStatePending)
        return m_texts ? m_texts->pendingRedirection : QString();
    return m_phoneState ? m_phoneState->redirection() : QString();
}

void RosterUser::setPhoneState(const PhoneStatePtr &phoneState)
{
    // With the flag still raised, the next phoneStatePtr call would overwrite the given state with
    // one built from the pending values.
    m_phoneStatePending = false;
    if (m_texts)
        m_texts->pendingRedirection.clear();
    m_phoneState = phoneState;
    emit phoneStateChanged();
    emit presenceChanged();
}

ClientStatePtr RosterUser::clientStatePtr() const
{
    if (m_clientStatePending) {
        m_clientStatePending = false;
        m_clientState = ClientState::create();
        m_clientState->setType(m_pendingClientType);
    }
    return m_clientState;
}

void RosterUser::setClientState(const ClientStatePtr &clientState)
{
    m_clientStatePending = false;
    m_clientState = clientState;
    emit clientStateChanged();
    emit presenceChanged();
}

void RosterUser::setLocation(const QString &location)
{
    if (assignText(&Texts::location, location))
        emit locationChanged();
}

void RosterUser::setActivityDescription(const QString &description)
{
    if (assignText(&Texts::activityDescription, description))
        emit activityDescriptionChanged();
}

void RosterUser::setStatusIcon(profile::Profile::StatusIcon icon)
{
    if (icon == m_statusIcon)
        return;
    m_statusIcon = icon;
    emit statusIconChanged();
}

void RosterUser::setStatusColor(profile::Profile::StatusColor color)
{
    if (color == m_statusColor)
        return;
    m_statusColor = color;
    emit statusColorChanged();
}

QString RosterUser::translatedProfileDisplayName() const
{
    return resource::translatedProfileName(profileDisplayName());
}

void RosterUser::setProfileDisplayName(const QString &name)
{
    if (assignText(&Texts::profileDisplayName, name))
        emit profileDisplayNameChanged();
}

void RosterUser::setStatusText(const QString &text)
{
    if (assignText(&Texts::statusText, text))
        emit statusTextChanged();
}

void RosterUser::setPublishIcon(bool publish)
{
    if (publish == m_publishIcon)
        return;
    m_publishIcon = publish;
    emit publishIconChanged();
}

int RosterUser::presence() const
{
    if (m_clientStatePending)
        return ClientState::presenceOf(m_pendingClientType);
    return ClientState::presenceOf(m_clientState.data());
}

void RosterUser::updateFromRecord(const QSqlRecord &record)
{
    const RecordColumns columns(record);
    RosterItem::updateFromRecord(record);
    setLocation(columns.value(QStringLiteral("location_name")).toString());
    setActivityDescription(columns.value(QStringLiteral("activity_description")).toString());

    // New states, made when first asked for.
    m_phoneState.reset();
    m_pendingPhoneType = storedEnum(columns.value(QStringLiteral("phone_state")), PhoneState::Offline);
    // The result is ignored because phoneStateChanged follows regardless. An empty value also
    // overwrites the redirection left by an earlier row.
    assignText(&Texts::pendingRedirection, columns.value(QStringLiteral("redirection")).toString());
    // Raised before the signals, so that a directly connected slot asking for the state gets one
    // built from this row.
    m_phoneStatePending = true;
    emit phoneStateChanged();
    emit presenceChanged();

    m_clientState.reset();
    m_pendingClientType = storedEnum(columns.value(QStringLiteral("client_state")), ClientState::Offline);
    m_clientStatePending = true;
    emit clientStateChanged();
    emit presenceChanged();

    // Unlike the states above, the setters from here on compare first, so rereading an unchanged
    // row emits none of their signals.
    setStatusText(columns.value(QStringLiteral("status_text")).toString());
    // Neither icon nor colour is set where the row has no known one.
    setStatusIcon(storedEnum(columns.value(QStringLiteral("status_icon")), profile::Profile::StatusIcon(0)));
    setStatusColor(storedEnum(columns.value(QStringLiteral("status_color")), profile::Profile::StatusColor(0)));
    setProfileDisplayName(columns.value(QStringLiteral("profile_displayName")).toString());
    setPublishIcon(util::integerOf<qint64>(columns.value(QStringLiteral("publish_icon")), 0, util::Fraction::Truncate)
                   != 0);
}

} // namespace data
