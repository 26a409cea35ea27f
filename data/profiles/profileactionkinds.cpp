/*
 * Implements twelve kinds of profile action and the factory that turns a type code into an object
 * of the matching class, follow-me included. The classes share one pattern: the plain constructor
 * sets kind, texts and icon name, the second one copies the base part and the class's own
 * settings, and clone calls the second. Setters skip equal values, store the new one and then emit
 * profileActionChanged along with the signal of the property. The summary shown to the user is
 * written by updateDisplayName from the current settings; no setter here calls it directly.
 */
#include "profileactionkinds.h"

#include "data/profiles/changefollowmeaction.h"

namespace data::profile {

// ---- GSM mode

SetGsmModeAction::SetGsmModeAction(QObject *parent) : AbstractProfileAction(parent)
{
    // The code given to setKind must be the one under which createProfileAction builds this class,
    // or an action created by code would report another kind.
    setKind(SetGsmMode, tr("Set GSM Mode"), tr("Enable/Disable GSM Mode for all my mobile phones"),
            QStringLiteral("smartphone"));
}

// Every setting has to be listed here: a member that is left out would fall back to its default in
// each clone. The base constructor copies the shared part.
SetGsmModeAction::SetGsmModeAction(const SetGsmModeAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_enabled(other.m_enabled)
{}

void SetGsmModeAction::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    // Stored before the signals go out, so a handler that reads enabled() gets the new value.
    m_enabled = enabled;
    emit profileActionChanged();
    emit enabledChanged();
}

AbstractProfileAction *SetGsmModeAction::clone(QObject *parent) const
{
    return new SetGsmModeAction(*this, parent);
}

void SetGsmModeAction::updateDisplayName()
{
    // The summary contains bold tags, so it has to be shown as rich text. Each state has a
    // complete sentence of its own, which can be translated as a whole.
    setDisplayName(m_enabled ? tr("Set GSM mode <b>on</b>") : tr("Set GSM mode <b>off</b>"));
}

// ---- Team actions

QueueLoginAction::QueueLoginAction(QObject *parent) : AbstractProfileAction(parent)
{
    // The visible texts say "team" for what the code calls a queue; both words mean the same thing
    // in these actions.
    setKind(QueueLogin, tr("Team Login"), tr("Login to one or more teams"), QStringLiteral("login"));
}

QueueLoginAction::QueueLoginAction(const QueueLoginAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_name(other.m_name)
{}

void QueueLoginAction::setName(const QString &name)
{
    // An equal name returns early, so writing back the same value from a bound editor does not
    // mark the action as changed or start a loop of signals.
    if (m_name == name)
        return;
    m_name = name;
    emit profileActionChanged();
    emit nameChanged();
}

AbstractProfileAction *QueueLoginAction::clone(QObject *parent) const
{
    return new QueueLoginAction(*this, parent);
}

void QueueLoginAction::updateDisplayName()
{
    // An empty name selects the text for all teams and rosterName is not called. For
    // "queues/queue-7" the text that rosterName returns takes the place of %1.
    setDisplayName(m_name.isEmpty() ? tr("Login <b>all</b> teams")
                                    : tr("Login team <b>%1</b>").arg(rosterName(m_name, tr("Unknown"))));
}

QueueLogoutAction::QueueLogoutAction(QObject *parent) : AbstractProfileAction(parent)
{
    setKind(QueueLogout, tr("Team Logout"), tr("Logout from one or more teams"), QStringLiteral("logout"));
}

QueueLogoutAction::QueueLogoutAction(const QueueLogoutAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_name(other.m_name)
{}

// An empty name is accepted and widens the action from one team to all of them.
void QueueLogoutAction::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit profileActionChanged();
    emit nameChanged();
}

AbstractProfileAction *QueueLogoutAction::clone(QObject *parent) const
{
    return new QueueLogoutAction(*this, parent);
}

void QueueLogoutAction::updateDisplayName()
{
    setDisplayName(m_name.isEmpty() ? tr("Logout <b>all</b> teams")
                                    : tr("Logout team <b>%1</b>").arg(rosterName(m_name, tr("Unknown"))));
}

QueuePauseAction::QueuePauseAction(QObject *parent) : AbstractProfileAction(parent)
{
    setKind(QueuePause, tr("Team Pause"), tr("Pause in one or more teams, to stop receiving calls"),
            QStringLiteral("pause"));
}

// Name and reason are both copied, so a cloned pause keeps its target and its text.
QueuePauseAction::QueuePauseAction(const QueuePauseAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_name(other.m_name), m_reason(other.m_reason)
{}

void QueuePauseAction::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit profileActionChanged();
    emit nameChanged();
}

// The reason is optional and independent of the name: clearing it leaves the team as it is, and
// the summary then drops the part about the reason.
void QueuePauseAction::setReason(const QString &reason)
{
    if (m_reason == reason)
        return;
    m_reason = reason;
    emit profileActionChanged();
    emit reasonChanged();
}

AbstractProfileAction *QueuePauseAction::clone(QObject *parent) const
{
    return new QueuePauseAction(*this, parent);
}

// Name and reason can each be empty, which gives four texts. With a team and the reason "Lunch"
// the first branch is used, with a team alone the second, with "Lunch" alone the third, and with
// neither the last.
void QueuePauseAction::updateDisplayName()
{
    // The reason goes into an HTML text, so it is escaped first; otherwise a less-than sign in it
    // would be read as the start of a tag.
    const QString reason = m_reason.toHtmlEscaped();
    // The two-argument arg() fills %1 and %2 in one pass. With two chained calls, a "%2" inside
    // the team name would be taken for the place of the reason.
    if (!m_name.isEmpty() && !m_reason.isEmpty())
        setDisplayName(tr("Pause team <b>%1</b> with reason <b>%2</b>")
                               .arg(rosterName(m_name, QStringLiteral("Unknown")), reason));
    else if (!m_name.isEmpty())
        setDisplayName(tr("Pause team <b>%1</b>").arg(rosterName(m_name, QStringLiteral("Unknown"))));
    else if (!m_reason.isEmpty())
        setDisplayName(tr("Pause <b>all</b> teams with reason <b>%1</b>").arg(reason));
    else
        setDisplayName(tr("Pause <b>all</b> teams"));
}

QueueUnpauseAction::QueueUnpauseAction(QObject *parent) : AbstractProfileAction(parent)
{
    setKind(QueueUnpause, tr("Team Unpause"), tr("Unpause in one or more teams, to starte receiving calls again"),
            QStringLiteral("play_arrow"));
}

QueueUnpauseAction::QueueUnpauseAction(const QueueUnpauseAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_name(other.m_name)
{}

// Works like the name of the pause action, so a pause and an unpause with the same name, or both
// with an empty one, cover the same teams.
void QueueUnpauseAction::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit profileActionChanged();
    emit nameChanged();
}

AbstractProfileAction *QueueUnpauseAction::clone(QObject *parent) const
{
    return new QueueUnpauseAction(*this, parent);
}

void QueueUnpauseAction::updateDisplayName()
{
    // Only the name matters here, so two texts are enough where the pause action needs four.
    setDisplayName(m_name.isEmpty() ? tr("Unpause <b>all</b> teams")
                                    : tr("Unpause team <b>%1</b>").arg(rosterName(m_name, QStringLiteral("Unknown"))));
}

// ---- Location

SetLocationAction::SetLocationAction(QObject *parent) : AbstractProfileAction(parent)
{
    setKind(SetLocation, tr("Set Location"), tr("Set a specific location, possible enabling a new set of phones"),
            QStringLiteral("room"));
}

SetLocationAction::SetLocationAction(const SetLocationAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_location(other.m_location)
{}

void SetLocationAction::setLocation(const QString &location)
{
    if (m_location == location)
        return;
    m_location = location;
    emit profileActionChanged();
    emit locationChanged();
    // isValid() depends on whether the location is empty, so it has to be read again. The signal
    // also goes out when the result stays the same, for example on a change from "Berlin" to
    // "Hamburg".
    emit isValidChanged();
}

AbstractProfileAction *SetLocationAction::clone(QObject *parent) const
{
    return new SetLocationAction(*this, parent);
}

void SetLocationAction::updateDisplayName()
{
    // The location is plain text inside an HTML summary, hence the escaping. An empty location
    // gives the same sentence with nothing in the bold part.
    setDisplayName(tr("Switch to location <b>%1</b>").arg(m_location.toHtmlEscaped()));
}

UnsetLocationAction::UnsetLocationAction(QObject *parent) : AbstractProfileAction(parent)
{
    setKind(UnsetLocation, tr("Unset Location"), tr("Logout from the current location"),
            QStringLiteral("location_off"));
}

// There are no settings of its own to copy; the constructor exists so that clone can hand the base
// part to a copy with another parent.
UnsetLocationAction::UnsetLocationAction(const UnsetLocationAction &other, QObject *parent)
    : AbstractProfileAction(other, parent)
{}

AbstractProfileAction *UnsetLocationAction::clone(QObject *parent) const
{
    return new UnsetLocationAction(*this, parent);
}

void UnsetLocationAction::updateDisplayName()
{
    // The text does not name the location, because the action applies to whichever one is set when
    // it runs.
    setDisplayName(tr("Logout from <b>current</b> location"));
}

// ---- Redirection

SetRedirectNumberAction::SetRedirectNumberAction(QObject *parent) : AbstractProfileAction(parent)
{
    setKind(SetRedirectNumber, tr("Set redirect number"), tr("Set a redirection to given target"),
            QStringLiteral("phone_forwarded"));
}

SetRedirectNumberAction::SetRedirectNumberAction(const SetRedirectNumberAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_target(other.m_target)
{}

void SetRedirectNumberAction::setTarget(const QString &target)
{
    if (m_target == target)
        return;
    m_target = target;
    // Here the signals for the property and for validity come before profileActionChanged, so
    // directly connected handlers of the latter run last.
    emit targetChanged();
    emit isValidChanged();
    emit profileActionChanged();
}

AbstractProfileAction *SetRedirectNumberAction::clone(QObject *parent) const
{
    return new SetRedirectNumberAction(*this, parent);
}

void SetRedirectNumberAction::updateDisplayName()
{
    // Escaped like the location, since the target is kept as a free string and not as a checked
    // number.
    setDisplayName(tr("Set redirection to <b>%1</b>").arg(m_target.toHtmlEscaped()));
}

UnsetRedirectAction::UnsetRedirectAction(QObject *parent) : AbstractProfileAction(parent)
{
    setKind(UnsetRedirect, tr("Unset redirection"), tr("Unset a currently set redirection"),
            QStringLiteral("phone_forwarded"));
}

// Copies the base part alone, as there is no target to keep: removing a redirection needs no
// number.
UnsetRedirectAction::UnsetRedirectAction(const UnsetRedirectAction &other, QObject *parent)
    : AbstractProfileAction(other, parent)
{}

AbstractProfileAction *UnsetRedirectAction::clone(QObject *parent) const
{
    return new UnsetRedirectAction(*this, parent);
}

void UnsetRedirectAction::updateDisplayName()
{
    setDisplayName(tr("Unset <b>current</b> redirection"));
}

// ---- Groups

MuteGroupAction::MuteGroupAction(QObject *parent) : AbstractProfileAction(parent)
{
    setKind(MuteGroup, tr("Group mute"), tr("Mute one or more groups, to stop receiving notifications"),
            QStringLiteral("group_off"));
}

MuteGroupAction::MuteGroupAction(const MuteGroupAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_name(other.m_name)
{}

// As with teams, an empty name is a valid choice and makes the action apply to all groups.
void MuteGroupAction::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit profileActionChanged();
    emit nameChanged();
}

AbstractProfileAction *MuteGroupAction::clone(QObject *parent) const
{
    return new MuteGroupAction(*this, parent);
}

void MuteGroupAction::updateDisplayName()
{
    // For "groups/group-3" the summary names that one group; with an empty name it says that all
    // groups are muted.
    setDisplayName(m_name.isEmpty() ? tr("Mute <b>all</b> groups")
                                    : tr("Mute group <b>%1</b>").arg(rosterName(m_name, QStringLiteral("Unknown"))));
}

UnmuteGroupAction::UnmuteGroupAction(QObject *parent) : AbstractProfileAction(parent)
{
    setKind(UnmuteGroup, tr("Group unmute"), tr("Unmute one or more Groups, to start receiving notifications again"),
            QStringLiteral("interpreter_mode"));
}

// The name must be copied along: without it the clone of an action for one group would have an
// empty name and so unmute all groups.
UnmuteGroupAction::UnmuteGroupAction(const UnmuteGroupAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_name(other.m_name)
{}

void UnmuteGroupAction::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit profileActionChanged();
    emit nameChanged();
}

AbstractProfileAction *UnmuteGroupAction::clone(QObject *parent) const
{
    return new UnmuteGroupAction(*this, parent);
}

void UnmuteGroupAction::updateDisplayName()
{
    setDisplayName(m_name.isEmpty() ? tr("Unmute <b>all</b> groups")
                                    : tr("Unmute group <b>%1</b>").arg(rosterName(m_name, QStringLiteral("Unknown"))));
}

// ---- Outbound route

SetOutboundRuleAction::SetOutboundRuleAction(QObject *parent) : AbstractProfileAction(parent)
{
    // The type code says route while the class name says rule; the SetOutboundRoute case in
    // createProfileAction joins the two.
    setKind(SetOutboundRoute, tr("Set Outbound Route"),
            tr("Select which caller ID (CID) is displayed for outgoing calls by selecting an outgoing rule - "
               "either via a team or directly via a trunk."),
            QStringLiteral("outbound"));
}

// Copies both the name and the text for it, so the clone can write the same summary without
// looking up the rule.
SetOutboundRuleAction::SetOutboundRuleAction(const SetOutboundRuleAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_name(other.m_name), m_displayText(other.m_displayText)
{}

// Does not touch the display text. A caller that picks another rule has to set both, or the
// summary goes on naming the former one.
void SetOutboundRuleAction::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit isValidChanged();
    emit profileActionChanged();
    emit nameChanged();
}

void SetOutboundRuleAction::setDisplayText(const QString &text)
{
    if (m_displayText == text)
        return;
    m_displayText = text;
    // No isValidChanged here, because validity depends on the name alone.
    emit displayTextChanged();
    emit profileActionChanged();
}

AbstractProfileAction *SetOutboundRuleAction::clone(QObject *parent) const
{
    return new SetOutboundRuleAction(*this, parent);
}

void SetOutboundRuleAction::updateDisplayName()
{
    // Uses only the display text: an action with a rule name but no text is valid and still shows
    // the general caption.
    setDisplayName(m_displayText.isEmpty()
                           ? tr("Set <b>Outbound Route</b>")
                           : tr("Switch to Outbound Route <b>%1</b>").arg(m_displayText.toHtmlEscaped()));
}

// Each object starts with the defaults of its class, for instance GSM mode on or an empty team
// name, and the caller fills in the real settings afterwards. The given parent owns the result;
// with a null parent the caller has to delete it.
AbstractProfileAction *createProfileAction(int type, QObject *parent)
{
    // The switch is over a plain int and has a default, so the compiler does not warn about a kind
    // that lacks a case. A new kind needs its case added here by hand.
    switch (type) {
    case AbstractProfileAction::ChangeFollowMe:
        return new ChangeFollowMeAction(parent);
    case AbstractProfileAction::SetGsmMode:
        return new SetGsmModeAction(parent);
    case AbstractProfileAction::QueueLogin:
        return new QueueLoginAction(parent);
    case AbstractProfileAction::QueueLogout:
        return new QueueLogoutAction(parent);
    case AbstractProfileAction::QueuePause:
        return new QueuePauseAction(parent);
    case AbstractProfileAction::QueueUnpause:
        return new QueueUnpauseAction(parent);
    case AbstractProfileAction::SetLocation:
        return new SetLocationAction(parent);
    case AbstractProfileAction::UnsetLocation:
        return new UnsetLocationAction(parent);
    case AbstractProfileAction::SetRedirectNumber:
        return new SetRedirectNumberAction(parent);
    case AbstractProfileAction::UnsetRedirect:
        return new UnsetRedirectAction(parent);
    case AbstractProfileAction::MuteGroup:
        return new MuteGroupAction(parent);
    case AbstractProfileAction::UnmuteGroup:
        return new UnmuteGroupAction(parent);
    case AbstractProfileAction::SetOutboundRoute:
        return new SetOutboundRuleAction(parent);
    default:
        // An unknown code is not an error here, so callers have to check for null before they use
        // the result.
        return nullptr;
    }
}

} // namespace data::profile
