/*
 * Builds the texts, icons and buttons of three desktop notifications: a call, a group call and a
 * call that can be picked up. The texts and buttons are worked out from the data objects at each
 * request, so showing a notification again reflects their current state. actions() offers keys,
 * and the constructors register handlers under the same keys in m_actionHandlers. An invoked
 * action comes in through onDbusActionInvoked(), which compares the id with m_id and passes the
 * key to runHandler(). The handlers mostly emit request signals on the data object, such as
 * doAccept(), instead of changing its state themselves.
 */
#include "linuxcallnotifications.h"

#include <QLoggingCategory>

#include <cstdlib>

#include "data/account.h"
#include "data/actions/action.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/chat/group.h"
#include "data/label.h"
#include "data/linekeys/doorbell.h"
#include "data/rosteruser.h"
#include "util/phonenumberutil.h"

Q_LOGGING_CATEGORY(lcLinuxCallNotification, "ui.LinuxCallNotification")
Q_LOGGING_CATEGORY(lcLinuxGroupCallNotification, "ui.LinuxGroupCallNotification")
Q_LOGGING_CATEGORY(lcLinuxPickupNotification, "ui.LinuxPickupNotification")

namespace ui {

using data::call::Phonecall;

// --- call -----------------------------------------------------------------

LinuxCallNotification::LinuxCallNotification(const QString &iconDir, const QSharedPointer<Phonecall> &call,
                                             data::Account *account)
    : LinuxNotification(iconDir, true), m_call(call), m_account(account)
{
    setSuppressSound(true);
    // Passing this as the context ends the connection when the notification is destroyed, so a
    // call that outlives it does not run the lambda on a dead object.
    connect(m_call.data(), &Phonecall::finished, this, [this] { emit LinuxNotification::doHide(); });
    // A new state changes the title and the buttons, and a new participant the name and icon, so
    // both show the notification again.
    connect(m_call.data(), &Phonecall::stateChanged, this, [this] { show(); });
    connect(m_call.data(), &Phonecall::participantChanged, this, [this] { show(); });
    // The handlers are registered before the subscription, so they are in place when the first
    // action arrives.
    setupActionHandlers();
    subscribeActionInvoked();
}

// Without an account or its call list no call counts as waiting. Otherwise it must be the very
// call object that findWaitingCall() returns.
bool LinuxCallNotification::isWaiting() const
{
    return m_account && m_account->calls() && m_account->calls()->findWaitingCall() == m_call;
}

// Built from the call id alone, so the tag stays the same while the state, title and buttons
// change.
QString LinuxCallNotification::tag() const
{
    return QStringLiteral("activeCall~%1").arg(m_call->id());
}

// The order of the tests decides which words win: conference, then state, and for a ringing call
// outgoing before waiting before team. An incoming forwarded team call reads "Waiting forwarded
// call" while it is the waiting one, and "Incoming forwarded team call" otherwise.
QString LinuxCallNotification::title() const
{
    if (m_conference)
        return tr("Conference call");
    const bool forwarded = m_call->isForwarded();
    const bool team = m_call->isTeamCall();
    switch (m_call->state()) {
    case Phonecall::Ringing:
        if (m_call->outbound() || m_call->originateDial())
            return tr("Outgoing call");
        if (isWaiting())
            return forwarded ? tr("Waiting forwarded call") : tr("Waiting call");
        if (team)
            return forwarded ? tr("Incoming forwarded team call") : tr("Incoming team call");
        return forwarded ? tr("Incoming forwarded call") : tr("Incoming call");
    case Phonecall::Hold:
        if (team)
            return forwarded ? tr("Forwarded team call on hold") : tr("Team call on hold");
        return forwarded ? tr("Forwarded call on hold") : tr("Call on hold");
    case Phonecall::Busy:
        if (team)
            return forwarded ? tr("Active forwarded team call") : tr("Active team call");
        return forwarded ? tr("Active forwarded call") : tr("Active call");
    default:
        return forwarded ? tr("Active forwarded call") : tr("Active call");
    }
}

QStringList LinuxCallNotification::body() const
{
    if (m_conference)
        return {};
    QStringList lines;
    // Team wins over forwarded: a forwarded team call gets only the team line here, and its
    // forwarding shows in the title.
    if (m_call->isTeamCall())
        lines << QStringLiteral("🎧 %1").arg(m_call->from());
    else if (m_call->isForwarded())
        lines << QStringLiteral("↠ %1").arg(m_call->fromFullName());
    // The "\r\n" element separates the name from the label lines, which are appended one by one
    // and may be none.
    lines << m_call->callDisplayNameWithoutNumber() << QStringLiteral("\r\n") << detailLines();
    return lines;
}

QString LinuxCallNotification::icon() const
{
    if (m_conference)
        return {};
    QString url;
    // The cast gives null for a missing participant as well as for one that is not a RosterItem.
    // Both cases, and external calls, end at the placeholder below.
    const auto item = m_call->participant().dynamicCast<data::RosterItem>();
    if (m_call->internal() && item)
        url = iconUrl(item->name());
    if (url.isEmpty())
        url = iconUrl(LinuxNotification::PlaceholderIcon);
    return url;
}

// The list alternates key and label, as desktop notifications expect, so entries must be added in
// pairs. An incoming call that is waiting gives 2 strings for the default action and 6 for its
// three buttons, 8 in all; a doorbell adds 2 more. A key needs a handler in setupActionHandlers()
// to have an effect.
QStringList LinuxCallNotification::actions() const
{
    QStringList list{LinuxNotification::DefaultAction, tr("Open App")};
    if (m_conference)
        return list << QStringLiteral("hangupConference") << tr("Hangup Conf");
    const QStringList video{QStringLiteral("openDoorbellVideo"), tr("Open Video")};
    const bool doorbell = m_call->isDoorbellCall();
    switch (m_call->state()) {
    case Phonecall::Ringing:
        // Outgoing and originated calls share a title but not a label: "Hangup" against "Decline".
        // Both labels stand for the key "hangup" and so run the same handler.
        if (m_call->outbound())
            list << QStringLiteral("hangup") << tr("Hangup");
        else if (m_call->originateDial())
            list << QStringLiteral("hangup") << tr("Decline");
        else if (isWaiting())
            list << QStringLiteral("holdAndAccept") << tr("Hold & Accept") << QStringLiteral("hangupAndAccept")
                 << tr("Hangup & Accept") << QStringLiteral("hangup") << tr("Decline");
        else
            list << QStringLiteral("accept") << tr("Accept") << QStringLiteral("hangup") << tr("Decline");
        if (doorbell)
            list << video;
        return list;
    // A held doorbell call gets no video button; only the ringing and busy states add it.
    case Phonecall::Hold:
        return list << QStringLiteral("unhold") << tr("Resume") << QStringLiteral("hangup") << tr("Hangup");
    case Phonecall::Busy:
        list << QStringLiteral("hold") << tr("Hold") << QStringLiteral("hangup") << tr("Hangup");
        if (doorbell)
            list << video;
        return list;
    default:
        return list << QStringLiteral("hangup") << tr("Hangup");
    }
}

// For a conference, one line per call that takes part: name, space, number, such as "Reception
// 12". A call without a participant keeps its line with an empty name. Otherwise the call's
// visible labels, or nothing when it has none.
QStringList LinuxCallNotification::detailLines() const
{
    QStringList lines;
    if (m_conference) {
        if (!m_account || !m_account->calls())
            return lines;
        for (const data::call::PhonecallPtr &call : m_account->calls()->phonecalls()) {
            if (call->inConference()) {
                const data::ContactPtr participant = call->participant();
                lines << QStringLiteral("%1 %2").arg(participant ? participant->fullName() : QString(),
                                                     call->participantNumber());
            }
        }
        return lines;
    }
    if (m_call->labels())
        lines = m_call->labels()->visibleLabelTexts();
    return lines;
}

// The lambdas capture this and are stored in a member of the same object. They ignore their
// argument.
void LinuxCallNotification::setupActionHandlers()
{
    auto &handlers = m_actionHandlers;
    handlers[QStringLiteral("accept")] = [this](const auto &) { emit m_call->doAccept(); };
    handlers[QStringLiteral("hangup")] = [this](const auto &) {
        qCDebug(lcLinuxCallNotification) << "hangup call:" << m_call->id();
        emit m_call->doHangup();
    };
    handlers[QStringLiteral("hold")] = [this](const auto &) { emit m_call->doHold(); };
    handlers[QStringLiteral("unhold")] = [this](const auto &) { emit m_call->doUnhold(); };
    // Works on the whole call list of the account, not just on m_call, and does nothing without an
    // account.
    handlers[QStringLiteral("hangupConference")] = [this](const auto &) {
        if (m_account && m_account->calls())
            m_account->calls()->hangupAllCalls();
    };
    // The other calls are hung up before this one is accepted; m_call's id is passed so that it is
    // spared. Without a call list the call is simply accepted.
    handlers[QStringLiteral("hangupAndAccept")] = [this](const auto &) {
        if (m_account && m_account->calls())
            m_account->calls()->hangupOtherCalls(m_call->id());
        emit m_call->doAccept();
    };
    handlers[QStringLiteral("holdAndAccept")] = [this](const auto &) { emit m_call->doAccept(); };
    handlers[QStringLiteral("openDoorbellVideo")] = [this](const auto &) {
        // The video address comes from the Doorbell participant, so another kind of participant
        // leaves the button without effect.
        const auto doorbell = m_call->participant().dynamicCast<data::Doorbell>();
        if (m_call->isDoorbellCall() && doorbell)
            emit doOpenDoorbellVideo(doorbell->fullName(), doorbell->videoUrl());
    };
}

void LinuxCallNotification::onDbusActionInvoked(uint id, const QString &actionKey)
{
    // The notification service reports actions for other notifications too, so a foreign id must
    // be dropped here; otherwise a click elsewhere could accept or hang up this call.
    if (id != m_id)
        return;
    if (actionKey == LinuxNotification::DefaultAction) {
        qCDebug(lcLinuxCallNotification) << "User clicked the notification body. Let's open the app window...";
        emit doRequestActive();
    }
    runHandler(actionKey);
    // Comes after the handler, and for any action, including a click on the body.
    emit LinuxNotification::doHide();
}

// --- group call -----------------------------------------------------------

LinuxGroupCallNotification::LinuxGroupCallNotification(const QString &iconDir, const QSharedPointer<data::Group> &group,
                                                       const QString &starterName,
                                                       const QSharedPointer<data::Action> &action,
                                                       data::Account *account)
    : LinuxNotification(iconDir, true), m_group(group), m_starterName(starterName), m_action(action), m_account(account)
{
    // Set once here, not worked out at each request, because the random number used without a
    // group has to stay the same for this notification.
    m_tag = m_group ? m_group->name() : QStringLiteral("groupCallNotification%1").arg(std::rand());
    // Joining is a request to the group to dial; without a group the button does nothing.
    m_actionHandlers[QStringLiteral("join")] = [this](const auto &) {
        if (m_group)
            emit m_group->doDial();
    };
    subscribeActionInvoked();
}

QString LinuxGroupCallNotification::title() const
{
    return tr("Group call");
}

QStringList LinuxGroupCallNotification::body() const
{
    if (m_starterName.isEmpty() || !m_group)
        return {};
    // Both names go in through one arg() call, which fills the places in a single pass, so a "%2"
    // inside the starter's name is not replaced by the group's name.
    return {QStringLiteral("%1 started a group call in %2").arg(m_starterName, m_group->fullName())};
}

QString LinuxGroupCallNotification::icon() const
{
    QString url;
    // The icon is looked up by the group's name; an empty name or an empty result leads to the
    // placeholder.
    if (m_group && !m_group->name().isEmpty())
        url = iconUrl(m_group->name());
    if (url.isEmpty())
        url = iconUrl(LinuxNotification::PlaceholderIcon);
    return url;
}

QStringList LinuxGroupCallNotification::actions() const
{
    return {LinuxNotification::DefaultAction, tr("Open App"), QStringLiteral("join"), tr("Join Conference")};
}

void LinuxGroupCallNotification::onDbusActionInvoked(uint id, const QString &actionKey)
{
    if (id != m_id)
        return;
    // Opens the group's conversation, where the other two classes emit doRequestActive(). Without
    // a group this step is skipped. No hide is emitted in this method.
    if (actionKey == LinuxNotification::DefaultAction && m_group) {
        qCDebug(lcLinuxGroupCallNotification)
                << "User clicked the notification body. Let's open the group conversation...";
        emit openGroupConversationRequested(m_group->name());
    }
    runHandler(actionKey);
}

// --- pickup ---------------------------------------------------------------

LinuxPickupNotification::LinuxPickupNotification(const QString &iconDir,
                                                 const QSharedPointer<data::pickup::PickupEntry> &entry,
                                                 QObject *parent)
    : LinuxNotification(iconDir, true, parent), m_entry(entry)
{
    // Hides the notification as soon as the entry reports that it is gone.
    if (m_entry)
        connect(m_entry.data(), &data::pickup::PickupEntry::gone, this, &LinuxNotification::doHide);
    // The pickup is requested from the called user, not from the entry or the team. Without a
    // target nothing happens.
    m_actionHandlers[QStringLiteral("pickup")] = [this](const auto &) {
        if (m_entry && m_entry->target())
            emit m_entry->target()->doPickupCall();
    };
    subscribeActionInvoked();
}

// Event id 7 gives "pickupNotification~7". Notifications without an entry all share the "unknown"
// tag.
QString LinuxPickupNotification::tag() const
{
    if (!m_entry)
        return QStringLiteral("pickupNotification~unknown");
    return QStringLiteral("pickupNotification~%1").arg(m_entry->eventId());
}

QString LinuxPickupNotification::title() const
{
    return tr("Pickup Call");
}

QStringList LinuxPickupNotification::body() const
{
    // An entry without a calling party, or without both a team and a called
    // user, shows the parts it has and blanks for the others.
    const data::ContactPtr source = m_entry ? m_entry->source() : data::ContactPtr();
    const QString callerName = source ? source->fullName() : QString();
    const QString number = source ? util::PhoneNumberUtil::formatNumber(source->phoneNumber()).number : QString();
    QString target;
    // The team is preferred over the called user when both exist. Caller "Reception", formatted
    // number "12" and team "Support" give "Reception 12 -> Support".
    if (m_entry && m_entry->team())
        target = m_entry->team()->fullName();
    else if (m_entry && m_entry->target())
        target = m_entry->target()->fullName();
    return {tr("%1 %2 -> %3").arg(callerName, number, target)};
}

QString LinuxPickupNotification::icon() const
{
    QString url;
    const data::ContactPtr source = m_entry ? m_entry->source() : data::ContactPtr();
    // Looked up by the caller's id, whereas the call notification uses the participant's name.
    if (source && !source->id().isEmpty())
        url = iconUrl(source->id());
    if (url.isEmpty())
        url = iconUrl(LinuxNotification::PlaceholderIcon);
    return url;
}

QStringList LinuxPickupNotification::actions() const
{
    return {LinuxNotification::DefaultAction, tr("Open App"), QStringLiteral("pickup"), tr("Pickup the call")};
}

QStringList LinuxPickupNotification::detailLines() const
{
    if (!m_entry || !m_entry->labels())
        return {};
    return m_entry->labels()->visibleLabelTexts();
}

void LinuxPickupNotification::onDbusActionInvoked(uint id, const QString &actionKey)
{
    if (id != m_id)
        return;
    // The body click only asks for the app window; picking up needs the button. Either way the
    // notification is hidden at the end.
    if (actionKey == LinuxNotification::DefaultAction)
        emit doRequestActive();
    runHandler(actionKey);
    emit doHide();
}

} // namespace ui
