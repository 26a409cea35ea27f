/*
 * Keeps the roster's teams in step with the server's queue states and sends team actions back as
 * requests. States arrive on two paths: command records, keyed by the queue's display name and
 * cached so that a team added or renamed later still gets them, and protobuf events, matched by
 * roster name and applied at once without being cached. onNewTeam ties a team to both directions.
 * The caches last for one connection: the sync and later records fill them, a disconnect empties
 * them. Picking up a waiting call is a chain of its own: transfer it to the user's number, then
 * accept the call that comes in.
 */
#include "service/teams/teamservice.h"

#include <QCommandLineOption>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include "cmd/base/success.h"
#include "cmd/base/transfer.h"
#include "cmd/queue/agentlogin.h"
#include "cmd/queue/agentlogout.h"
#include "cmd/queue/agentpause.h"
#include "cmd/queue/agentunpause.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/connectionstates.h"
#include "data/environment.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/teams/teammembers.h"
#include "data/teams/teampresence.h"
#include "data/teams/teamwaitingcalls.h"
#include "data/telephony/devicelist.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "team.pb.h"
#include "util/cmd/commandlistener.h"

Q_LOGGING_CATEGORY(lcTeamService, "service.TeamService")

namespace service {

namespace {
// Shared by configure, which registers the option, and initialize, which asks for it: both must
// use the same key.
const QString kDisableQueueState = QStringLiteral("disableQueueState");
} // namespace

TeamService::TeamService() = default;

TeamService::~TeamService() = default;

// Only declares the option, so that the parser knows it; the value is read in initialize.
void TeamService::configure()
{
    AbstractService::configure();
    SettingsStore::commandLineParser().addOption(QCommandLineOption(
            kDisableQueueState,
            QStringLiteral(
                    "Disable queue state UI on this client. Via Environment: Set VX_DISABLE_QUEUE_STATE to any value")));
}

void TeamService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    data::Account *account = this->account();
    // Covers teams added from here on; onNewTeam applies states that were cached before the team
    // appeared.
    connect(account->roster(), &data::roster::RosterList::teamAdded, this, &TeamService::onNewTeam);
    // The signal carries no state that is used here, so the handler reads the current one from the
    // account. Other changes than to a disconnected state leave the caches alone.
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        if (data::isDisconnectedState(this->account()->currentConnectionState()))
            onDisconnected();
    });

    // The command dispatcher belongs to the connection service, which may
    // outlive this service: its listeners hold this one guarded.
    QPointer<TeamService> self(this);
    // Single records about the user's own membership in one queue; they update the cache that
    // loadOwnQueueStates fills in bulk.
    m_connectionService->commandDispatcher().addListener(
            new util::cmd::CommandListener<vx::cmd::queue::QueueMemberState>(
                    [self](const vx::cmd::queue::QueueMemberState &state) {
                        if (self)
                            self->onQueueMemberState(state);
                    }));
    // Whole-queue records: members and waiting calls of one queue together.
    m_connectionService->commandDispatcher().addListener(
            new util::cmd::CommandListener<vx::cmd::queue::QueueState>([self](const vx::cmd::queue::QueueState &state) {
                if (self)
                    self->onQueueState(state);
            }));

    // Setting the option clears a flag in the environment and nothing more: the listeners above
    // and below are registered either way, so states are still received and cached.
    const bool disabled = registry()->get<SettingsStore>()->isSet(kDisableQueueState, QString(),
                                                                  QStringLiteral("DISABLE_QUEUE_STATE"));
    account->environment()->setIsQueueStateEnabled(!disabled);

    // The user record is read when syncing begins, so it must already hold this session's queue
    // list by then. Cached entries of the previous session are replaced as a whole.
    connect(account, &data::Account::connectionStateChanged, this, [this] {
        if (this->account()->currentConnectionState() == data::Account::ConnectionSyncing)
            loadOwnQueueStates();
    });

    using vx::proto::message::ServerMessage;
    vx::proto::ServerMessageListener &listener = m_connectionService->listener();
    // The enum value and the template argument must name the same field of the server message. The
    // event reaches the overload of onMessage that takes its type.
    listener.addListener<vx::proto::team::QueueMemberStatesEvent>(
            ServerMessage::kQueueMemberStatesEvent, [self](const vx::proto::team::QueueMemberStatesEvent &event) {
                if (self)
                    self->onMessage(event);
            });
    listener.addListener<vx::proto::team::QueueCallEntryListEvent>(
            ServerMessage::kQueueCallEntryListEvent, [self](const vx::proto::team::QueueCallEntryListEvent &event) {
                if (self)
                    self->onMessage(event);
            });
}

// The member lists take a shared pointer, which the raw account() cannot give; this one shares
// ownership with the registry's pointer instead of starting a second count.
QSharedPointer<data::RosterUser> TeamService::accountUser() const
{
    return registry()->account().staticCast<data::RosterUser>();
}

void TeamService::onNewTeam(data::TeamPtr team)
{
    if (!team)
        return;
    const QString name = team->name();
    data::TeamEntry *entry = team.data();
    // The full name is read when the signal fires, not captured, so a renamed team sends its
    // current name. The raw pointer is enough here: the entry is the sender, and its connections
    // end with it.
    connect(entry, &data::TeamEntry::doLogin, this, [this, entry] { loginAgent(entry->fullName()); });
    connect(entry, &data::TeamEntry::doLogout, this, [this, entry] { logoutAgent(entry->fullName()); });
    connect(entry, &data::TeamEntry::loginUser, this,
            [this, entry](const QString &username) { loginUser(entry->fullName(), username); });
    connect(entry, &data::TeamEntry::logoutUser, this,
            [this, entry](const QString &username) { logoutUser(entry->fullName(), username); });
    connect(entry, &data::TeamEntry::doPause, this,
            [this, entry](const QString &reason) { pauseAgent(entry->fullName(), reason); });
    connect(entry, &data::TeamEntry::doUnpause, this, [this, entry] { unpauseAgent(entry->fullName()); });
    // Calls announced through this signal get their pickup handler in onNewWaitingCall; it is
    // connected before the stored state is applied below, which may already bring waiting calls.
    connect(entry->waitingCalls(), &data::queue::TeamWaitingCalls::newWaitingCall, this,
            &TeamService::onNewWaitingCall);

    // The roster keeps the entry alive while it holds it; the handlers
    // that follow run with the entry as receiver and end with it.
    const QWeakPointer<data::TeamEntry> weak = team;
    // The caches are keyed by display name, so a new name can match another record. The capture is
    // weak because a strong one, held by the entry's own connection, would keep the entry alive
    // for good.
    connect(entry, &data::Contact::fullNameChanged, this, [this, weak] {
        if (const data::TeamPtr strong = weak.toStrongRef())
            applyStoredQueueState(strong);
    });
    // Catches up on records that arrived before the team was in the roster, when no handler was
    // there to take them.
    applyStoredQueueState(team);
    // Every team hears of every queue and picks out its own by full name. The entry is the
    // receiver, so a deleted team stops listening although this service lives on.
    connect(this, &TeamService::queueStateReceived, entry, [this, weak](const QString &queue) {
        const data::TeamPtr strong = weak.toStrongRef();
        if (strong && strong->fullName() == queue && m_queueStates.contains(queue))
            applyQueueState(strong, m_queueStates.value(queue));
    });
    // The avatar request addresses the queue by its roster name, unlike the agent commands, which
    // carry the full name.
    connect(entry, &data::RosterItem::doChangeAvatar, this,
            [this, name](const QByteArray &avatar) { updateTeamAvatar(name, avatar); });
    connect(this, &TeamService::myQueueStateChanged, entry, [this, weak](const QString &queue) {
        const data::TeamPtr strong = weak.toStrongRef();
        if (strong && strong->fullName() == queue)
            applyOwnState(strong);
    });
}

// A queue without a cached record yields a default-constructed state, which is applied like any
// other. This is how a membership that ended is cleared from the presence.
void TeamService::applyOwnState(const data::TeamPtr &team)
{
    team->teamPresence()->updateFromQueueMemberState(m_ownStates.value(team->fullName()));
}

void TeamService::applyStoredQueueState(const data::TeamPtr &team)
{
    if (!team)
        return;
    applyOwnState(team);
    // Without a stored queue record the members and waiting calls stay as
    // the queue events left them.
    const auto stored = m_queueStates.constFind(team->fullName());
    if (stored != m_queueStates.constEnd())
        applyQueueState(team, stored.value());
}

// Applies one cached record to the member list and the waiting calls. Members in the record are
// updated; none are removed here, unlike in the handler of the member event.
void TeamService::applyQueueState(const data::TeamPtr &team, const vx::cmd::queue::QueueState &state)
{
    data::Account *account = this->account();
    const QString instance = account->environment()->loginDetailsInstanceName();
    const vx::cmd::queue::QueueMemberStates members = state.queueMemberStates();
    team->members()->beginUpdates();
    for (const vx::cmd::queue::QueueMemberState &member : members.list()) {
        // The record gives the bare agent name while the roster is searched by address: agent
        // "ext20" on instance "pbx1" becomes "ext20@pbx1".
        const QString bareJid = QStringLiteral("%1@%2").arg(member.agent(), instance);
        // The user is taken from the account itself, not searched for in the roster.
        if (bareJid == account->bareJid()) {
            team->members()->updateMember(accountUser(), member);
            continue;
        }
        const data::RosterItemPtr item = account->roster()->findByBareJid(bareJid);
        // Agents the roster does not know, or knows as something other than a user, are skipped;
        // the type check must come before the unchecked cast.
        if (item && item->isRosterUser())
            team->members()->updateMember(item.staticCast<data::RosterUser>(), member);
    }
    team->members()->endUpdates();
    // Replaces the calls from the record's list, whereas a later call event goes through
    // updateWaitingCalls.
    team->waitingCalls()->resetWaitingCalls(state.queueCallEntryList());
}

void TeamService::onQueueMemberState(const vx::cmd::queue::QueueMemberState &state)
{
    // Stored before the signal goes out: the handlers get only the queue's name and read the state
    // from the cache. A newer record replaces the older one.
    m_ownStates.insert(state.queue(), state);
    emit myQueueStateChanged(state.queue());
}

void TeamService::onQueueState(const vx::cmd::queue::QueueState &state)
{
    // Same order as for the own state: the receiving team looks the record up in the cache. If no
    // team has this name yet, the record waits for onNewTeam or a rename.
    m_queueStates.insert(state.displayName(), state);
    emit queueStateReceived(state.displayName());
}

void TeamService::loadOwnQueueStates()
{
    // The record lists every queue the user belongs to: a queue it no
    // longer lists turns the team's presence to AgentNotMember.
    m_ownStates.clear();
    const vx::cmd::queue::QueueMemberStates states = account()->userInfo().queueMemberStates();
    for (const vx::cmd::queue::QueueMemberState &state : states.list())
        m_ownStates.insert(state.queue(), state);
    // Visits all teams, not just the listed ones. With queues A and B shown before and only B in
    // the record, A finds nothing in the refilled cache and gets the default state.
    for (const data::RosterItemPtr &item : account()->roster()->items()) {
        if (item && item->isTeamEntry())
            applyOwnState(item.staticCast<data::TeamEntry>());
    }
}

// Records of the ended session must not reach teams that are added or renamed later. No signal is
// sent, so this method leaves what the teams show untouched.
void TeamService::onDisconnected()
{
    m_ownStates.clear();
    m_queueStates.clear();
}

// Both flags are sent as given, false included, and nothing is remembered here: a caller that
// needs the subscription in a new session has to ask again.
void TeamService::subscribeQueue(const QString &name, bool subscribeAgents, bool subscribeCalls)
{
    vx::proto::message::ClientMessage msg;
    auto *request = msg.mutable_subscribequeuerequest();
    request->set_name(name.toStdString());
    request->set_subscribe_agents(subscribeAgents);
    request->set_subscribe_calls(subscribeCalls);
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // The reply's content is not used; the empty listener only names the type that answers the
    // request.
    dispatcher->listener().addListener<vx::proto::team::SubscribeQueueResponse>(
            vx::proto::message::ServerMessage::kSubscribeQueueResponse,
            [](const vx::proto::team::SubscribeQueueResponse &) {});
    dispatcher->sendMessage(msg);
}

// Treats the event as the complete member list of one team. The object cast gives null both for an
// unknown name and for a roster item that is no team, and the event is then dropped.
void TeamService::onMessage(const vx::proto::team::QueueMemberStatesEvent &event)
{
    data::Account *account = this->account();
    const data::TeamPtr team =
            account->roster()->find(QString::fromStdString(event.name())).objectCast<data::TeamEntry>();
    if (!team)
        return;
    // The views re-sort once for the whole event.
    team->members()->beginUpdates();
    for (const vx::proto::team::QueueMemberState &state : event.member_states()) {
        const QString name = QString::fromStdString(state.name());
        // The user appears in two places, the team's presence and its member list, and both must
        // take the same state.
        if (name == account->name()) {
            team->teamPresence()->updateFromQueueMemberState(state);
            team->members()->updateMember(accountUser(), state);
            continue;
        }
        const data::RosterItemPtr item = account->roster()->find(name);
        if (item && item->isRosterUser())
            team->members()->updateMember(item.staticCast<data::RosterUser>(), state);
    }
    // Must follow the loop and stay inside the update bracket: with members A and B shown and an
    // event naming B and C, the loop handles B and C before A is dropped, and the views see one
    // change.
    team->members()->removeMissingMembers(event);
    team->members()->endUpdates();
}

void TeamService::onMessage(const vx::proto::team::QueueCallEntryListEvent &event)
{
    const QString name = QString::fromStdString(event.name());
    const data::TeamPtr team = account()->roster()->find(name).objectCast<data::TeamEntry>();
    if (!team) {
        qCWarning(lcTeamService) << "team" << name << "not found, can't update waiting call list";
        return;
    }
    team->waitingCalls()->updateWaitingCalls(event);
}

// The signals and commands carry display names, so the roster's lookup by name does not serve
// here. The comparison is exact and case-sensitive; the first match wins, and no match gives a
// null pointer.
data::TeamPtr TeamService::teamByDisplayName(const data::roster::RosterList *roster, const QString &displayName)
{
    for (const data::RosterItemPtr &item : roster->items()) {
        if (item && item->isTeamEntry() && item->fullName() == displayName)
            return item.staticCast<data::TeamEntry>();
    }
    return {};
}

// False also stands for an unknown team or member, so callers cannot tell those from a member that
// is not dynamic except by the log. The user must not be null.
bool TeamService::isDynamicMember(const QString &teamDisplayName, const QSharedPointer<data::RosterUser> &user) const
{
    const data::TeamPtr team = teamByDisplayName(account()->roster(), teamDisplayName);
    if (!team) {
        qCWarning(lcTeamService) << "Could not find team " << teamDisplayName;
        return false;
    }
    // The user's own answer comes from the team's presence, which is kept up to date even when the
    // member list holds no entry for them.
    if (user.data() == account())
        return team->teamPresence()->isDynamic();
    const data::queue::TeamMemberPtr member = team->members()->getTeamMemberByName(user->name());
    if (!member) {
        qCWarning(lcTeamService) << "Could not find member" << user->fullName() << "of team" << teamDisplayName;
        return false;
    }
    return member->memberPresence()->isDynamic();
}

// Common path of the four login and logout methods. The username argument is compared with name()
// and looked up as such; the command then carries the found user's username().
void TeamService::changeAgent(bool login, const QString &teamName, const QString &username)
{
    QSharedPointer<data::RosterUser> user;
    if (username == account()->name())
        user = accountUser();
    else
        user = account()->roster()->find(username).objectCast<data::RosterUser>();
    // The null test has to come first, since isDynamicMember dereferences the user. Only dynamic
    // members can be logged in or out from here; for others the request ends in a warning.
    if (user && isDynamicMember(teamName, user)) {
        vx::cmd::queue::AgentPenaltyCommand *command = nullptr;
        if (login)
            command = new vx::cmd::queue::AgentLogin;
        else
            command = new vx::cmd::queue::AgentLogout;
        command->setAgent(user->username());
        command->setQueue(teamName);
        // Nothing is changed locally: presence and member list follow when the server reports the
        // new state.
        m_connectionService->sendCommand(command, true);
        return;
    }
    if (login)
        qCWarning(lcTeamService) << "Can't login agent" << username << "to team " << teamName;
    else
        qCWarning(lcTeamService) << "Can't logout agent" << username << "from team " << teamName;
}

void TeamService::loginAgent(const QString &teamName)
{
    changeAgent(true, teamName, account()->name());
}

void TeamService::logoutAgent(const QString &teamName)
{
    changeAgent(false, teamName, account()->name());
}

void TeamService::loginUser(const QString &teamName, const QString &username)
{
    changeAgent(true, teamName, username);
}

void TeamService::logoutUser(const QString &teamName, const QString &username)
{
    changeAgent(false, teamName, username);
}

// Pausing needs a dynamic membership that is logged in. An unknown team, a membership that is not
// dynamic and an offline agent all end in the same log line, without a command. The reason is
// passed on unchecked, even when empty.
void TeamService::pauseAgent(const QString &teamName, const QString &pauseReason)
{
    const data::TeamPtr team = teamByDisplayName(account()->roster(), teamName);
    if (!team || !team->teamPresence()->isDynamic()
        || team->teamPresence()->agentState() == data::TeamPresence::AgentOffline) {
        qCCritical(lcTeamService) << "it's not possible to pause when are not logged in to queue: " << teamName;
        return;
    }
    auto *command = new vx::cmd::queue::AgentPause;
    command->setAgent(account()->username());
    command->setQueue(teamName);
    command->setReason(pauseReason);
    m_connectionService->sendCommand(command, true);
}

void TeamService::unpauseAgent(const QString &teamName)
{
    const data::TeamPtr team = teamByDisplayName(account()->roster(), teamName);
    // Does not ask whether the agent is paused at all: a logged-in dynamic agent who is not paused
    // still sends the command.
    if (!team || !team->teamPresence()->isDynamic()
        || team->teamPresence()->agentState() == data::TeamPresence::AgentOffline) {
        qCCritical(lcTeamService) << "it's not possible to unpause not logged in queue " << teamName;
        return;
    }
    auto *command = new vx::cmd::queue::AgentUnpause;
    command->setAgent(account()->username());
    command->setQueue(teamName);
    m_connectionService->sendCommand(command, true);
}

void TeamService::updateTeamAvatar(const QString &teamName, const QByteArray &avatar)
{
    // An avatar can therefore be replaced but not cleared through this method.
    if (avatar.isEmpty()) {
        qCWarning(lcTeamService) << "Tried to update team avatar with empty bytes";
        return;
    }
    vx::proto::message::ClientMessage msg;
    auto *request = msg.mutable_updatequeuerequest();
    request->mutable_queue()->set_name(teamName.toStdString());
    request->mutable_queue()->set_avatar(avatar.toStdString());
    // The name only identifies the queue; the mask limits the update to the avatar, so the fields
    // left unset in this message are not taken as new values.
    request->mutable_update_mask()->add_paths("avatar");
    // A child of the service: a request still unanswered when the service
    // goes (sign-out, quit) goes with it instead of being left behind.
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->listener().addListener<vx::proto::team::UpdateQueueResponse>(
            vx::proto::message::ServerMessage::kUpdateQueueResponse,
            [](const vx::proto::team::UpdateQueueResponse &) {});
    dispatcher->sendMessage(msg);
}

void TeamService::onNewWaitingCall(data::queue::TeamCallWaitingPtr waitingCall)
{
    if (!waitingCall)
        return;
    // Id and number are copied out: capturing the shared pointer in a connection of the call
    // itself would keep the call alive.
    const int id = waitingCall->phonecall();
    const QString number = waitingCall->number();
    connect(waitingCall.data(), &data::queue::TeamCallWaiting::doPickup, this,
            [this, id, number] { pickupWaitingCall(id, number); });
}

// Three ways out. With an active redirection it refuses. With the phone available it transfers the
// waiting call to the user's own number. With another call ringing it hangs that one up and starts
// over once the phone is free. Anything else, such as a call in conversation, is only logged.
void TeamService::pickupWaitingCall(int waitingPhonecallId, const QString &waitingNumber)
{
    data::Account *account = this->account();
    const data::PhoneStatePtr phoneState = account->phoneStatePtr();
    if (phoneState && !phoneState->redirection().isEmpty()) {
        qCWarning(lcTeamService) << "Can't pickup call when redirection is active.";
        return;
    }
    if (phoneState && phoneState->type() == data::PhoneState::Available) {
        auto *dispatcher = new IQDispatcher(m_connectionService, this);
        dispatcher->addListener<vx::cmd::base::Success>([](const vx::cmd::base::Success &) {});
        // Waiting for the new call starts only after the server confirmed the transfer; a failed
        // one leaves no handler behind that could accept a later call from the same number.
        connect(dispatcher, &util::AbstractDispatcher::requestSuccessful, this,
                [this, waitingNumber] { onCallPickedup(waitingNumber); });
        auto *transfer = new vx::cmd::base::Transfer;
        transfer->setPhonecall(waitingPhonecallId);
        transfer->setTarget(account->phoneNumber());
        dispatcher->send(transfer, true);
        return;
    }
    const data::call::PhonecallPtr current = account->calls()->activeCallOnDevice(QString());
    // The id check matters: if the ringing call is the one to be picked up, hanging up would drop
    // it. A call that is already answered is not ended either.
    if (current && current->state() == data::call::Phonecall::Ringing && current->id() != waitingPhonecallId) {
        // Everything of the retry hangs off this context: deleting it ends
        // the wait, whichever comes first.
        auto *context = new QObject(this);
        // Connected before the hangup is requested, so that a state change arriving during that
        // signal is not missed.
        connect(account, &data::RosterUser::phoneStateChanged, context,
                [this, context, waitingPhonecallId, waitingNumber] {
                    const data::PhoneStatePtr state = this->account()->phoneStatePtr();
                    // Other state changes on the way leave the wait running.
                    if (!state || state->type() != data::PhoneState::Available)
                        return;
                    // Deleted before the retry, so that a further state change cannot start a
                    // second one. The retry runs all checks again and may set up a new wait of its
                    // own.
                    delete context;
                    pickupWaitingCall(waitingPhonecallId, waitingNumber);
                });
        // Bounds the wait: a phone free after 800 ms retries at once, one free after 6 seconds
        // does nothing, as the context is gone by then.
        QTimer::singleShot(5000, context, [context] { delete context; });
        qCDebug(lcTeamService) << "hangup call:" << current->id();
        emit current->doHangup();
        return;
    }
    qCWarning(lcTeamService)
            << "Can't pickup call. Active call is not in Ringing state or it's same call which we want to pickup.";
}

// The transferred call reaches the user as a new incoming call, recognised by the caller's number.
// It is accepted without a further click once it is assigned to the selected device.
void TeamService::onCallPickedup(const QString &waitingNumber)
{
    auto *context = new QObject(this);
    data::Account *account = this->account();
    auto acceptOnSelectedDevice = [account, context](const data::call::PhonecallPtr &call) {
        // Compares with the device selected at this moment. False leaves everything as it is, so
        // the check can be repeated.
        if (call->preferredDeviceName() != account->devices()->selectedDeviceName())
            return false;
        // Ends the timer and the connections before accepting: the call is accepted once, and
        // further calls from the same number are left to ring.
        delete context;
        emit call->doAccept();
        return true;
    };
    connect(account->calls(), &data::call::PhonecallList::newPhonecall, context,
            [context, waitingNumber, acceptOnSelectedDevice](const data::call::PhonecallPtr &call) {
                if (!call || call->participantNumber() != waitingNumber)
                    return;
                if (acceptOnSelectedDevice(call))
                    return;
                const QWeakPointer<data::call::Phonecall> weak = call;
                // The call may be announced before its device is known or while it names another,
                // so the check is repeated on each change. The weak pointer keeps this connection
                // from holding the call alive.
                connect(call.data(), &data::call::Phonecall::preferredDeviceChanged, context,
                        [weak, acceptOnSelectedDevice] {
                            if (const data::call::PhonecallPtr strong = weak.toStrongRef())
                                acceptOnSelectedDevice(strong);
                        });
            });
    // A matching call that comes, or moves to the selected device, later than 7 seconds is left
    // for the user to answer.
    QTimer::singleShot(7000, context, [context] { delete context; });
}

} // namespace service
