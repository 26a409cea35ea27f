#include "service/connection/websocketconnectiontransport.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QTimer>
#include <QUrl>

#include <utility>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "api.pb.h"
#include "cmd/commandfactory.h"
#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "proto/envelope.h"
#include "proto/requestid.h"
#include "service/auth/authv3handler.h"
#include "service/auth/proxyservice.h"
#include "service/connection/protocollog.h"
#include "service/connection/servermessagereader.h"
#include "service/connection/websocketclient.h"
#include "service/connection/websocketwatchdog.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "util/clock.h"
#include "util/serviceref.h"
#include "util/token/apitokenclaims.h"

Q_LOGGING_CATEGORY(lcWsTransport, "service.WebSocketConnectionTransport")

namespace service {

using data::transportstates::Failed;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// The id of an envelope whose bytes did not parse as a whole: field 1 when it
// can still be read as the first field of the frame, else 0.
quint64 readEnvelopeId(const QByteArray &bytes)
{
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                                 int(bytes.size()));
    const uint32_t tag = input.ReadTag();
    if (tag
        != google::protobuf::internal::WireFormatLite::MakeTag(
                1, google::protobuf::internal::WireFormatLite::WIRETYPE_VARINT))
        return 0;
    uint64_t id = 0;
    return input.ReadVarint64(&id) ? id : 0;
}

int s_openTimeoutMs = 7000;

} // namespace

struct WebSocketConnectionTransportPrivate
{
    WebSocketClient socket;
    std::unique_ptr<ServerMessageReader> reader;
    util::ServiceRef<ConnectionService> connectionService;
    util::ServiceRef<ToastService> toastService;
    QPointer<Authv3Handler> authHandler;
    vx::proto::RequestId requestCounter;
    QPointer<QTimer> openTimeoutTimer;
    util::WebSocketWatchdog watchdog;
    // State of the open attempt in progress, read by its time-out.
    QString openUrl;
    QString openToken;
    bool openUseProxy = false;
    bool openRetried = false;
    // The client ended the link (logout): until the next open nothing that
    // still arrives over it is handed on, and its close is no failure.
    bool loggedOut = false;
    // The open comes straight from the sign-in.
    bool signedIn = false;
    const util::Clock *clock = util::Clock::system();
};

WebSocketConnectionTransport::WebSocketConnectionTransport(QObject *registry)
    : AbstractConnectionTransport(registry), d(new WebSocketConnectionTransportPrivate)
{
    // Bounds what one event-loop turn reads off the link: a server that
    // streams the event log faster than it is handled would otherwise have
    // every frame that has arrived parsed and dispatched in a single turn.
    d->socket.setReadBufferSize(64 * 1024);
    d->reader = std::make_unique<ServerMessageReader>([this](const ServerMessage &msg) { onServerMessage(msg); },
                                                      [this](const QByteArray &frame) { onUnparsableFrame(frame); });
    // What was received over a link that has ended is not handed on.
    connect(&d->socket, &WebSocketClient::disconnected, d->reader.get(), &ServerMessageReader::reset);
    d->authHandler = new Authv3Handler(registry);
    connect(d->authHandler, &Authv3Handler::finished, this, &WebSocketConnectionTransport::onAuthFinished);
    connect(d->authHandler, &Authv3Handler::failed, this, &WebSocketConnectionTransport::failed);

    connect(&d->socket, &WebSocketClient::connected, this, &WebSocketConnectionTransport::onWebSocketConnected);
    connect(&d->socket, &WebSocketClient::binaryMessageReceived, this,
            &WebSocketConnectionTransport::onWebSocketBinaryMessageReceived);
    connect(&d->socket, &WebSocketClient::readChannelFinished, this,
            [] { qCDebug(lcWsTransport) << "WebSocket readChannelFinished"; });
    connect(&d->socket, &WebSocketClient::aboutToClose, this,
            [] { qCDebug(lcWsTransport) << "WebSocket aboutToClose"; });
    connect(&d->socket, &WebSocketClient::sslErrors, this, &WebSocketConnectionTransport::onSslErrors);
}

WebSocketConnectionTransport::~WebSocketConnectionTransport()
{
    // The sign-in handler belongs to the transport alone.
    delete d->authHandler.data();
    disconnect(this, nullptr, nullptr, nullptr);
    d->socket.disconnect(this);
    d->watchdog.disconnect(this);
}

void WebSocketConnectionTransport::setOpenTimeout(int ms)
{
    s_openTimeoutMs = ms;
}

void WebSocketConnectionTransport::setClock(const util::Clock *clock)
{
    d->clock = clock;
}

void WebSocketConnectionTransport::setup()
{
    if (d->authHandler)
        d->authHandler->setup();
    d->connectionService = registry()->get<ConnectionService>();
    d->toastService = registry()->get<ToastService>();

    auto &listener = d->connectionService->listener();
    listener.addListener<vx::proto::api::ApiTokenRefreshEvent>(ServerMessage::kApiTokenRefreshEvent, this);
    listener.addListener<vx::proto::api::ApiError>(ServerMessage::kApiError, this);

    connect(&d->socket, &WebSocketClient::pong, &d->watchdog, [this] { d->watchdog.pet(); });
    connect(&d->watchdog, &util::WebSocketWatchdog::pingRequested, this, [this] { d->socket.ping(QByteArray()); });

    auto *calls = data::call::PhonecallList::of(account());
    connect(calls, &data::call::PhonecallList::callsCountChanged, this, &WebSocketConnectionTransport::onCallsChanged);
    connect(calls, &data::call::PhonecallList::newPhonecallInitialized, this,
            &WebSocketConnectionTransport::onCallsChanged);

    connect(&d->watchdog, &util::WebSocketWatchdog::watchdogTimeout, this, [this] {
        qCWarning(lcWsTransport) << "Websocket timeout, going to loss state";
        emitFailed(Failed::UnspecifiedFailure);
    });
}

void WebSocketConnectionTransport::reset()
{
    d->connectionService.reset();
    d->toastService.reset();
}

bool WebSocketConnectionTransport::callsActive() const
{
    return data::call::PhonecallList::of(account())->callsCount() > 0;
}

void WebSocketConnectionTransport::onCallsChanged()
{
    if (isConnected())
        d->watchdog.reconfigure(callsActive());
    else
        d->watchdog.stop();
}

bool WebSocketConnectionTransport::logMessages() const
{
    return d->connectionService && d->connectionService->logMessages();
}

void WebSocketConnectionTransport::emitFailed(Failed::Outcome outcome, int retryAfter)
{
    emit failed(Failed{outcome, retryAfter});
}

void WebSocketConnectionTransport::authenticate()
{
    if (d->authHandler)
        d->authHandler->authenticate();
}

void WebSocketConnectionTransport::onAuthFinished()
{
    qCDebug(lcWsTransport) << "AuthV3 finished, opening websocket";
    d->signedIn = true;
    openWebSocket();
}

void WebSocketConnectionTransport::openWebSocket()
{
    const bool signedIn = std::exchange(d->signedIn, false);
    if (d->openTimeoutTimer) {
        if (d->openTimeoutTimer->isActive()) {
            qCInfo(lcWsTransport) << "still connecting, ignoring openWebSocket() call";
            return;
        }
        discardOpenTimeoutTimer();
    }

    const util::token::ApiTokenClaims claims = account()->environment()->apiToken();
    const bool unexpired = claims.isValidAt(QDateTime::fromMSecsSinceEpoch(d->clock->wallMs(), Qt::UTC));
    // A token the sign-in has just handed over is good on the server's
    // clock: the server has issued it this moment, or the sign-in found it
    // valid. The computer's clock may be off by more than a token's life;
    // judged by it, such a token would fail every open, and every sign-in
    // would bring another one.
    if (claims.wsUrl().isEmpty() || !claims.hasToken() || (!unexpired && !signedIn)) {
        emitFailed(Failed::UnspecifiedFailure);
        return;
    }
    if (!unexpired)
        qCWarning(lcWsTransport) << "The API token just handed over expired at" << claims.expiry()
                                 << "by this computer's clock, which is likely wrong; opening with it";
    // The token is a bearer credential: it goes only over an encrypted link.
    const QUrl url(claims.wsUrl(), QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("wss"), Qt::CaseInsensitive) != 0) {
        qCWarning(lcWsTransport) << "Refusing to open websocket with scheme" << url.scheme()
                                 << "- the token is sent only over wss";
        emitFailed(Failed::UnspecifiedFailure);
        return;
    }

    disconnect(&d->socket, &WebSocketClient::disconnected, this,
               &WebSocketConnectionTransport::onWebSocketDisconnected);
    disconnect(&d->socket, &WebSocketClient::error, this, &WebSocketConnectionTransport::onWebSocketError);

    d->openTimeoutTimer = new QTimer(this);
    d->openTimeoutTimer->setSingleShot(true);
    d->openTimeoutTimer->setInterval(s_openTimeoutMs);

    bool useProxy = false;
    if (registry()->contains<SettingsStore>())
        useProxy = registry()->get<SettingsStore>()->value(QStringLiteral("connection~useProxy"), false).toBool();

    d->openUrl = claims.wsUrl();
    d->openToken = claims.token();
    d->openUseProxy = useProxy;
    d->openRetried = false;
    connect(d->openTimeoutTimer, &QTimer::timeout, this, &WebSocketConnectionTransport::onOpenTimeout);

    openSocket(d->openUrl, d->openToken, useProxy);
}

void WebSocketConnectionTransport::openSocket(const QString &wsUrl, const QString &token, bool useProxy)
{
    // The proxy is set on the socket itself: the application proxy follows
    // the sign-in's last choice, which may have been the direct way.
    d->socket.setProxy(useProxy ? registry()->get<ProxyService>()->effectiveProxy()
                                : QNetworkProxy(QNetworkProxy::NoProxy));
    qCDebug(lcWsTransport) << "Opening websocket. Current proxy configuration: " << d->socket.proxy();
    if (d->openTimeoutTimer)
        d->openTimeoutTimer->start();
    d->loggedOut = false;
    d->reader->reset();
    // The protocol header exactly so: no space after the comma.
    d->socket.open(QUrl(wsUrl, QUrl::TolerantMode), QByteArray("x-ws-authorization,") + token.toUtf8());
}

void WebSocketConnectionTransport::onOpenTimeout()
{
    // The retry takes the other way; when both choices lead the same way (no
    // proxy is known) there is no other way to try.
    const auto goesDirect = [this](bool useProxy) {
        return !useProxy || registry()->get<ProxyService>()->effectiveProxy().type() == QNetworkProxy::NoProxy;
    };
    if (!d->openRetried && goesDirect(d->openUseProxy) != goesDirect(!d->openUseProxy)) {
        qCDebug(lcWsTransport) << "Timeout while establishing Websocket. Trying again";
        d->openRetried = true;
        d->openUseProxy = !d->openUseProxy;
        openSocket(d->openUrl, d->openToken, d->openUseProxy);
        return;
    }
    qCWarning(lcWsTransport) << "Could not open web socket with or without proxy, giving up";
    discardOpenTimeoutTimer();
    d->watchdog.stop();
    onWebSocketDisconnected();
}

void WebSocketConnectionTransport::discardOpenTimeoutTimer()
{
    if (!d->openTimeoutTimer)
        return;
    qCDebug(lcWsTransport) << "Stopping and cleaning up websocket open timeout";
    d->openTimeoutTimer->stop();
    d->openTimeoutTimer->deleteLater();
    d->openTimeoutTimer.clear();
}

void WebSocketConnectionTransport::onWebSocketConnected()
{
    qCInfo(lcWsTransport) << "WebSocket connected";
    discardOpenTimeoutTimer();
    connect(&d->socket, &WebSocketClient::disconnected, this, &WebSocketConnectionTransport::onWebSocketDisconnected,
            Qt::UniqueConnection);
    connect(&d->socket, &WebSocketClient::error, this, &WebSocketConnectionTransport::onWebSocketError,
            Qt::UniqueConnection);
    d->watchdog.reconfigure(callsActive());
    emit connected();
}

void WebSocketConnectionTransport::onWebSocketDisconnected()
{
    qCInfo(lcWsTransport) << "WebSocket disconnected";
    d->watchdog.stop();
    if (!d->loggedOut && account()->currentConnectionState() != data::Account::ConnectionDisconnected)
        emitFailed(Failed::UnspecifiedFailure);
}

void WebSocketConnectionTransport::onWebSocketError(QAbstractSocket::SocketError error)
{
    d->watchdog.stop();
    if (error == QAbstractSocket::SslInternalError || d->loggedOut)
        return;
    qCWarning(lcWsTransport) << "WebSocket error: " << error;
    emitFailed(Failed::UnspecifiedFailure);
}

void WebSocketConnectionTransport::onSslErrors(const QList<QSslError> &errors)
{
    for (const QSslError &error : errors) {
        if (error.error() == QSslError::NoError)
            continue;
        qCWarning(lcWsTransport) << "Got ssl error: " << error;
        if (d->toastService) {
            emit d->toastService->critical(
                    lcWsTransport(), tr("Could not establish secure connection to ") + Authv3Handler::cloudDomain(),
                    QStringLiteral("sslError"), -1, false);
        }
        return;
    }
}

void WebSocketConnectionTransport::logout()
{
    qCInfo(lcWsTransport) << "logout()";
    // The session ends here. The close handshake takes a while, and the
    // server goes on sending until it has seen it: what comes meanwhile, and
    // what the reader still holds or parses, belongs to a session that is
    // over (after a sign-out, to an account that is gone).
    d->loggedOut = true;
    d->reader->reset();
    d->socket.close();
    discardOpenTimeoutTimer();
    d->watchdog.stop();
}

void WebSocketConnectionTransport::holdReading(bool held)
{
    d->socket.setReadingPaused(held);
}

bool WebSocketConnectionTransport::isConnected()
{
    return d->socket.state() == QAbstractSocket::ConnectedState;
}

QHostAddress WebSocketConnectionTransport::peerAddress() const
{
    return d->socket.peerAddress();
}

void WebSocketConnectionTransport::onMessage(const vx::proto::api::ApiError &msg)
{
    switch (msg.outcome()) {
    case vx::proto::api::ApiError::OUTCOME_RETRY_LATER:
        emitFailed(Failed::RateLimit, qMax(0, int(msg.retry_later())));
        break;
    case vx::proto::api::ApiError::OUTCOME_REAUTHENTICATE:
        account()->environment()->setApiToken(util::token::ApiTokenClaims());
        emitFailed(Failed::CredentialsInvalid);
        break;
    case vx::proto::api::ApiError::OUTCOME_CLIENT_TOO_OLD:
        emitFailed(Failed::UnsupportedVersion);
        break;
    default:
        qCWarning(lcWsTransport).noquote() << "Received unknown api error, treating as temporary failure:"
                                           << QString::fromStdString(msg.DebugString());
        emitFailed(Failed::UnspecifiedFailure);
        break;
    }
    if (isConnected())
        logout();
}

void WebSocketConnectionTransport::onMessage(const vx::proto::api::ApiTokenRefreshEvent &msg)
{
    account()->environment()->setApiToken(util::token::ApiTokenClaims(QString::fromStdString(msg.api_token())));
}

vx::proto::api::RuntimeAppInfo *WebSocketConnectionTransport::createRuntimeAppInfo()
{
    auto *info = new vx::proto::api::RuntimeAppInfo;
    info->mutable_linux_runtime_app_info()->set_rdp_mode_enabled(account()->environment()->isRdpMode());
    return info;
}

bool WebSocketConnectionTransport::passesGate(const ClientMessage &msg, Gate gate)
{
    if (!isConnected())
        return false;
    const auto state = account()->currentConnectionState();
    if (state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
        || state == data::Account::ConnectionLoss || msg.msg_case() == ClientMessage::kCreateSessionRequest)
        return true;
    if (gate == Gate::Request)
        qCWarning(lcWsTransport).noquote()
                << "Tried to send request in invalid connection state" << vx::proto::clientMessageName(msg);
    else if (gate == Gate::Event)
        qCWarning(lcWsTransport).noquote()
                << "Tried to send event in invalid connection state" << vx::proto::clientMessageName(msg);
    return false;
}

QString WebSocketConnectionTransport::sendWithId(ClientMessage &msg, bool logged)
{
    d->requestCounter.assign(msg);
    if (logged)
        protocollog::logSentRequest(msg, logMessages(), shouldLogClientMessage(msg));
    QByteArray bytes(int(msg.ByteSizeLong()), Qt::Uninitialized);
    msg.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t *>(bytes.data()));
    d->socket.sendBinaryMessage(bytes);
    return QString::number(msg.id());
}

QString WebSocketConnectionTransport::sendRequest(ClientMessage &msg)
{
    if (!passesGate(msg, Gate::Request))
        return QString();
    return sendWithId(msg, true);
}

QString WebSocketConnectionTransport::sendRequestUnlogged(ClientMessage &msg)
{
    if (!passesGate(msg, Gate::RequestUnlogged))
        return QString();
    return sendWithId(msg, false);
}

void WebSocketConnectionTransport::sendEvent(const ClientMessage &msg)
{
    if (!passesGate(msg, Gate::Event))
        return;
    protocollog::logSentEvent(msg, logMessages(), shouldLogClientMessage(msg));
    QByteArray bytes(int(msg.ByteSizeLong()), Qt::Uninitialized);
    msg.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t *>(bytes.data()));
    d->socket.sendBinaryMessage(bytes);
}

void WebSocketConnectionTransport::onWebSocketBinaryMessageReceived(QByteArray message)
{
    if (d->loggedOut)
        return;
    d->watchdog.pet();
    emit binaryMessageReceived(message);
    d->reader->read(message);
}

void WebSocketConnectionTransport::onUnparsableFrame(const QByteArray &frame)
{
    // A broken frame is never handed on as if it were whole; the request
    // it answers, when its id can be read, fails at once instead of
    // waiting for its time-out.
    qCCritical(lcWsTransport) << "Could not parse protobuf bytes into ServerMessage!";
    const quint64 id = readEnvelopeId(frame);
    const QString idText = id ? QString::number(id) : QString();
    if (id)
        emit receivedResponse(idText);
    emit unparsableMessageReceived(idText);
}

void WebSocketConnectionTransport::onServerMessage(const ServerMessage &msg)
{
    const QString id = QString::number(msg.id());
    emit receivedResponse(id);
    CommandPtr command = vx::cmd::CommandFactory::instance().fromProto(msg);
    protocollog::logReceived(msg, logMessages(), shouldLogServerMessage(msg));
    if (command)
        emit commandReceived(command);
    else
        emit serverMessageReceived(id, msg);
}

} // namespace service
