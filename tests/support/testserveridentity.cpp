// The user's identity and sessions as the server keeps them for the run: the
// password (as a salted digest only), the PIN, call data handed over for a
// call, dial preparations and push registrations of the user's devices, the
// user's sessions and the takeover of a session by a waiting thin client.
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QWebSocket>

#include <map>

#include "api.pb.h"
#include "proto/json.h"
#include "telephonesystem.h"
#include "testserver.h"
#include "user.pb.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Rounds and length go into each digest, both when a password is set and when it is checked; a
// digest made with other values would no longer match.
constexpr int kDigestRounds = 10000;
// In bytes, the full output of SHA-256.
constexpr int kDigestLength = 32;

// The same secret and salt give the same digest, which is what passwordMatches relies on. The
// secret is taken as UTF-8.
QByteArray digestOf(const QString &secret, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, secret.toUtf8(), salt, kDigestRounds,
                                              kDigestLength);
}

// The 16 bytes are filled from the system's generator as four 32-bit numbers. Keep the size a
// multiple of 4: with 18 bytes the division would still give 4 and leave the last two unset.
QByteArray newSalt()
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), int(salt.size() / 4));
    return salt;
}

// The company's rules for a password: 8 to 49 characters (UTF-16 units, as
// the client counts them), with a lower-case and an upper-case letter and a
// digit.
bool meetsRules(const QString &password)
{
    // The upper bound is exclusive: 49 units pass, 50 do not. A character outside the basic plane
    // takes two units and so counts twice.
    if (password.size() < 8 || password.size() >= 50)
        return false;
    bool lower = false, upper = false, digit = false;
    // Each flag stays set once a character has met it, so order does not matter: "Abcdefg1"
    // passes, "abcdefg1" lacks the upper-case letter.
    for (const QChar c : password) {
        lower = lower || c.isLower();
        upper = upper || c.isUpper();
        digit = digit || c.isDigit();
    }
    return lower && upper && digit;
}

// The claims of the token a session presented.
QJsonObject claimsOf(const QWebSocket *socket)
{
    // The token travels in the WebSocket subprotocol header, after this prefix. It has three parts
    // divided by dots, and the claims are the middle one, JSON in URL-safe Base64.
    const QByteArray prefix = "x-ws-authorization,";
    const QByteArray header = socket->request().rawHeader("Sec-WebSocket-Protocol");
    if (!header.startsWith(prefix))
        return {};
    const QList<QByteArray> parts = header.mid(prefix.size()).split('.');
    if (parts.size() != 3)
        return {};
    // Text that is not a JSON object gives an empty object, as the two returns above do, so
    // callers read missing claims as empty strings.
    return QJsonDocument::fromJson(
                   QByteArray::fromBase64(parts.at(1), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
            .object();
}

// Empty when the socket has no readable token or the token has no such claim.
QString clientIdOf(const QWebSocket *socket)
{
    return claimsOf(socket).value(QStringLiteral("client_identifier")).toString();
}

// Without the claim the info stays at its defaults with no app case set, and waitsAsThinClient
// then answers false.
vx::proto::api::AppInfo appInfoOf(const QJsonObject &claims)
{
    vx::proto::api::AppInfo info;
    const QJsonObject json = claims.value(QStringLiteral("app_info")).toObject();
    if (!json.isEmpty())
        vx::proto::fromJson(QJsonDocument(json).toJson(QJsonDocument::Compact), &info, nullptr);
    return info;
}

// Each of the three app kinds carries its own flag, so the case decides where to look. Any other
// kind, or none, does not wait.
bool waitsAsThinClient(const vx::proto::api::AppInfo &info)
{
    switch (info.app_info_case()) {
    case vx::proto::api::AppInfo::kWindowsAppInfo:
        return info.windows_app_info().is_waiting_thin_client();
    case vx::proto::api::AppInfo::kMacAppInfo:
        return info.mac_app_info().is_waiting_thin_client();
    case vx::proto::api::AppInfo::kBrowserAppInfo:
        return info.browser_app_info().is_waiting_thin_client();
    default:
        return false;
    }
}

// Whole seconds and the remaining milliseconds as nanoseconds: 2500 ms give 2 s and 500000000 ns.
void stampNow(google::protobuf::Timestamp *time)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    time->set_seconds(now / 1000);
    time->set_nanos(int(now % 1000) * 1000000);
}

} // namespace

// The new salt is stored first because the digest is made with it. Setting the same password again
// therefore gives another digest.
void TestServer::setPassword(const QString &password)
{
    m_identity.passwordSalt = newSalt();
    m_identity.passwordDigest = digestOf(password, m_identity.passwordSalt);
}

// Derives the digest again with the stored salt and compares. The test for an empty digest makes
// each password fail, the empty one too, until one has been set.
bool TestServer::passwordMatches(const QString &password) const
{
    return !m_identity.passwordDigest.isEmpty()
           && digestOf(password, m_identity.passwordSalt) == m_identity.passwordDigest;
}

// One "vendor token" line for each registration, sorted so that the result does not depend on the
// order of the container. The digest of the secret is left out.
QStringList TestServer::pushRegistrations() const
{
    QStringList list;
    for (const auto &registration : m_identity.pushRegistrations)
        list << registration.vendor + QLatin1Char(' ') + registration.token;
    list.sort();
    return list;
}

// Takes a copy of the message without the password or push secret; the original stays whole for
// answering. The has_ tests are needed because these requests share one oneof: asking for the
// mutable field on another message would replace its content with an empty request.
ClientMessage TestServer::recordedCopy(const ClientMessage &msg)
{
    ClientMessage copy = msg;
    if (copy.has_change_password_request())
        copy.mutable_change_password_request()->clear_password();
    if (copy.has_pushinfo())
        copy.mutable_pushinfo()->clear_secret();
    return copy;
}

QList<vx::proto::session::ClientChangeEvent> TestServer::userSessions() const
{
    // The sessions online now, then those seen before, by identifier.
    std::map<std::string, vx::proto::session::ClientChangeEvent> sessions;
    // Everything remembered starts out as offline and keeps its old last_seen; the loop below then
    // overwrites what is connected. With A and B remembered and B and C connected, the result is A
    // offline, B and C online.
    for (const auto &[id, session] : m_identity.sessions) {
        auto gone = session;
        gone.set_is_online(false);
        sessions[id] = gone;
    }
    for (const auto &client : m_clients) {
        // Passes over null entries and sockets that are closing or closed, which leaves their
        // remembered sessions offline.
        if (!client || client->state() != QAbstractSocket::ConnectedState)
            continue;
        const QJsonObject claims = claimsOf(client);
        vx::proto::session::ClientChangeEvent session;
        session.set_client_identifier(claims.value(QStringLiteral("client_identifier")).toString().toStdString());
        session.set_client_version(claims.value(QStringLiteral("client_version")).toString().toStdString());
        session.set_client_features_csv(claims.value(QStringLiteral("client_features")).toString().toStdString());
        *session.mutable_app_info() = appInfoOf(claims);
        session.set_workstation(claims.value(QStringLiteral("workstation")).toString().toStdString());
        session.set_is_online(true);
        stampNow(session.mutable_last_seen());
        // Keyed by identifier, so two sockets with the same one show as a single session, the
        // later in m_clients. The map also puts the list in order of identifier.
        sessions[session.client_identifier()] = session;
    }
    QList<vx::proto::session::ClientChangeEvent> list;
    for (const auto &[id, session] : sessions)
        list.append(session);
    return list;
}

// Sends the full list, offline sessions included, and remembers it. This storing is what lets
// userSessions still list a session after its socket has closed.
void TestServer::pushUserSessions()
{
    ServerMessage msg;
    // userSessions returns a list of its own, so m_identity.sessions can be changed inside the
    // loop.
    for (const auto &session : userSessions()) {
        m_identity.sessions[session.client_identifier()] = session;
        *msg.mutable_clientchangeevents()->add_events() = session;
    }
    push(msg);
}

// Returns true once a reply was sent, also for a refusal, and false if the message is none of
// these requests.
bool TestServer::answerIdentity(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    switch (msg.msg_case()) {
    case ClientMessage::kChangePasswordRequest: {
        const QString password = QString::fromStdString(msg.change_password_request().password());
        // A refused password leaves the old salt and digest in place.
        if (!meetsRules(password)) {
            reply.mutable_failure()->set_message("the password does not meet the complexity requirements");
        } else {
            setPassword(password);
            reply.mutable_change_password_response();
        }
        send(socket, reply);
        return true;
    }
    case ClientMessage::kGetPinRequest:
        if (m_identity.pin.isEmpty())
            reply.mutable_failure()->set_message("the user has no PIN");
        else
            reply.mutable_getpinresponse()->set_pin(m_identity.pin.toStdString());
        send(socket, reply);
        return true;
    case ClientMessage::kSetDatevData: {
        const QString channel = QString::fromStdString(msg.setdatevdata().channel());
        bool live = false;
        // Call data is taken only for a channel with a call that has not hung up. Without a
        // telephone system or with an empty channel no call can match, and the request fails.
        if (m_telephone && !channel.isEmpty()) {
            for (const auto &call : m_telephone->calls())
                live = live || (call.channel == channel && call.state != QLatin1String("hangup"));
        }
        if (!live) {
            reply.mutable_failure()->set_message("no such call");
        } else {
            m_identity.callData.insert(channel, QString::fromStdString(msg.setdatevdata().calldata()));
            reply.mutable_success();
        }
        send(socket, reply);
        return true;
    }
    case ClientMessage::kPrepareDial: {
        const auto &request = msg.preparedial();
        bool device = false;
        for (const auto &location : m_sessionResponse.user_info().locationlist().locations()) {
            for (const auto &entry : location.deviceentries()) {
                const auto &phone = entry.phonedevice();
                // The device may be given in three ways: for a phone with id 12 by its name, as
                // "12" or as "devices/device-12". The locations come from the session response,
                // and one match in any of them is enough.
                device = device
                         || (entry.has_phonedevice()
                             && (request.device() == phone.name() || request.device() == std::to_string(phone.id())
                                 || request.device() == "devices/device-" + std::to_string(phone.id())));
            }
        }
        // Either a target or a via setting will do. This test comes first, so a request that lacks
        // both number and device is told about the number. Success only confirms the preparation;
        // no call is started here.
        if (request.target().empty() && request.viasetting().empty())
            reply.mutable_failure()->set_message("no number to dial");
        else if (!device)
            reply.mutable_failure()->set_message("no such device");
        else
            reply.mutable_success();
        send(socket, reply);
        return true;
    }
    case ClientMessage::kPushInfo: {
        const auto &request = msg.pushinfo();
        if (request.token().empty() || request.vendor().empty()) {
            reply.mutable_failure()->set_message("a push registration needs token and vendor");
        } else {
            Identity::PushRegistration registration;
            registration.token = QString::fromStdString(request.token());
            registration.vendor = QString::fromStdString(request.vendor());
            // The salt is not kept, so the digest shows that a secret was given but cannot be
            // compared with one later. Without a secret it stays empty.
            if (!request.secret().empty())
                registration.secretDigest = digestOf(QString::fromStdString(request.secret()), newSalt());
            // Filed under the identifier in the session's own token, not under a value from the
            // request.
            m_identity.pushRegistrations.insert(clientIdOf(socket), registration);
            reply.mutable_success();
        }
        send(socket, reply);
        return true;
    }
    case ClientMessage::kConnectThinClientRequest: {
        const std::string &wanted = msg.connectthinclientrequest().client_identifier();
        QWebSocket *thin = nullptr;
        // The target must be another connected socket with the wanted identifier that says it is
        // waiting. The loop does not stop at a match, so the last one counts.
        for (const auto &client : std::as_const(m_clients)) {
            if (client && client != socket && client->state() == QAbstractSocket::ConnectedState
                && clientIdOf(client).toStdString() == wanted && waitsAsThinClient(appInfoOf(claimsOf(client))))
                thin = client;
        }
        auto *answer = reply.mutable_connectthinclientresponse();
        // The empty identifier is refused by itself, because a client whose token names none would
        // compare equal to it. The refusal is an outcome in the response, not a failure message.
        if (wanted.empty() || !thin) {
            answer->set_outcome(vx::proto::session::ConnectThinClientResponse::OUTCOME_ERROR);
            send(socket, reply);
            return true;
        }
        answer->set_outcome(vx::proto::session::ConnectThinClientResponse::OUTCOME_SUCCESS);
        send(socket, reply);
        // The thin client takes the session over with a token of its own
        // for it (the requester's token is never handed on).
        const QJsonObject claims = claimsOf(socket);
        // The claims are the requester's, its client identifier included, so the thin client comes
        // back as that same session.
        TokenClaims session;
        session.instance = claims.value(QStringLiteral("instance")).toString();
        session.workstation = claims.value(QStringLiteral("workstation")).toString();
        session.clientVersion = claims.value(QStringLiteral("client_version")).toString();
        session.identity = claims.value(QStringLiteral("identity")).toString();
        session.clientIdentifier = claims.value(QStringLiteral("client_identifier")).toString();
        session.appInfoJson =
                QJsonDocument(claims.value(QStringLiteral("app_info")).toObject()).toJson(QJsonDocument::Compact);
        // The accepted token is saved and put back around issueToken, so the one in force stays as
        // it was; acceptAlso then admits the new token beside it.
        const QString accepted = m_acceptedToken;
        const QString token = issueToken(session);
        m_acceptedToken = accepted;
        acceptAlso(token);
        ServerMessage become;
        become.mutable_becomesessionevent()->set_api_token(token.toStdString());
        become.mutable_becomesessionevent()->set_client_identifier(session.clientIdentifier.toStdString());
        // Goes to the thin client alone, not to all sessions, as it carries the token.
        send(thin, become);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vxtest
