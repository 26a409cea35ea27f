/*
 * Runs the video app that accompanies a call. A local HTTP server hands out the app's files, and a
 * websocket server carries protobuf frames both ways, including those of a web channel that
 * exposes the bridge object. onShowBowser() starts the servers, queues the call's data and opens a
 * launcher page whose target address holds a one-time token. When the app connects,
 * onNewConnection() checks token and origin, and adoptSocket() makes the connection current and
 * sends the queued frames. Unless the external option is set, the servers end with the last call
 * or with the account's connection.
 */
#include "service/video/bowserservice.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMap>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QUrlQuery>
#include <QWebChannel>
#include <QWebSocket>
#include <QWebSocketServer>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/contact.h"
#include "data/environment.h"
#include "proto/redaction.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "service/video/videoappbridge.h"
#include "util/privatefiles.h"

Q_LOGGING_CATEGORY(lcBowser, "service.BowserService")

namespace service {

namespace {

const QString kUrlOption = QStringLiteral("bowserUrl");
const QString kExternalOption = QStringLiteral("bowserExternal");
const QString kWsPortOption = QStringLiteral("bowserWsPort");
const QString kHttpPortOption = QStringLiteral("bowserHttpPort");
const QString kStartFailedTag = QStringLiteral("bowserStartFailed");
const QString kCustomBackgroundKey = QStringLiteral("video~customBackground");
const QString kCustomBackgroundPath = QStringLiteral("assets/custom-1920x1080.jpg");

// A status without body or content type; the server would name the empty
// body's type otherwise.
QHttpServerResponse statusOnly(QHttpServerResponder::StatusCode status)
{
    QHttpServerResponse response(status);
    response.clearHeaders();
    return response;
}

// Text that is no number or lies above 65535 gives 0, so "70000" and "abc" both end there. Port 0
// makes listen() take a free port chosen by the system.
quint16 toPort(const QVariant &value)
{
    bool ok = false;
    const uint port = value.toString().toUInt(&ok);
    return ok && port <= 65535 ? quint16(port) : quint16(0);
}

// Compares without leaving the position of the first difference in the time
// taken.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    // Differing lengths return at once, so the length is not hidden, only the content. The loop
    // then collects differences with OR and has no early exit.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

// 128 random bits as hex.
QByteArray randomSecret()
{
    QByteArray raw(16, Qt::Uninitialized);
    // Four 32-bit values fill exactly the 16 bytes left uninitialised above. If one size changes,
    // the other must follow. The hex form has 32 characters and needs no escaping in a path or
    // query.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(raw.data()), 4);
    return raw.toHex();
}

QString originOf(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return {};
    QString origin = url.scheme() + QStringLiteral("://") + url.host();
    if (url.port() != -1)
        origin += QLatin1Char(':') + QString::number(url.port());
    return origin;
}

QString withToken(const QString &url, const QByteArray &token)
{
    QUrl parsed(url);
    QUrlQuery query(parsed);
    // A configured address may already carry a token parameter. It is removed first, so that the
    // query holds only the new token and a reader taking the first value gets the right one.
    query.removeAllQueryItems(QStringLiteral("token"));
    query.addQueryItem(QStringLiteral("token"), QString::fromLatin1(token));
    parsed.setQuery(query);
    return parsed.toString(QUrl::FullyEncoded);
}

} // namespace

// State shared by the servers, the launcher and the current connection. The QObjects are held by
// QPointer because they are removed with deleteLater() or along with a parent, and the pointers
// then turn null by themselves.
struct BowserService::Private
{
    QPointer<QHttpServer> httpServer;
    QPointer<QTcpServer> tcpServer;
    QPointer<QWebSocketServer> wsServer;
    QPointer<QWebChannel> webChannel;
    QPointer<QWebSocket> socket;
    // Frames sent while no app is connected, oldest first. flushQueue() empties it on connection,
    // and closeServers() discards it so that it does not reach the next call's app.
    QList<vx::proto::webrtcview::ClientToBowser> queue;
    VideoAppBridge bridge;
    QPointer<QObject> videoSettings;
    QString launcherPath;
    QSharedPointer<SettingsStore> settingsStore;
    QString url;
    // The folder below which the app is served, new at every start of the
    // servers: every HTTP request names it. Unlike a cookie, which the
    // browser hands to every port of 127.0.0.1, a path goes only where it is
    // addressed.
    QByteArray pathSecret;
    // One for each opening of the app that no websocket connection has
    // presented yet; the first connection that presents one uses it up.
    QList<QByteArray> launchTokens;
    bool external = false;
    bool customUrl = false;
    quint16 wsPort = 0;
    quint16 httpPort = 0;
    // The ports actually listened on, as opposed to the wished ones above, which may be 0. They
    // keep their last numbers after the servers are dropped, so httpPort() and wsPort() check the
    // server pointer first.
    quint16 boundWsPort = 0;
    quint16 boundHttpPort = 0;
    bool bowserWsActive = false;
    std::function<QHttpServerResponse(const QString &)> fileHandler;
};

BowserService::BowserService() : d(std::make_unique<Private>())
{
    d->fileHandler = [this](const QString &path) -> QHttpServerResponse {
        // The user's background image lives in the settings and not among the app's files, so this
        // path is answered before the file lookup. With nothing stored, the body is empty.
        if (path.endsWith(kCustomBackgroundPath)) {
            QByteArray bytes;
            if (d->settingsStore)
                bytes = d->settingsStore->value(kCustomBackgroundKey).toByteArray();
            QHttpServerResponse response(QByteArrayLiteral("image/jpg"), bytes);
            return response;
        }
        QString resourcePath = qApp ? qApp->property("RESOURCE_PATH").toString() : QString();
        // Without the property the files come from the Qt resources, where ":" is the root, so
        // "index.html" is read from ":/bowser/index.html".
        if (resourcePath.isEmpty())
            resourcePath = QStringLiteral(":");
        const QString folder = resourcePath + QStringLiteral("/bowser/");
        const QString fileName = folder + path;
        qCDebug(lcBowser).noquote() << "Bowser requested file:" << fileName;
        // Cleaning resolves ".." before the folder test below: ":/bowser/../other" becomes
        // ":/other" and is refused. The folder's trailing slash matters as well, since without it
        // a sibling such as ":/bowser2" would pass.
        const QString cleaned = QDir::cleanPath(fileName);
        QFile file(cleaned);
        if (!cleaned.startsWith(folder) || !file.open(QIODevice::ReadOnly)) {
            qCDebug(lcBowser).noquote() << "File not found: " << fileName;
            return statusOnly(QHttpServerResponder::StatusCode::BadRequest);
        }
        QHttpServerResponse response(file.readAll());
        // Drops the content type that the response sets by itself, so that the branches below can
        // name the right one. Files of other kinds go out without a content type.
        response.clearHeaders();
        if (path.endsWith(QLatin1String(".html"))) {
            response.setHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/html; charset=utf-8"));
            // No other page may show the app inside its own.
            response.setHeader(QByteArrayLiteral("Content-Security-Policy"),
                               QByteArrayLiteral("frame-ancestors 'none'"));
        } else if (path.endsWith(QLatin1String(".wasm"))) {
            response.setHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/wasm"));
        } else if (path.endsWith(QLatin1String(".js"))) {
            response.setHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/javascript"));
        }
        response.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
        return response;
    };
}

// The launcher page holds an address with a token, so it must not stay on disk after the service
// is gone.
BowserService::~BowserService()
{
    removeLauncher();
}

// Registers the options with the shared parser. This must happen before the command line is
// parsed, or the values that initialize() resolves would not be known there.
void BowserService::configure()
{
    QCommandLineParser &parser = SettingsStore::commandLineParser();
    auto hidden = [&parser](QCommandLineOption option) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    hidden(QCommandLineOption(
            kUrlOption,
            QStringLiteral(
                    "The URL to the Bowser WebApplication for Video / Screensharing. Via Environment: Set VX_BOWSER_URL to desired value."),
            QStringLiteral("bowserUrl")));
    // No value name is given here, which makes this option a plain switch. The other three expect
    // a value.
    hidden(QCommandLineOption(
            kExternalOption,
            QStringLiteral(
                    "Should the client open the bowser url in an integrate webview or in an external browser window? Via Environment: Set VX_BOWSER_EXTERNAL to "
                    "any value.")));
    hidden(QCommandLineOption(
            kWsPortOption,
            QStringLiteral(
                    "The Port the Bowser WebSocket Server should listen on. Via Environment: Set VX_BOWSER_WS_PORT to desired value."),
            QStringLiteral("bowserWsPort")));
    hidden(QCommandLineOption(
            kHttpPortOption,
            QStringLiteral(
                    "The Port the Bowser Http Server should listen on. Via Environment: Set VX_BOWSER_HTTP_PORT to desired value."),
            QStringLiteral("bowserHttpPort")));
}

void BowserService::initialize()
{
    AbstractService::initialize();
    d->settingsStore = registry()->get<SettingsStore>();

    d->external = d->settingsStore->isSet(kExternalOption, QString(), QStringLiteral("BOWSER_EXTERNAL"));
    d->url = d->settingsStore->resolve(kUrlOption, QString(), QStringLiteral("BOWSER_URL"), QString(), QString())
                     .toString();
    d->wsPort = toPort(d->settingsStore->resolve(kWsPortOption, QString(), QStringLiteral("BOWSER_WS_PORT"),
                                                 QStringLiteral("0"), QStringLiteral("0")));
    d->httpPort = toPort(d->settingsStore->resolve(kHttpPortOption, QString(), QStringLiteral("BOWSER_HTTP_PORT"),
                                                   QStringLiteral("0"), QStringLiteral("0")));
    // Must be decided before startServers(), which writes its own address into the same field.
    // Afterwards a configured address could not be told from a generated one.
    d->customUrl = !d->url.isEmpty();

    // In external mode the servers start right away, without waiting for a call, and
    // closeServers() leaves them running. All settings read above have to be in place by now.
    if (d->external)
        startServers();

    data::Account *acc = account();
    connect(acc->environment(), &data::Environment::debugModeChanged, this, &BowserService::onDebugModeChanged);
    connect(acc, &data::Account::connectionStateChanged, this, [this, acc] {
        // These three states leave the servers and the app alone, so a short loss of the
        // connection does not end the video view. Any other state closes it.
        switch (acc->currentConnectionState()) {
        case data::Account::ConnectionSyncing:
        case data::Account::ConnectionFastForward:
        case data::Account::ConnectionLoss:
            return;
        default:
            closeServers();
        }
    });
    connect(acc->calls(), &data::call::PhonecallList::callsCountChanged, this, [this, acc] {
        if (acc->calls()->callsCount() == 0)
            closeServers();
    });
    // Only a connected app hears a mute change; an app that connects later
    // gets the state current then with its call information.
    connect(acc->calls(), &data::call::PhonecallList::mutedChanged, this, [this, acc] {
        if (d->socket)
            sendMute(acc->calls()->muted());
    });
}

void BowserService::setMediaControls(QObject *controls)
{
    d->bridge.setMediaControls(controls);
}

void BowserService::setVideoSettings(QObject *settings)
{
    d->videoSettings = settings;
    d->bridge.setVideoSettings(settings);
}

void BowserService::startServers()
{
    // Both failure toasts below share this tag, so a new attempt clears whichever the previous one
    // raised.
    registry()->get<ToastService>()->removeByTag(kStartFailedTag);

    // A new secret and an empty token list make every address issued by an earlier start useless.
    d->pathSecret = randomSecret();
    d->launchTokens.clear();

    auto *http = new QHttpServer(this);
    d->httpServer = http;
    // Every path starts with the servers' secret folder; below it
    // "translations" and the app's files.
    http->route(QStringLiteral("/<arg>"), [this](const QUrl &relative) -> QHttpServerResponse {
        const QString full = relative.path(QUrl::FullyDecoded);
        // Splits the path at its first slash: "<secret>/js/app.js" gives the secret and
        // "js/app.js". A path without any slash cannot name both and is refused like one with a
        // wrong secret.
        const qsizetype slash = full.indexOf(QLatin1Char('/'));
        if (slash < 0 || !constantTimeEquals(full.left(slash).toLatin1(), d->pathSecret))
            return statusOnly(QHttpServerResponder::StatusCode::Forbidden);
        const QString path = full.mid(slash + 1);
        if (path != QLatin1String("translations"))
            return d->fileHandler(path);
        const QByteArray body =
                QJsonDocument(QJsonObject::fromVariantMap(bowserTranslations())).toJson(QJsonDocument::Indented);
        QHttpServerResponse response(QByteArrayLiteral("application/json; charset=utf-8"), body);
        response.addHeader(QByteArrayLiteral("Access-Control-Allow-Origin"), QByteArrayLiteral("*"));
        return response;
    });

    auto *ws = new QWebSocketServer(QStringLiteral("BowserWS"), QWebSocketServer::NonSecureMode, this);
    d->wsServer = ws;

    // The app sees the bridge and nothing else.
    auto *channel = new QWebChannel(this);
    d->webChannel = channel;
    channel->registerObject(QString::fromLatin1(kBridgeName), &d->bridge);

    connect(ws, &QWebSocketServer::newConnection, this, &BowserService::onNewConnection);

    quint16 wsPort = d->wsPort;
    quint16 httpPort = d->httpPort;
    // The generated address tells the app its websocket port, but a configured address is used as
    // it stands. Fixed defaults therefore replace a system-chosen port, so that the port is the
    // same at every start.
    if (d->customUrl) {
        if (wsPort == 0)
            wsPort = 17887;
        if (httpPort == 0)
            httpPort = 3025;
    }

    setBowserWsActive(false);
    // The websocket server listens before the address is built, because with port 0 the real
    // number is known only afterwards from serverPort().
    if (ws->listen(QHostAddress::LocalHost, wsPort)) {
        d->boundWsPort = ws->serverPort();
        setBowserWsActive(true);
    } else {
        d->boundWsPort = 0;
        qCCritical(lcBowser) << "Bowser WS server not started, error:" << ws->errorString();
        emit registry()->get<ToastService>()->error(
                lcBowser(), tr("Failed to start Bowser WS Sever on Port: %1").arg(wsPort), kStartFailedTag, -1);
    }

    auto *tcp = new QTcpServer(this);
    d->tcpServer = tcp;
    if (!tcp->listen(QHostAddress::LocalHost, httpPort)) {
        qCDebug(lcBowser) << "Could not listen on httpPort" << httpPort;
        emit registry()->get<ToastService>()->error(
                lcBowser(), tr("Failed to start Bowser HTTP Server on Port: %1").arg(httpPort), kStartFailedTag, -1);
    }
    http->bind(tcp);
    // Read back from the server for the same reason as the websocket port. It is 0 if listening
    // failed.
    d->boundHttpPort = tcp->isListening() ? tcp->serverPort() : quint16(0);
    qCDebug(lcBowser) << "Started Bowser http server on port" << d->boundHttpPort;

    if (!d->customUrl) {
        d->url = QStringLiteral("http://127.0.0.1:%1/index.html?wsport=%2&debug=false")
                         .arg(d->boundHttpPort)
                         .arg(d->boundWsPort);
    }
    if (d->bowserWsActive) {
        qCDebug(lcBowser).noquote() << "Started Bowser WS server. External: " << (d->external ? "true" : "false")
                                    << ", URL:" << vx::proto::redactUrlCredentials(d->url)
                                    << ", WS Port:" << d->boundWsPort;
    }
}

// Ends the view for the current call. The view is told and the queue emptied in either mode, but
// external mode returns before the servers are dropped.
void BowserService::closeServers()
{
    qCDebug(lcBowser) << "stopView";
    emit stopView();
    // No later app may see the frames of a call that is over.
    d->queue.clear();
    if (d->external)
        return;
    qCDebug(lcBowser) << "Close Bowser servers";
    dropServers();
}

// Takes the servers down and voids the secret, the tokens and the launcher. Deletion is deferred,
// but the pointers are cleared at once, so serversRunning() is false on return and startServers()
// may follow directly, as onShowBowser() does.
void BowserService::dropServers()
{
    removeLauncher();
    d->launchTokens.clear();
    d->pathSecret.clear();
    if (d->httpServer) {
        d->httpServer->deleteLater();
        d->httpServer.clear();
    }
    if (d->wsServer) {
        d->wsServer->close();
        d->wsServer->deleteLater();
        d->wsServer.clear();
        if (d->webChannel) {
            d->webChannel->deleteLater();
            d->webChannel.clear();
        }
        setBowserWsActive(false);
    }
    if (d->tcpServer) {
        d->tcpServer->deleteLater();
        d->tcpServer.clear();
    }
}

// Stricter than serversRunning(): both servers must really be listening. A server whose listen()
// failed still exists as an object and counts only there.
bool BowserService::holdsPorts() const
{
    return d->wsServer && d->wsServer->isListening() && d->tcpServer && d->tcpServer->isListening();
}

bool BowserService::takeLaunchToken(const QByteArray &token)
{
    bool found = false;
    // Runs backwards so that removing an entry does not shift those still to be visited. It goes
    // on after a match, so the time taken does not show where in the list the token was.
    for (qsizetype i = d->launchTokens.size() - 1; i >= 0; --i) {
        if (constantTimeEquals(token, d->launchTokens.at(i))) {
            d->launchTokens.removeAt(i);
            found = true;
        }
    }
    return found;
}

void BowserService::onNewConnection()
{
    QWebSocketServer *server = d->wsServer;
    if (!server) {
        qCDebug(lcBowser) << "New connection available but server is already stopped, ignoring";
        return;
    }
    // One signal may stand for several waiting connections, so the loop takes all of them. A
    // refused one is skipped with continue and does not hold up the next.
    while (server->hasPendingConnections()) {
        qCInfo(lcBowser) << "Accepting new websocket connection";
        QWebSocket *socket = server->nextPendingConnection();
        // dropServers() closes no client socket itself. As a child of the server, the socket is
        // deleted together with it.
        socket->setParent(server);
        // A token counts once, whatever becomes of the connection that
        // presents it: a reload of the app, or anyone who read its address
        // since, needs a new opening.
        const QByteArray token = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("token")).toLatin1();
        const bool known = takeLaunchToken(token);
        // The origin is taken from the address in use, generated or configured. A page from
        // elsewhere is refused even with a valid token, and an address that yields no origin lets
        // nobody in.
        const QString expectedOrigin = originOf(QUrl(d->url));
        if (!known || expectedOrigin.isEmpty() || socket->origin() != expectedOrigin) {
            qCWarning(lcBowser) << "Closing a websocket connection without the app's token or origin";
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            socket->deleteLater();
            continue;
        }
        if (d->socket) {
            // One app at a time: a second tokened connection is refused, not
            // kept for later.
            qCWarning(lcBowser) << "Reject new connection. websocket is already connected";
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            socket->deleteLater();
            continue;
        }
        adoptSocket(socket);
    }
}

// Makes an accepted connection the current one. The caller has checked the token, the origin and
// that no other app is connected.
void BowserService::adoptSocket(QWebSocket *socket)
{
    d->socket = socket;
    // The browser has followed the launcher; nothing needs it any more.
    removeLauncher();
    auto *adapter = new ChannelAdapter(this, socket);
    // The channel is connected before the queue is flushed, so it can already answer when the app
    // reacts to the first frames.
    if (d->webChannel)
        d->webChannel->connectTo(adapter);
    connect(socket, &QWebSocket::stateChanged, this, [this, socket](QAbstractSocket::SocketState state) {
        qCDebug(lcBowser) << "Websocket state changed to:" << state;
        // State changes of a socket that is no longer the current one must not flush the queue.
        if (socket != d->socket)
            return;
        qCDebug(lcBowser) << "BowserService::send() flush queue:" << d->queue.size() << "entries";
        if (state == QAbstractSocket::ConnectedState)
            flushQueue();
    });
    qCDebug(lcBowser) << "BowserService::send() flush queue:" << d->queue.size() << "entries";
    // An accepted socket is normally connected already and will not report that state again, so
    // the queue is flushed here as well as in the handler above.
    if (socket->state() == QAbstractSocket::ConnectedState)
        flushQueue();
    connect(socket, &QWebSocket::aboutToClose, this, [] { qCDebug(lcBowser) << "Websocket aboutToClose"; });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        qCDebug(lcBowser) << "Websocket disconnected";
        socket->deleteLater();
        // Cleared only if it is still the current socket, so that a late signal from an old one
        // cannot remove its successor. Clearing it lets the next tokened connection in.
        if (d->socket == socket)
            d->socket.clear();
    });
    connect(socket, &QObject::destroyed, this, [this] {
        qCDebug(lcBowser) << "Websocket destroyed";
        setBowserWsActive(false);
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this, &BowserService::onBinaryMessageReceived);
    qCInfo(lcBowser) << "Bowser websocket connected";
}

// Sends the waiting frames in their original order and then announces the app as ready. Call it
// only with a connected socket: send() appends a frame again in any other state, and the loop
// would not come to an end.
void BowserService::flushQueue()
{
    while (!d->queue.isEmpty() && d->socket) {
        const auto message = d->queue.takeFirst();
        send(message);
    }
    // The end of an earlier socket set this to false, so a new connection has to set it again even
    // though the server kept listening.
    setBowserWsActive(true);
    emit bowserReady();
}

// The single way out for frames, web channel messages included. Without a connected socket the
// frame is queued and not lost, so callers need not check for an app first.
void BowserService::send(const vx::proto::webrtcview::ClientToBowser &message)
{
    if (!d->socket || d->socket->state() != QAbstractSocket::ConnectedState) {
        d->queue.append(message);
        return;
    }
    // Web channel traffic is not logged. Testing the debug level first avoids building the
    // redacted text when nobody would see it.
    if (message.msg_case() != vx::proto::webrtcview::ClientToBowser::kQWebChannelMessage
        && lcBowser().isDebugEnabled()) {
        qCDebug(lcBowser).noquote() << "S ->" << vx::proto::redactedDebugString(message);
    }
    const std::string bytes = message.SerializeAsString();
    d->socket->sendBinaryMessage(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

void BowserService::onBinaryMessageReceived(const QByteArray &bytes)
{
    vx::proto::webrtcview::BowserToClient message;
    if (!message.ParseFromArray(bytes.constData(), int(bytes.size()))) {
        qCCritical(lcBowser) << "Could not parse protobuf bytes into outlook message!";
        return;
    }
    // The app's own log lines have a separate signal and stop here, so listeners of
    // viewMessageReceived do not get them.
    if (message.msg_case() == vx::proto::webrtcview::BowserToClient::kLogmessage) {
        emit log(message.logmessage());
        return;
    }
    if (message.msg_case() != vx::proto::webrtcview::BowserToClient::kQWebChannelMessage
        && lcBowser().isDebugEnabled()) {
        qCDebug(lcBowser).noquote() << "R <-" << vx::proto::redactedDebugString(message);
    }
    emit viewMessageReceived(message);
}

// Brings up the video app for the active call. It does nothing in RDP mode or without an active
// call on this device, and if an app is already connected it only refreshes that app's data.
void BowserService::onShowBowser()
{
    data::Account *acc = account();
    if (acc->environment()->isRdpMode()) {
        qCInfo(lcBowser) << "RDP Mode is active. Will not start bowser services";
        return;
    }
    if (!acc->calls()->activeCallOnDevice(QString()))
        return;
    // External mode usually finds the servers running since initialize(). In the other mode, the
    // first opening for a call starts them here.
    if (!serversRunning()) {
        startServers();
    } else if (!d->socket && !holdsPorts()) {
        // A port that was taken at the last start may be free by now.
        dropServers();
        startServers();
    }
    // The app's address would lead to whoever holds a port the client could
    // not take; that program would get the token. The start's toasts tell
    // the user.
    if (!d->socket && !holdsPorts()) {
        qCWarning(lcBowser) << "The video app is not opened: the client does not hold its ports";
        return;
    }
    // Both frames go out before the browser is opened. With no app connected they wait in the
    // queue and become the first thing a new app receives.
    sendCallInformation();
    sendMute(acc->calls()->muted());
    if (d->socket)
        return;
    // The token never goes on another program's command line (any local
    // user reads those): the browser opens a private page that forwards it.
    const QString launcher = writeLauncher();
    if (launcher.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(launcher));
}

// Writes a page that forwards the browser to the app's address and returns its path, which is
// empty on failure. An earlier page is removed first, so at most one is tracked at a time.
QString BowserService::writeLauncher()
{
    removeLauncher();
    // The address goes into an HTML attribute, so it has to be escaped: the "&" between query
    // parameters becomes "&amp;", which the browser turns back.
    const QString target = issueAppUrl().toHtmlEscaped();
    const QByteArray page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                           "<meta name=\"referrer\" content=\"no-referrer\">"
                                           "<meta http-equiv=\"refresh\" content=\"0;url=%1\">"
                                           "<title>vesmor</title></head><body></body></html>\n")
                                    .arg(target)
                                    .toUtf8();
    const QString userDir = d->settingsStore ? d->settingsStore->userDir().absolutePath() : QString();
    d->launcherPath = util::privatefiles::writeRuntimeFile(QStringLiteral("vesmor-video-"), QStringLiteral(".html"),
                                                           page, userDir);
    if (d->launcherPath.isEmpty())
        qCWarning(lcBowser) << "Could not write the video app's launcher";
    return d->launcherPath;
}

// Can be called repeatedly, since an empty path means there is nothing to remove. The path is
// forgotten even if the file could not be deleted, so no second attempt follows.
void BowserService::removeLauncher()
{
    if (d->launcherPath.isEmpty())
        return;
    QFile::remove(d->launcherPath);
    d->launcherPath.clear();
}

QString BowserService::launcherPath() const
{
    return d->launcherPath;
}

// Describes the active call to the app: participant, start time, own name and background. It looks
// the call up again and sends nothing if there is none.
void BowserService::sendCallInformation()
{
    data::Account *acc = account();
    const data::call::PhonecallPtr call = acc->calls()->activeCallOnDevice(QString());
    if (!call)
        return;
    vx::proto::webrtcview::ClientToBowser frame;
    auto *info = frame.mutable_phonecallinfo();
    if (const data::ContactPtr participant = call->participant()) {
        info->set_name(participant->fullName().toStdString());
        QByteArray avatar = participant->avatar();
        if (avatar.isEmpty())
            avatar = data::Contact::defaultAvatar(QStringLiteral("dark-person-icon"));
        info->mutable_avatar()->set_value(avatar.toStdString());
    } else {
        // Touching the field marks it as present but empty, so the frame has an avatar entry even
        // without a participant.
        info->mutable_avatar();
    }
    // A call without a valid start time is sent with 0 seconds, so the field is present in each
    // frame.
    info->mutable_start()->set_seconds(call->startTime().isValid() ? call->startTime().toSecsSinceEpoch() : 0);
    info->mutable_start()->set_nanos(0);
    info->set_ownname(acc->name().toStdString());
    if (d->videoSettings)
        info->set_videobackground(d->videoSettings->property("videoBackground").toString().toStdString());
    send(frame);
}

void BowserService::sendMute(bool muted)
{
    vx::proto::webrtcview::ClientToBowser frame;
    frame.mutable_domutetrigger()->set_muted(muted);
    send(frame);
}

void BowserService::onDebugModeChanged() {}

bool BowserService::bowserWsActive() const
{
    return d->bowserWsActive;
}

// The signal is emitted only on a real change, so callers may set the same value repeatedly.
void BowserService::setBowserWsActive(bool active)
{
    if (d->bowserWsActive == active)
        return;
    d->bowserWsActive = active;
    emit bowserWsActiveChanged();
}

// The plain address, without the secret folder or a token. An address that can open the app comes
// from issueAppUrl().
QString BowserService::url() const
{
    return d->url;
}

// Each call issues a fresh token and remembers it until a connection presents it or the servers
// are dropped or restarted. Call it once for each opening, not to look the address up. It is empty
// while no server exists.
QString BowserService::issueAppUrl()
{
    if (!serversRunning())
        return {};
    const QByteArray token = randomSecret();
    d->launchTokens.append(token);
    // A configured address points to an app served elsewhere, where the secret folder does not
    // exist, so only the token is added.
    if (d->customUrl)
        return withToken(d->url, token);
    QUrl url(d->url);
    // The secret goes in front of the path: "/index.html" becomes "/<secret>/index.html", which is
    // the form the HTTP route takes apart again.
    url.setPath(QLatin1Char('/') + QString::fromLatin1(d->pathSecret) + url.path());
    return withToken(url.toString(QUrl::FullyEncoded), token);
}

quint16 BowserService::httpPort() const
{
    return d->tcpServer ? d->boundHttpPort : quint16(0);
}

quint16 BowserService::wsPort() const
{
    return d->wsServer ? d->boundWsPort : quint16(0);
}

// One existing server is enough, even if it failed to listen. onShowBowser() therefore asks
// holdsPorts() as well before it opens the app.
bool BowserService::serversRunning() const
{
    return d->httpServer || d->wsServer || d->tcpServer;
}

bool BowserService::hasAppConnection() const
{
    return d->socket;
}

int BowserService::queuedFrames() const
{
    return int(d->queue.size());
}

QList<vx::proto::webrtcview::ClientToBowser> BowserService::pendingFrames() const
{
    return d->queue;
}

// Joins the web channel to the frame stream of the service. The adapter is a child of the socket
// and also deletes itself on disconnect, so each connection has its own.
ChannelAdapter::ChannelAdapter(BowserService *service, QWebSocket *socket)
    : QWebChannelAbstractTransport(socket), m_service(service), m_socket(socket)
{
    connect(service, &BowserService::viewMessageReceived, this, &ChannelAdapter::onViewMessageReceived);
    connect(socket, &QWebSocket::disconnected, this, &QObject::deleteLater);
}

// Wraps the channel's JSON in a protobuf frame, as the socket carries frames of other kinds too.
// It goes through the service's send() and so keeps its order among them.
void ChannelAdapter::sendMessage(const QJsonObject &message)
{
    if (!m_service)
        return;
    vx::proto::webrtcview::ClientToBowser frame;
    frame.mutable_qwebchannelmessage()->set_json_payload(
            QJsonDocument(message).toJson(QJsonDocument::Compact).toStdString());
    m_service->send(frame);
}

void ChannelAdapter::onViewMessageReceived(const vx::proto::webrtcview::BowserToClient &msg)
{
    // The signal delivers the app's other frames as well, and those are meant for other listeners.
    if (msg.msg_case() != vx::proto::webrtcview::BowserToClient::kQWebChannelMessage)
        return;
    const QByteArray payload = QByteArray::fromStdString(msg.qwebchannelmessage().json_payload());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcBowser).noquote() << "Failed to parse text message as JSON object:" << payload
                                      << "Error is:" << error.errorString();
        return;
    }
    // Valid JSON may also be an array, but the channel's signal takes an object. Such a message is
    // logged and dropped, and the connection stays open.
    if (!document.isObject()) {
        qCWarning(lcBowser).noquote() << "Received JSON message that is not an object: " << payload;
        return;
    }
    emit messageReceived(document.object(), this);
}

} // namespace service
