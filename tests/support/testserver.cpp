/*
 * Plays the server side for client tests: a TLS websocket server on the loopback address, reached
 * through a byte relay whose port is the one clients are given. start() comes first, since tokens
 * carry the relay's port. A connection is let in by the token in its protocol header; its frames
 * are then recorded and offered to a test's handler, to the feature answerers in a fixed order and
 * last to a switch of default answers. Events form one log, replayed to a client from its last
 * known event before it gets new ones live. With a state folder, port, tokens, certificates and
 * appended events outlast the process.
 */
#include "testserver.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

#include "api.pb.h"
#include "base.pb.h"
#include "chat.pb.h"
#include "legacy.pb.h"
#include "proto/json.h"
#include "telephonesystem.h"
#include "testcertificates.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

// Forwards raw bytes between clients and the websocket server. Frozen, it
// neither reads nor writes, so the TLS link stays open but goes silent.
class TcpRelay : public QObject
{
public:
    // Only wires up the listener; no port is open until listen() is called. The target port stays
    // the same for the relay's whole life, also when its own listener is closed and opened again.
    explicit TcpRelay(quint16 targetPort) : m_targetPort(targetPort)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { onNewConnection(); });
    }

    // Port 0 lets the system choose a free port, which port() then reports. Once the listener is
    // closed, port() is 0 again.
    bool listen(quint16 port = 0) { return m_server.listen(QHostAddress::LocalHost, port); }
    // Stops new connections only. Pairs that are already connected go on until dropAll() or until
    // one of their ends closes.
    void close() { m_server.close(); }
    quint16 port() const { return m_server.serverPort(); }
    bool frozen = false;

    // Thawing pumps every pair by hand in both directions: bytes that arrived during the freeze
    // have already raised their readyRead signal, and without this they would wait until more data
    // came.
    void setFrozen(bool value)
    {
        frozen = value;
        if (!frozen) {
            for (auto &pair : m_pairs)
                pump(pair.first, pair.second), pump(pair.second, pair.first);
        }
    }

    // Cuts every link with abort(), which closes at once and discards what is still waiting to be
    // written, unlike the orderly closing when one end leaves by itself.
    void dropAll()
    {
        // The loop walks a copy and the member list is emptied first, because abort() can run
        // disconnected handlers while the loop is still going.
        const auto pairs = m_pairs;
        m_pairs.clear();
        for (auto &pair : pairs) {
            if (pair.first)
                pair.first->abort();
            if (pair.second)
                pair.second->abort();
        }
    }

private:
    void onNewConnection()
    {
        // One newConnection signal may stand for several waiting clients, so the queue is emptied
        // here.
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            auto *upstream = new QTcpSocket(this);
            client->setParent(this);
            // A relay passes each write on at once, as the server's own
            // socket would send it: held back until the peer acknowledges
            // the write before, small frames would wait for the peer's
            // delayed acknowledgement (up to 40 ms).
            client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_pairs.append(qMakePair(QPointer<QTcpSocket>(client), QPointer<QTcpSocket>(upstream)));
            // The handlers below hold weak pointers, which turn null when a socket is deleted, and
            // test them before use.
            QPointer<QTcpSocket> c(client), u(upstream);
            QObject::connect(client, &QTcpSocket::readyRead, this, [this, c, u] { pump(c, u); });
            QObject::connect(upstream, &QTcpSocket::readyRead, this, [this, c, u] { pump(u, c); });
            // A client may send its first bytes before the upstream link is up. pump() leaves them
            // in the client's buffer until then, and this handler fetches them once the connection
            // stands.
            QObject::connect(upstream, &QTcpSocket::connected, this, [this, c, u] {
                u->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                pump(c, u);
            });
            // When one end closes, the other is closed in an orderly way: disconnectFromHost()
            // first writes out what pump() has already handed over, so the last bytes before a
            // close still get through.
            auto close = [c, u] {
                if (c)
                    c->disconnectFromHost();
                if (u)
                    u->disconnectFromHost();
            };
            QObject::connect(client, &QTcpSocket::disconnected, this, close);
            QObject::connect(upstream, &QTcpSocket::disconnected, this, close);
            upstream->connectToHost(QHostAddress::LocalHost, m_targetPort);
        }
    }

    // Moves whatever is readable now from one socket to the other. When it returns early nothing
    // is lost: the bytes stay in the source's buffer for the next call, be it from new data, the
    // upstream's connecting or a thaw.
    void pump(const QPointer<QTcpSocket> &from, const QPointer<QTcpSocket> &to)
    {
        if (frozen || !from || !to || to->state() != QAbstractSocket::ConnectedState)
            return;
        const QByteArray bytes = from->readAll();
        if (!bytes.isEmpty())
            to->write(bytes);
    }

    QTcpServer m_server;
    quint16 m_targetPort;
    QList<QPair<QPointer<QTcpSocket>, QPointer<QTcpSocket>>> m_pairs;
};

// Starts with a ready session answer, so a test that sets none still gets a user. Its id 42
// matches the target "users/user-42" that eventAt() gives generated events.
TestServer::TestServer(QObject *parent) : QObject(parent)
{
    m_sessionResponse = makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString());
}

TestServer::~TestServer()
{
    // Done in the destructor's body, while the members still exist; they are destroyed only after
    // it.
    if (m_relay)
        m_relay->dropAll();
}

bool TestServer::makeCertificates(QString *error)
{
    // A state folder keeps the CA and the server's key from one run to the
    // next: clients that trust it meet the same server after a restart.
    const QString dir = m_stateDir.isEmpty() ? m_dir.path() : m_stateDir;
    // The kept files count only as a full set of three. If one is absent, all are made anew,
    // because the CA, the certificate it signed and the key belong together.
    const bool kept = !m_stateDir.isEmpty() && QFile::exists(dir + QStringLiteral("/ca.pem"))
                      && QFile::exists(dir + QStringLiteral("/server.pem"))
                      && QFile::exists(dir + QStringLiteral("/server.key"));
    if (!kept && !makeTestCertificates(dir, error))
        return false;
    m_caCertificates = QSslCertificate::fromPath(dir + QStringLiteral("/ca.pem"));
    const auto certs = QSslCertificate::fromPath(dir + QStringLiteral("/server.pem"));
    QFile keyFile(dir + QStringLiteral("/server.key"));
    if (certs.isEmpty() || m_caCertificates.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("could not read the certificates");
        return false;
    }
    m_certificate = certs.first();
    // The key is read as an elliptic curve key, the kind makeTestCertificates() creates. Bytes
    // that do not parse as one give a null key, and the start fails.
    m_key = QSslKey(keyFile.readAll(), QSsl::Ec);
    return !m_key.isNull();
}

// Brings the server up in the order its parts depend on each other: certificates, websocket
// server, then the relay, which needs the server's port. Returns false at the first step that
// fails, with the reason in error for most of them.
bool TestServer::start(QString *error)
{
    if (!m_dir.isValid() || !makeCertificates(error))
        return false;
    m_server = new QWebSocketServer(QStringLiteral("vx-testserver"), QWebSocketServer::SecureMode, this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(m_certificate);
    config.setPrivateKey(m_key);
    // Clients are not asked for a certificate of their own; they identify themselves by the token
    // in the websocket handshake.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->setSslConfiguration(config);
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        if (error)
            *error = m_server->errorString();
        return false;
    }
    connect(m_server, &QWebSocketServer::newConnection, this, &TestServer::onNewConnection);
    m_relay = std::make_unique<TcpRelay>(m_server->serverPort());
    // The port of the last run is taken again, so an address a client has stored stays valid after
    // a restart. Without a stored port the text converts to 0, and the system picks a free one.
    const quint16 keptPort = quint16(readState(QStringLiteral("port")).trimmed().toUInt());
    if (!m_relay->listen(keptPort)) {
        if (error)
            *error = QStringLiteral("relay could not listen");
        return false;
    }
    // Written back on every start, so the port chosen on the first run is the one later runs find.
    writeState(QStringLiteral("port"), QByteArray::number(m_relay->port()), false);
    loadState();
    return true;
}

// No state folder and a file that cannot be opened look the same to the caller: both give empty
// bytes, which the callers treat as nothing stored yet.
QByteArray TestServer::readState(const QString &name) const
{
    if (m_stateDir.isEmpty())
        return {};
    QFile file(m_stateDir + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Does nothing without a state folder, so callers need not ask first. Appending suits the growing
// lists of tokens and events, replacing suits a single value such as the port.
void TestServer::writeState(const QString &name, const QByteArray &bytes, bool append) const
{
    if (m_stateDir.isEmpty())
        return;
    QFile file(m_stateDir + QLatin1Char('/') + name);
    if (file.open(append ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate))) {
        file.write(bytes);
        file.flush();
    }
}

// The tokens issued and the events appended in earlier runs.
void TestServer::loadState()
{
    // One token per line, as issueToken() writes them. The newline after the last one yields an
    // empty piece, which is skipped.
    for (const QByteArray &line : readState(QStringLiteral("tokens")).split('\n')) {
        if (!line.isEmpty())
            m_alsoAccepted.insert(QString::fromLatin1(line));
    }
    const QByteArray events = readState(QStringLiteral("events"));
    qsizetype at = 0;
    while (at + 4 <= events.size()) {
        // Each record is a length of four bytes, highest byte first, and then the serialized
        // event. The bytes 0, 0, 1, 44 mean 1 * 256 + 44 = 300, so the next record begins 304
        // bytes further on. The casts through quint8 keep bytes above 127 from turning negative.
        const quint32 length = (quint32(quint8(events.at(at))) << 24) | (quint32(quint8(events.at(at + 1))) << 16)
                               | (quint32(quint8(events.at(at + 2))) << 8) | quint32(quint8(events.at(at + 3)));
        // A last record that was only partly written ends the loading; the events before it are
        // kept.
        if (at + 4 + qsizetype(length) > events.size())
            break;
        vx::proto::event::Event event;
        if (event.ParseFromArray(events.constData() + at + 4, int(length))) {
            m_appended.append(event);
            // The event is already appended here, so the size of the log is its own position. A
            // record that does not parse is left out, and the reading goes on after it.
            m_appendedNames.insert(QString::fromStdString(event.name()), logSize());
        }
        at += 4 + qsizetype(length);
    }
}

// While listening is stopped the relay reports port 0. The remembered port is returned instead, so
// that wsUrl() and new tokens keep naming the address the server will come back to.
quint16 TestServer::port() const
{
    if (m_relay && m_stoppedPort != 0 && m_relay->port() == 0)
        return m_stoppedPort;
    return m_relay ? m_relay->port() : 0;
}

QString TestServer::wsUrl() const
{
    return QStringLiteral("wss://127.0.0.1:%1/ws").arg(port());
}

// Builds a token in the JWT shape: header, payload and a third part, each in URL-safe base64
// without padding and joined by dots. The third part is the same fixed text in every token and
// does not depend on the payload.
QString TestServer::makeToken(const QJsonObject &payload)
{
    const auto encode = [](const QByteArray &bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QByteArray header = encode(R"({"alg":"HS256","typ":"JWT"})");
    const QByteArray body = encode(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    return QString::fromLatin1(header + '.' + body + '.' + encode("test-signature"));
}

// Call it after start(), because the payload contains the websocket address with the relay's port.
// The expiry is an absolute time in seconds: with validForSeconds at 60 the token expires a minute
// from now.
QString TestServer::issueToken(const TokenClaims &claims)
{
    QJsonObject payload;
    payload.insert(QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + claims.validForSeconds);
    payload.insert(QStringLiteral("ws_url"), wsUrl());
    payload.insert(QStringLiteral("instance"), claims.instance);
    payload.insert(QStringLiteral("workstation"), claims.workstation);
    payload.insert(QStringLiteral("client_version"), claims.clientVersion);
    payload.insert(QStringLiteral("token_durability"), claims.tokenDurability);
    payload.insert(QStringLiteral("client_features"), claims.clientFeatures.join(QLatin1Char(',')));
    payload.insert(QStringLiteral("app_info"), QJsonDocument::fromJson(claims.appInfoJson).object());
    payload.insert(QStringLiteral("identity"), claims.identity);
    payload.insert(QStringLiteral("appliance_id"), claims.applianceId);
    payload.insert(QStringLiteral("client_identifier"), claims.clientIdentifier);
    m_acceptedToken = makeToken(payload);
    // A line per token works because neither URL-safe base64 nor the dots contain a newline.
    // loadState() reads them back as tokens that are accepted besides the current one.
    writeState(QStringLiteral("tokens"), m_acceptedToken.toLatin1() + '\n', true);
    return m_acceptedToken;
}

void TestServer::setSessionResponse(const vx::proto::api::CreateSessionResponse &response)
{
    m_sessionResponse = response;
}

// Replaces the whole location list in the stored session answer with one office holding these
// devices. Nothing is pushed: a client sees the change with its next session.
void TestServer::setUserDevices(const QList<vx::proto::legacy::Phonedevice> &devices)
{
    auto *locations = m_sessionResponse.mutable_user_info()->mutable_locationlist();
    locations->clear_locations();
    auto *office = locations->add_locations();
    office->set_id(1);
    office->set_name("Office");
    office->set_isstatic(true);
    // The user's own phones: the user may change their follow-me settings,
    // which start as the system's defaults (no delay, 20 s).
    for (const auto &device : devices) {
        auto *entry = office->add_deviceentries();
        entry->set_configurable(true);
        entry->set_timeoutinternal(20);
        entry->set_timeoutexternal(20);
        entry->set_timeoutqueue(20);
        *entry->mutable_phonedevice() = device;
    }
}

// The name and user name are fixed; only the id, the role types, the debug switch and the features
// vary. All role types hang on the one role "user".
vx::proto::api::CreateSessionResponse TestServer::makeSessionResponse(int userId, const QStringList &roletypes,
                                                                      bool debug, const QString &features)
{
    vx::proto::api::CreateSessionResponse response;
    auto *user = response.mutable_user_info();
    user->set_name("Alice Example");
    user->mutable_identity()->set_userid(userId);
    user->mutable_identity()->set_username("alice");
    user->mutable_identity()->set_debug(debug ? "on" : "off");
    user->mutable_identity()->set_authmethod(vx::proto::legacy::Identity::AUTH_METHOD_LOCAL);
    auto *role = user->mutable_rolelist()->add_roles();
    role->set_id(1);
    role->set_name("user");
    for (const QString &name : roletypes)
        role->mutable_roletypelist()->add_roletypes()->set_name(name.toStdString());
    user->set_features(features.toStdString());
    return response;
}

void TestServer::onNewConnection()
{
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        const QByteArray header = socket->request().rawHeader("Sec-WebSocket-Protocol");
        // Noted before the check, so the headers of rejected attempts are on record too.
        m_protocolHeaders.append(header);
        // Exactly "x-ws-authorization," and the token: no space, no other
        // protocol, as a strict server checks it.
        const QByteArray prefix = "x-ws-authorization,";
        const bool accepted = header.startsWith(prefix) && accepts(QString::fromLatin1(header.mid(prefix.size())));
        if (!accepted) {
            ++m_rejectedCount;
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("not authorized"));
            // A rejected socket never enters m_clients and gets no message handler, so nothing it
            // sends is recorded or answered.
            socket->deleteLater();
            emit connectionRejected();
            continue;
        }
        ++m_connectionCount;
        m_clients.append(socket);
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, socket](const QByteArray &bytes) { onBinaryMessage(socket, bytes); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            // The socket leaves both collections before it is deleted. m_liveClients goes by
            // address, and a leftover entry could make a later socket at the same address count as
            // live before its replay. The session news goes out only after the departed client is
            // off the list.
            m_clients.removeAll(socket);
            m_liveClients.remove(socket);
            socket->deleteLater();
            if (m_identity.enabled)
                pushUserSessions();
            emit clientDisconnected();
        });
        emit clientConnected();
    }
}

int TestServer::openConnections() const
{
    int count = 0;
    // Each comparison adds 0 or 1, so pointers that have become null and sockets that are still
    // closing count as nothing.
    for (const auto &client : m_clients)
        count += client && client->state() == QAbstractSocket::ConnectedState;
    return count;
}

// Gives the matching requests in the order they arrived. They come from the record, so passwords
// and secrets are already taken out.
QList<ClientMessage> TestServer::receivedOfCase(int msgCase) const
{
    QList<ClientMessage> result;
    for (const ClientMessage &msg : m_received) {
        if (int(msg.msg_case()) == msgCase)
            result.append(msg);
    }
    return result;
}

QStringList TestServer::dialledNumbers() const
{
    QStringList numbers;
    for (const ClientMessage &msg : receivedOfCase(ClientMessage::kDial))
        numbers << QString::fromStdString(msg.dial().target());
    return numbers;
}

// Messages of the server pass through here, which lets an answer get lost: while a request marked
// for that is handled, a message with its id is discarded and others still go out. A null socket
// is skipped.
void TestServer::send(QWebSocket *socket, const ServerMessage &msg)
{
    if (!socket || (m_droppedId && msg.id() == *m_droppedId))
        return;
    const std::string bytes = msg.SerializeAsString();
    socket->sendBinaryMessage(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

void TestServer::push(const ServerMessage &msg)
{
    for (const auto &client : std::as_const(m_clients))
        send(client, msg);
}

// Sends the bytes as they are, past the lost-answer check in send(), so a test can also send
// frames that are no valid message.
void TestServer::pushRaw(const QByteArray &bytes)
{
    for (const auto &client : std::as_const(m_clients)) {
        if (client)
            client->sendBinaryMessage(bytes);
    }
}

// Goes to every client as a message without a request id, so it is no answer to a particular
// request.
void TestServer::sendApiError(int outcome, int retryLater)
{
    ServerMessage msg;
    msg.mutable_apierror()->set_outcome(vx::proto::api::ApiError::Outcome(outcome));
    msg.mutable_apierror()->set_retry_later(retryLater);
    push(msg);
}

void TestServer::dropConnections()
{
    if (m_relay)
        m_relay->dropAll();
    for (const auto &client : std::as_const(m_clients)) {
        if (client)
            client->abort();
    }
}

void TestServer::freeze()
{
    if (m_relay)
        m_relay->setFrozen(true);
}

void TestServer::thaw()
{
    if (m_relay)
        m_relay->setFrozen(false);
}

void TestServer::stopListening()
{
    if (!m_relay)
        return;
    // The port has to be read before close(), after which the relay reports 0.
    m_stoppedPort = m_relay->port();
    // Closed before the links are cut, so a client that reconnects at once finds nobody listening.
    m_relay->close();
    dropConnections();
}

// Opens the relay on its former port, which clients already know from their tokens. False when
// stopListening() was not called before or when the port cannot be taken.
bool TestServer::listenAgain()
{
    return m_relay && m_stoppedPort != 0 && m_relay->listen(m_stoppedPort);
}

// Hands out the same certificate and key, so another TLS server set up with them is accepted by
// clients that trust this CA.
QSslConfiguration TestServer::tlsConfiguration() const
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(m_certificate);
    config.setPrivateKey(m_key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    return config;
}

bool TestServer::isFrozen() const
{
    return m_relay && m_relay->frozen;
}

void TestServer::onBinaryMessage(QWebSocket *socket, const QByteArray &bytes)
{
    ClientMessage msg;
    if (!msg.ParseFromArray(bytes.constData(), int(bytes.size())))
        qWarning("test server: could not parse a client frame");
    // Passwords and secrets are not kept in the record.
    const ClientMessage recorded = recordedCopy(msg);
    // The record is made and announced before any answer goes out, so code connected to the signal
    // runs ahead of the reply. The answerers below get the full message, not this copy.
    m_received.append(recorded);
    emit messageReceived(recorded);
    // An entry is used up by one request. To lose two answers to the same kind of request, its
    // case has to be listed twice.
    if (m_dropAnswers.removeOne(int(msg.msg_case()))) {
        qInfo("test server: the answer to request %llu is lost", static_cast<unsigned long long>(msg.id()));
        // An event request is dropped whole. Its replay runs in later event-loop turns and its
        // frames do not carry the request's id, so the check in send() would not hold them back.
        if (msg.msg_case() == ClientMessage::kGetEventsRequest)
            return;
        // Other requests are still carried out; only the answer with this id is held back in
        // send(), as when a reply is lost on the way.
        m_droppedId = msg.id();
    }
    // Clears the mark on every way out of this method. Left set, it would also swallow the answer
    // to a later request with the same id, for instance from a new connection that counts afresh.
    const auto endDrop = qScopeGuard([this] { m_droppedId.reset(); });

    // A test's own handler comes first and can replace the answers below. When it returns nothing,
    // the request goes on as if there were no handler.
    if (m_handler) {
        if (auto reply = m_handler(msg)) {
            reply->set_id(msg.id());
            send(socket, *reply);
            return;
        }
    }
    // From here on the parts are asked in turn, and the first that takes the request ends the
    // handling. Where two could answer the same request, the earlier one wins, so the order of
    // these checks matters.
    if (m_telephone && answerCalls(socket, msg))
        return;
    if (m_hasPhonebooks) {
        if (auto reply = answerPhonebook(msg)) {
            // An empty reply stands for silence.
            if (reply->msg_case() == ServerMessage::MSG_NOT_SET)
                return;
            reply->set_id(msg.id());
            // The finished answer is put aside together with a weak pointer to its socket, as the
            // client may be gone before the answer is sent.
            if (m_holdPhonebookListings && msg.msg_case() == ClientMessage::kGetPhonebookRequest) {
                m_heldPhonebookAnswers.append({QPointer<QWebSocket>(socket), *reply});
                return;
            }
            send(socket, *reply);
            return;
        }
    }
    if (m_hasOutboundRoutes && answerOutboundRoutes(socket, msg))
        return;
    if (m_teams.enabled && answerTeams(socket, msg))
        return;
    if (m_hasLocations && answerLocations(socket, msg))
        return;
    if ((m_ownContact.enabled || m_hasContacts) && answerOwnContact(socket, msg))
        return;
    if (m_lineKeys && answerLineKeys(socket, msg))
        return;
    if (answerFax(socket, msg))
        return;
    if (m_messenger.enabled && answerMessenger(socket, msg))
        return;
    if (m_chat.enabled && answerChatState(socket, msg))
        return;
    if (m_journal.enabled && answerJournalState(socket, msg))
        return;
    if (m_switches.enabled && answerSwitches(socket, msg))
        return;
    if (m_hasContacts && answerContactList(socket, msg))
        return;
    if (m_chat.enabled && m_hasContacts && answerGroups(socket, msg))
        return;
    if (m_accountEnabled && answerAccount(socket, msg))
        return;
    if (m_identity.enabled && answerIdentity(socket, msg))
        return;
    switch (msg.msg_case()) {
    case ClientMessage::kCreateSessionRequest:
        // With session answers switched off the request stays without a reply, even when unknown
        // requests are set to fail, because that rule applies only in the default branch.
        if (m_answerSession) {
            ServerMessage reply;
            reply.set_id(msg.id());
            *reply.mutable_createsessionresponse() = m_sessionResponse;
            // The active route goes into the reply's copy only, so m_sessionResponse stays as the
            // test set it.
            if (m_hasOutboundRoutes)
                *reply.mutable_createsessionresponse()->mutable_outbound_route() = m_activeRoute;
            send(socket, reply);
            if (m_identity.enabled)
                pushUserSessions();
        }
        break;
    case ClientMessage::kGetEventsRequest:
        if (m_serveEvents) {
            serveEvents(socket, msg.id(), msg.geteventsrequest().last_cached_event());
        } else {
            ServerMessage reply;
            reply.set_id(msg.id());
            reply.mutable_failure()->set_message("events unavailable");
            send(socket, reply);
        }
        break;
    case ClientMessage::kGetContactListRequest:
        if (m_hasContacts) {
            ServerMessage reply;
            reply.set_id(msg.id());
            *reply.mutable_getcontactlistresponse()->mutable_contactlist() = m_contactList;
            send(socket, reply);
        }
        break;
    case ClientMessage::kSubscribeContactChangedRequest:
        if (m_hasContacts) {
            ServerMessage reply;
            reply.set_id(msg.id());
            // The answer goes out first and the records follow as a separate event. Names are
            // gathered in a set, so a contact asked for twice is sent once.
            reply.mutable_subscribecontactchangedresponse()->set_outcome(
                    vx::proto::contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS);
            send(socket, reply);
            QSet<QString> contacts;
            for (const auto &item : msg.subscribecontactchangedrequest().contacts())
                contacts.insert(QString::fromStdString(item.contact()));
            sendContactRecords(socket, contacts);
        }
        break;
    case ClientMessage::kGetContactItemsRequest:
        if (m_hasContacts) {
            ServerMessage reply;
            reply.set_id(msg.id());
            // The call alone selects the kind of answer and leaves it empty. Without it the reply
            // would carry an id but no content.
            reply.mutable_getcontactitemsresponse();
            send(socket, reply);
            QSet<QString> contacts;
            for (const auto &item : msg.getcontactitemsrequest().contactitems())
                contacts.insert(QString::fromStdString(item.contact()));
            sendContactRecords(socket, contacts);
        }
        break;
    case ClientMessage::kStartPairing: {
        ServerMessage reply;
        reply.set_id(msg.id());
        // A failure text set by the test decides the outcome: if there is one, it is sent in place
        // of the QR code and its lifetime.
        if (!m_pairingFailure.isEmpty()) {
            reply.mutable_failure()->set_message(m_pairingFailure.toStdString());
        } else {
            auto *answer = reply.mutable_startpairingresponse();
            answer->set_qrcode(m_pairingQrCode.toStdString());
            answer->set_lifetime(m_pairingLifetime);
        }
        send(socket, reply);
        break;
    }
    case ClientMessage::kUnpair: {
        ServerMessage reply;
        reply.set_id(msg.id());
        if (!m_unpairFailure.isEmpty())
            reply.mutable_failure()->set_message(m_unpairFailure.toStdString());
        else
            reply.mutable_success()->set_message("ok");
        send(socket, reply);
        break;
    }
    default:
        // Messages that expect no answer, and kinds marked as answered elsewhere, are spared; a
        // failure for them would reach the client as a reply it is not waiting for.
        if (m_failUnanswered && !isClientEvent(msg) && !m_answeredElsewhere.contains(int(msg.msg_case()))) {
            // What this server cannot do fails at once, as the company's
            // does, instead of leaving the client to its time-out.
            ServerMessage reply;
            reply.set_id(msg.id());
            reply.mutable_failure()->set_message("not supported by this server");
            send(socket, reply);
        }
        break;
    }
}

// Tells messages the client sends without waiting for a reply from true requests. A message with
// no content counts among them, so it gets no failure in return.
bool TestServer::isClientEvent(const ClientMessage &msg)
{
    switch (msg.msg_case()) {
    case ClientMessage::kAnswerEvent:
    case ClientMessage::kOfferEvent:
    case ClientMessage::kCandidateEvent:
    case ClientMessage::kFailure:
    case ClientMessage::kSelectSubStreamEvent:
    case ClientMessage::kMessagesDisplayedEvent:
    case ClientMessage::kMessagesSeenEvent:
    case ClientMessage::kTypingEvent:
    case ClientMessage::kSessionUpdateEvent:
    case ClientMessage::kHttpResponse:
    case ClientMessage::kLogMessagesEvent:
    case ClientMessage::kSuccess:
    case ClientMessage::kSetRuntimeAppInfoEvent:
    case ClientMessage::kUploadSddPhonebookResponse:
    case ClientMessage::kPing:
    case ClientMessage::kSipMessage:
    case ClientMessage::MSG_NOT_SET:
        return true;
    default:
        return false;
    }
}

// Replaces the list and the records and switches on the answers about contacts. Clients that are
// already connected are not told; they see the new data when they ask.
void TestServer::setContacts(const vx::proto::contact::ContactList &list,
                             const QList<vx::proto::contact::Contact> &records)
{
    m_contactList = list;
    m_contactRecords = records;
    m_hasContacts = true;
}

void TestServer::setOutboundRoutes(const QList<vx::proto::call::OutboundRoute> &routes)
{
    m_outboundRoutes = routes;
    m_hasOutboundRoutes = true;
}

bool TestServer::readFile(const QString &path, QByteArray *data, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *data = file.readAll();
    return true;
}

bool TestServer::readJsonObject(const QString &path, QJsonObject *root, QString *error)
{
    QByteArray data;
    if (!readFile(path, &data, error))
        return false;
    QJsonParseError parseError;
    *root = QJsonDocument::fromJson(data, &parseError).object();
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    return true;
}

// The file is the JSON form of a whole routes answer, but only its routes are used. An active
// route named in it is ignored; that one changes through a client's request.
bool TestServer::loadOutboundRoutes(const QString &path, QString *error)
{
    QByteArray data;
    if (!readFile(path, &data, error))
        return false;
    vx::proto::call::GetOutboundRoutesResponse answer;
    QString reason;
    if (!vx::proto::fromJson(data, &answer, &reason)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, reason);
        return false;
    }
    setOutboundRoutes(
            QList<vx::proto::call::OutboundRoute>(answer.outbound_routes().cbegin(), answer.outbound_routes().cend()));
    return true;
}

// Returns true when the request was about routes and has been answered, also if the answer is a
// refusal. False leaves the request to the next part.
bool TestServer::answerOutboundRoutes(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    if (msg.msg_case() == ClientMessage::kGetOutboundRoutesRequest) {
        auto *answer = reply.mutable_getoutboundroutesresponse();
        answer->set_outcome(vx::proto::call::GetOutboundRoutesResponse::OUTCOME_SUCCESS);
        for (const auto &route : m_outboundRoutes)
            *answer->add_outbound_routes() = route;
        answer->set_active_route(m_activeRoute.name());
        send(socket, reply);
        return true;
    }
    if (msg.msg_case() != ClientMessage::kSetOutboundRouteRequest)
        return false;
    const std::string &name = msg.setoutboundrouterequest().name();
    const auto route =
            std::find_if(m_outboundRoutes.cbegin(), m_outboundRoutes.cend(),
                         [&name](const vx::proto::call::OutboundRoute &each) { return each.name() == name; });
    auto *answer = reply.mutable_setoutboundrouteresponse();
    // An empty name is a valid choice and means no route. A name that is not in the list is
    // refused, and the active route stays as it was.
    if (!name.empty() && route == m_outboundRoutes.cend()) {
        answer->set_outcome(vx::proto::call::SetOutboundRouteResponse::OUTCOME_NOTFOUND);
        send(socket, reply);
        return true;
    }
    answer->set_outcome(vx::proto::call::SetOutboundRouteResponse::OUTCOME_SUCCESS);
    send(socket, reply);
    // The iterator is read only for a name that is not empty, and the check above has made sure
    // that such a name was found.
    m_activeRoute = name.empty() ? vx::proto::call::OutboundRoute() : *route;
    ServerMessage event;
    *event.mutable_outboundroutechangedevent()->mutable_outbound_route() = m_activeRoute;
    // The event follows the answer and goes only to the client that made the change.
    send(socket, event);
    return true;
}

bool TestServer::loadContacts(const QString &path, QString *error)
{
    QByteArray data;
    if (!readFile(path, &data, error))
        return false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("%1 holds no JSON object: %2").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    vx::proto::contact::ContactList list;
    vx::proto::contact::ContactsChangedEvent records;
    QString reason;
    // The parser needs a message at the top, and the file's "contacts" is a bare array. It is
    // therefore wrapped in an object with that one key, which has the shape of a
    // ContactsChangedEvent. If either part fails, the contacts set before remain.
    if (!vx::proto::fromJson(QJsonDocument(root.value(QStringLiteral("contactList")).toObject()).toJson(), &list,
                             &reason)
        || !vx::proto::fromJson(
                QJsonDocument(QJsonObject{{QStringLiteral("contacts"), root.value(QStringLiteral("contacts"))}})
                        .toJson(),
                &records, &reason)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, reason);
        return false;
    }
    setContacts(list, QList<vx::proto::contact::Contact>(records.contacts().cbegin(), records.contacts().cend()));
    return true;
}

// Sends the records of the named contacts in one event. Names without a record are passed over,
// and if none is left no event is sent at all.
void TestServer::sendContactRecords(QWebSocket *socket, const QSet<QString> &contacts)
{
    ServerMessage event;
    auto *changed = event.mutable_contact_contactschangedevent();
    for (const auto &record : std::as_const(m_contactRecords)) {
        if (contacts.contains(QString::fromStdString(record.name())))
            *changed->add_contacts() = record;
    }
    if (changed->contacts_size() == 0)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Splits milliseconds into whole seconds and nanoseconds: 5123 ms become 5 s and 123 * 1000000
    // = 123000000 ns.
    changed->mutable_event_time()->set_seconds(now / 1000);
    changed->mutable_event_time()->set_nanos(int(now % 1000) * 1000000);
    send(socket, event);
}

QStringList TestServer::pairingRequests() const
{
    QStringList devices;
    for (const ClientMessage &msg : receivedOfCase(ClientMessage::kStartPairing))
        devices.append(QString::fromStdString(msg.startpairing().device()));
    return devices;
}

QStringList TestServer::unpairRequests() const
{
    QStringList devices;
    for (const ClientMessage &msg : receivedOfCase(ClientMessage::kUnpair))
        devices.append(QString::fromStdString(msg.unpair().device()));
    return devices;
}

// Positions start at 1. Those up to m_eventCount are generated on request, the appended events
// come after them: with 100 generated events, position 103 is index 103 - 100 - 1 = 2 of the
// appended ones. A position past the end gives an empty event.
vx::proto::event::Event TestServer::eventAt(quint64 position) const
{
    if (position > m_eventCount) {
        const qsizetype index = qsizetype(position - m_eventCount - 1);
        return index < m_appended.size() ? m_appended.at(index) : vx::proto::event::Event();
    }
    vx::proto::event::Event event;
    event.set_name(QStringLiteral("events/event-%1").arg(position).toStdString());
    event.set_source("users/user-7");
    event.set_target("users/user-42");
    // Generated events are not stored but built again on each call, so a generator has to give the
    // same event for the same position. It may overwrite the name and the other fields set above.
    if (m_eventGenerator)
        m_eventGenerator(position, event);
    else
        event.mutable_payload()->mutable_chat_textmessage()->set_message("hello");
    return event;
}

// Turns the name of the last event a client holds into its position in the log, after which the
// replay goes on. No name means 0, so the client gets the log from its start.
quint64 TestServer::resumePosition(const QString &name) const
{
    if (name.isEmpty())
        return 0;
    // Appended events are looked up first, since they may have names of any form.
    if (const auto it = m_appendedNames.constFind(name); it != m_appendedNames.cend())
        return it.value();
    const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
    // Takes the number behind the last dash: "events/event-57" gives 57. A name without a dash, or
    // with something else than a number behind it, gives 0.
    const quint64 number = dash > 0 ? name.mid(dash + 1).toULongLong() : 0;
    // Most logs name each event after its position.
    if (number >= 1 && number <= m_eventCount && QString::fromStdString(eventAt(number).name()) == name)
        return number;
    // A generator may name its events otherwise (the journal traffic names
    // them after the rows the client holds): the position of that name.
    if (m_generatedNames.isEmpty()) {
        // Building every event once is costly, so the names are collected only when a lookup first
        // needs them and are kept for the next one.
        for (quint64 position = 1; position <= m_eventCount; ++position)
            m_generatedNames.insert(QString::fromStdString(eventAt(position).name()), position);
    }
    if (const auto it = m_generatedNames.constFind(name); it != m_generatedNames.cend())
        return it.value();
    // A name found nowhere counts by its number. For "events/event-500" in a log of 100 events the
    // replay starts behind the end, sends no events and reports at once that the client is up to
    // date.
    return number;
}

// Follows the stored session answer, so a test that sets another user id gets that user's name
// here: id 42 gives "users/user-42".
QString TestServer::ownUserName() const
{
    return QStringLiteral("users/user-%1").arg(m_sessionResponse.user_info().identity().userid());
}

QString TestServer::appendEvent(vx::proto::event::Event event)
{
    // Logged before it is pushed: logEvent() fills in the name and time in place, and clients must
    // get the event with both. A client still in its replay gets it from the log instead.
    const QString name = logEvent(event);
    pushLive({event});
    return name;
}

QStringList TestServer::appendEvents(QList<vx::proto::event::Event> events)
{
    QStringList names;
    for (auto &event : events)
        names.append(logEvent(event));
    // All events go out in one frame, whereas repeated calls of appendEvent() would send a frame
    // for each.
    pushLive(events);
    return names;
}

QString TestServer::logEvent(vx::proto::event::Event &event)
{
    // The position the event is about to take, worked out before it is appended. With 12 events in
    // the log, an event without a name becomes "events/event-13".
    const quint64 position = logSize() + 1;
    if (event.name().empty())
        event.set_name(QStringLiteral("events/event-%1").arg(position).toStdString());
    // A time the caller has set is kept, which lets a test append events that look old.
    if (!event.has_update_time()) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        event.mutable_update_time()->set_seconds(now / 1000);
        event.mutable_update_time()->set_nanos(int(now % 1000) * 1000000);
    }
    const QString name = QString::fromStdString(event.name());
    m_appended.append(event);
    // If the name is already in use, the later position replaces the earlier one, and a client
    // resuming from that name goes on after the newer event.
    m_appendedNames.insert(name, position);
    if (!m_stateDir.isEmpty()) {
        const std::string bytes = event.SerializeAsString();
        const quint32 length = quint32(bytes.size());
        QByteArray record;
        // The length is written highest byte first, each cast keeping the lowest eight bits of the
        // shifted value: 300 becomes 0, 0, 1, 44. loadState() reads exactly this form, so the two
        // must change together.
        record.append(char(length >> 24)).append(char(length >> 16)).append(char(length >> 8)).append(char(length));
        record.append(bytes.data(), qsizetype(bytes.size()));
        writeState(QStringLiteral("events"), record, true);
    }
    return name;
}

void TestServer::pushLive(const QList<vx::proto::event::Event> &events)
{
    ServerMessage frame;
    for (const auto &event : events)
        *frame.mutable_eventsevent()->add_events() = event;
    pushLiveMessage(frame);
}

// Reaches only clients whose replay is complete. Others would get an event twice, once here and
// once when their replay arrives at it.
void TestServer::pushLiveMessage(const ServerMessage &msg)
{
    for (const auto &client : std::as_const(m_clients)) {
        if (client && m_liveClients.contains(client.data()))
            send(client, msg);
    }
}

void TestServer::serveEvents(QWebSocket *socket, quint64 requestId, const std::string &lastCached)
{
    // A client that asks again on the same connection starts a new replay, so it must not get live
    // events in between until that has caught up.
    m_liveClients.remove(socket);
    // Reads the log afresh at each call, because events may be appended between the first answer
    // and the end of the replay.
    const auto lastKnownName = [this] {
        const quint64 size = logSize();
        return size == 0 ? QStringLiteral("events/event-0") : QString::fromStdString(eventAt(size).name());
    };
    ServerMessage reply;
    reply.set_id(requestId);
    // A name set by the test replaces the true last event in this answer only; the closing message
    // of the replay still names the real one.
    reply.mutable_geteventsresponse()->set_last_known_event(
            (m_reportedLastKnown.isEmpty() ? lastKnownName() : m_reportedLastKnown).toStdString());
    send(socket, reply);

    // Every event after the client's position, each once: the position is
    // found by the event's name, whatever the names look like. One frame
    // per event-loop turn, as a server streams them; events appended
    // meanwhile join the replay, and once it has caught up the client gets
    // new events live.
    QPointer<QWebSocket> target(socket);
    // The next position to send. It is shared because the steps run one by one from timers, long
    // after this method has returned.
    auto next = std::make_shared<quint64>(resumePosition(QString::fromStdString(lastCached)) + 1);
    auto step = std::make_shared<std::function<void()>>();
    // The step refers to itself only weakly. A strong reference inside its own closure would keep
    // it alive forever; as it is, the waiting timer holds it, and it is freed when no further step
    // is scheduled.
    std::weak_ptr<std::function<void()>> weakStep = step;
    *step = [this, target, next, lastKnownName, weakStep] {
        // When the client has gone the replay just stops, and replayFinished() is not emitted.
        if (!target)
            return;
        // The log's size is checked at every step, so events appended meanwhile are included.
        // Reporting the end and marking the client as live happen in the same turn, so no event
        // can fall between the replay and the live ones.
        if (*next > logSize()) {
            ServerMessage done;
            done.mutable_fastforwardevent()->set_last_known_event(lastKnownName().toStdString());
            send(target, done);
            m_liveClients.insert(target.data());
            emit replayFinished();
            return;
        }
        ServerMessage frame;
        auto *events = frame.mutable_eventsevent();
        // With 250 events, 100 per frame and a client that has none, the frames hold 100, 100 and
        // 50 events; then next is 251 and the step above ends the replay. m_eventsPerFrame must be
        // at least 1, or next would never advance.
        for (int i = 0; i < m_eventsPerFrame && *next <= logSize(); ++i, ++*next)
            *events->add_events() = eventAt(*next);
        send(target, frame);
        if (auto self = weakStep.lock())
            QTimer::singleShot(0, this, [self] { (*self)(); });
    };
    // The first step also waits for the event loop, so the current request is fully handled before
    // the replay begins. The captured pointer keeps the step alive until then.
    QTimer::singleShot(0, this, [step] { (*step)(); });
}

} // namespace vxtest
