/*
 * Turns each session response from the server into the local account, environment and stored
 * settings, and tells the server whether this client is active or away. configure registers a
 * command line option whose value initialize resolves later. initialize also fetches the services
 * from the registry, so it has to run before the handlers that use them. After that, control
 * arrives through listener callbacks and signals. Auto away, outgoing requests and reconnects all
 * end in sendSessionState, which compares against m_sessionState, the state last sent or 0 for
 * none.
 */
#include "service/identityservice.h"

#include <QCommandLineOption>
#include <QLoggingCategory>

#include "api.pb.h"
#include "cmd/commandfactory.h"
#include "cmd/xmppuser/userinfo.h"
#include "contact.pb.h"
#include "data/account.h"
#include "data/environment.h"
#include "service/connectionservice.h"
#include "service/initialsavatar.h"
#include "service/ownaccountactions.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/rosterstore.h"
#include "service/toastservice.h"
#include "session.pb.h"

Q_LOGGING_CATEGORY(lcIdentityService, "service.IdentityService")

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Requests that the client sends on its own; they say nothing about whether
// the user is at the desk.
bool isBackgroundRequest(int msgCase)
{
    // The numbers are the oneof cases of ClientMessage, and 0 is what protobuf reports when no
    // case is set. A case not listed here counts as user activity, so a new automatic request has
    // to be added or it would end the away state.
    switch (msgCase) {
    case 0:
    case 3:
    case 40:
    case 91:
    case 101:
    case 107:
    case 108:
    case 109:
    case 110:
    case 113:
    case 118:
    case 127:
    case 130:
    case 132:
    case 141:
        return true;
    default:
        return false;
    }
}

} // namespace

IdentityService::IdentityService() = default;
IdentityService::~IdentityService() = default;

void IdentityService::configure()
{
    QCommandLineOption option(
            QStringList{QStringLiteral("featureFlags")},
            QStringLiteral("Comma separated list of feature flags to enable. Via Environment: Set VX_FEATURE_FLAGS to "
                           "desired value."),
            QStringLiteral("featureFlags"), QString());
    // The option is still accepted on the command line but does not appear in the help text.
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    // The parser is shared, and an option must be registered before the arguments are processed,
    // or QCommandLineParser treats it as unknown.
    SettingsStore::commandLineParser().addOption(option);
}

void IdentityService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    m_connectionService->listener().addListener<vx::proto::api::CreateSessionResponse>(
            ServerMessage::kCreateSessionResponse, this);
    m_settingsStore = registry()->get<SettingsStore>();
    m_toastService = registry()->get<ToastService>();

    connect(account(), &data::Account::doActivateAutoAway, this, &IdentityService::onActivateAutoAway);
    connect(account(), &data::Account::doDeactivateAutoAway, this, &IdentityService::onDeactivateAutoAway);

    const QString flags = m_settingsStore
                                  ->resolveValue(QStringLiteral("featureFlags"), QString(),
                                                 QStringLiteral("FEATURE_FLAGS"), QVariant())
                                  .toString();
    // Empty pieces are dropped, so "a,,b" gives the two flags a and b, and an empty value gives an
    // empty list. Spaces around a comma stay part of the flag.
    account()->environment()->setLocalFeatureFlags(flags.split(QLatin1Char(','), Qt::SkipEmptyParts));

    // The chat right stored by the last session response applies until the next response replaces
    // it; with nothing stored, chat is off.
    account()->environment()->setChatAllowed(
            m_settingsStore->value(QStringLiteral("client~chatAllowed"), false).toBool());

    connect(account(), &data::Account::connectionStateChanged, this, &IdentityService::onConnectionStateChanged);
    m_connectionService->listener().addListener<vx::proto::session::ClientChangeEvents>(
            ServerMessage::kClientChangeEvents, this);
    connect(m_connectionService.data(), &ConnectionService::sendingRequest, this, &IdentityService::onSendingRequest);

    // Password, PIN, redirection and avatar requests of the account.
    m_ownAccountActions = new OwnAccountActions(m_connectionService, m_toastService, account(), this);
    m_ownAccountActions->connectToAccount();
}

QByteArray IdentityService::generateAvatarImage(const QString &name, int hue)
{
    return initialsavatar::generateAvatarImage(name, hue);
}

void IdentityService::applyGeneratedAvatar(const QSharedPointer<data::Contact> &contact)
{
    initialsavatar::applyGeneratedAvatar(contact);
}

void IdentityService::generateMyAvatar()
{
    // Before initialize has created the helper object, the call does nothing.
    if (m_ownAccountActions)
        m_ownAccountActions->generateMyAvatar();
}

void IdentityService::onMessage(const vx::proto::api::CreateSessionResponse &msg)
{
    // The command factory converts whole server messages, so the user info is first copied into a
    // wrapper message. If the result is not a UserInfo, the cast gives null and a default record
    // is used for the rest of the handler.
    ServerMessage wrapper;
    *wrapper.mutable_userinfo() = msg.user_info();
    const CommandPtr command = vx::cmd::CommandFactory::instance().fromProto(wrapper);
    const auto userInfo = command.dynamicCast<vx::cmd::xmppuser::UserInfo>();
    const vx::cmd::xmppuser::UserInfo record = userInfo ? *userInfo : vx::cmd::xmppuser::UserInfo();

    data::Account *account = this->account();
    data::Environment *environment = account->environment();

    const QString userId = record.identity().attribute(vx::cmd::AttributeUserId);
    // A user id of 42 gives the name "users/user-42".
    account->setName(QStringLiteral("users/user-%1").arg(userId));
    m_settingsStore->setString(QStringLiteral("client~account"), account->name());

    auto rosterStore = registry()->get<store::RosterStore>();

    // Both rights are withdrawn first and granted again only if a role type names them, so a right
    // that the server has removed does not survive from an earlier session. The chat right is
    // mirrored in the settings, where initialize reads it at the next start.
    environment->setChatAllowed(false);
    m_settingsStore->setBool(QStringLiteral("client~chatAllowed"), false);
    account->setCanEditProfiles(false);
    const vx::cmd::base::RoleList roles = record.roleList();
    for (const auto &role : roles.list()) {
        const vx::cmd::base::RoletypeList roletypes = role.roletypeList();
        for (const auto &roletype : roletypes.list()) {
            if (roletype.name() == QLatin1String("profile.personal")) {
                account->setCanEditProfiles(true);
            } else if (roletype.name() == QLatin1String("chat.allowed")) {
                environment->setChatAllowed(true);
                m_settingsStore->setBool(QStringLiteral("client~chatAllowed"), true);
            }
        }
    }

    rosterStore->loadContact(account);
    // The record is applied after loadContact, so that where both write the same value, the one
    // the server just sent remains.
    account->setUserInfo(record);
    // Built from the login details and not from the record: user anna on instance demo becomes
    // "anna@demo".
    account->setBareJid(
            QStringLiteral("%1@%2").arg(environment->loginDetailsUsername(), environment->loginDetailsInstanceName()));
    account->setUsername(record.name());
    rosterStore->insertUser(registry()->account());

    // Only the exact text "on" enables debug mode; any other value, or none, turns it off.
    const bool serverDebug = record.identity().attribute(vx::cmd::AttributeDebug) == QLatin1String("on");
    environment->setServerSideDebugMode(serverDebug);
    environment->setCanChangePassword(record.identity().attribute(vx::cmd::AttributeAuthMethod)
                                      == QLatin1String("LOCAL"));
    m_settingsStore->setBool(QStringLiteral("connection~db_011acc_debug"), serverDebug);
    // The local set makes both iterators below belong to the same container. QSet has no fixed
    // order, so the stored list can be ordered differently for equal flags.
    const QSet<QString> serverFlags = environment->serverFeatureFlags();
    m_settingsStore->setStringList(QStringLiteral("connection~featureFlags"),
                                   QStringList(serverFlags.cbegin(), serverFlags.cend()));

    // Emitted last, so that directly connected slots find the account, environment and settings
    // already filled in.
    emit handShakeCompleted();
}

// The events are only written to the debug log; no state of this service changes.
void IdentityService::onMessage(const vx::proto::session::ClientChangeEvents &msg)
{
    if (msg.events_size() == 0) {
        qCDebug(lcIdentityService) << "Received ClientChangeEvents with no entries.";
        return;
    }
    qCDebug(lcIdentityService) << "Received" << msg.events_size() << "ClientChangeEvent(s).";
    for (const auto &event : msg.events()) {
        qCDebug(lcIdentityService).nospace()
                << "ClientChangeEvent:"
                << " client_identifier:" << QString::fromStdString(event.client_identifier())
                << " client_version:" << QString::fromStdString(event.client_version())
                << " client_features_csv:" << QString::fromStdString(event.client_features_csv())
                << " workstation:" << QString::fromStdString(event.workstation())
                << " is_online:" << (event.is_online() ? "true" : "false")
                << " last_seen:" << QString::fromStdString(event.last_seen().DebugString()).trimmed();
    }
}

void IdentityService::onActivateAutoAway()
{
    sendSessionState(vx::proto::contact::SESSION_AWAY);
}

void IdentityService::onDeactivateAutoAway()
{
    sendSessionState(vx::proto::contact::SESSION_ACTIVE);
}

// Sends the state only if it differs from the last one sent and the connection can take it.
// Callers may therefore repeat a state freely.
void IdentityService::sendSessionState(int state)
{
    if (state == m_sessionState) {
        qCDebug(lcIdentityService) << "Session State is already set, will not send a message" << state;
        return;
    }
    // A state skipped here is not recorded in m_sessionState, so a later call with the same state
    // is not mistaken for a duplicate and tries again.
    const auto connection = account()->currentConnectionState();
    if (!m_connectionService->isConnected()
        || (connection != data::Account::ConnectionSyncing && connection != data::Account::ConnectionFastForward
            && connection != data::Account::ConnectionLoss)) {
        qCDebug(lcIdentityService) << "Skip session state update while offline" << state;
        return;
    }
    ClientMessage msg;
    msg.mutable_sessionupdateevent()->set_session_state(vx::proto::contact::SessionState(state));
    m_connectionService->sendEvent(msg);
    // Recorded as soon as the event is handed over, without waiting for an answer from the server.
    m_sessionState = state;
}

// Treats a request outside the background list as a sign that the user is at the desk. After an
// away state the first such request sends the active state; those that follow are dropped as
// duplicates.
void IdentityService::onSendingRequest(const QString &, ClientMessage::MsgCase msgCase)
{
    if (isBackgroundRequest(int(msgCase)))
        return;
    sendSessionState(vx::proto::contact::SESSION_ACTIVE);
}

void IdentityService::onConnectionStateChanged()
{
    // Only the away state is announced again when the connection starts syncing; an active state
    // is not repeated.
    if (account()->currentConnectionState() == data::Account::ConnectionSyncing
        && m_sessionState == vx::proto::contact::SESSION_AWAY) {
        // Without this reset sendSessionState would find the state already set and return without
        // sending.
        m_sessionState = 0;
        sendSessionState(vx::proto::contact::SESSION_AWAY);
    }
}

} // namespace service
