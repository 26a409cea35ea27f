#include "service/desktop/websocketadapter.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>

#include <openssl/crypto.h>

#include "adapter.pb.h"
#include "service/log/loggingservice.h"
#include "util/random.h"

Q_LOGGING_CATEGORY(lcWebSocketAdapter, "util.WebSocketAdapter")
Q_LOGGING_CATEGORY(lcAdapterRawLog, "adapter.rawLog")

namespace util {

struct WebSocketAdapter::Impl
{
    QPointer<QWebSocketServer> server;
    QPointer<QProcess> process;
    QPointer<QWebSocket> socket;
    QTimer pingTimeoutTimer;
    QTimer keepAliveTimer;
    QByteArray pendingPing;
    bool enabled = false;
    bool debugMode = false;
    int port = 0;
    QString program;
    QString name;
    std::function<QByteArray()> generateShutdownMessage = [] { return QByteArray(); };
    Timings timings;
    QByteArray token;
};

WebSocketAdapter::WebSocketAdapter(QObject *parent, int port) : QObject(parent), d(std::make_unique<Impl>())
{
    d->port = port;
    d->pingTimeoutTimer.setSingleShot(true);
    d->pingTimeoutTimer.setInterval(d->timings.pingTimeoutMs);
    d->keepAliveTimer.setSingleShot(true);
    connect(&d->pingTimeoutTimer, &QTimer::timeout, this, &WebSocketAdapter::onPingTimeout);
    connect(&d->keepAliveTimer, &QTimer::timeout, this, &WebSocketAdapter::onKeepAlive);
}

WebSocketAdapter::~WebSocketAdapter() = default;

void WebSocketAdapter::setProgram(const QString &program, const QString &name)
{
    d->program = program;
    d->name = name;
}

QString WebSocketAdapter::program() const
{
    return d->program;
}

void WebSocketAdapter::setShutdownMessageGenerator(const std::function<QByteArray()> &generator)
{
    if (generator)
        d->generateShutdownMessage = generator;
}

void WebSocketAdapter::setDebugMode(bool on)
{
    if (d->debugMode == on)
        return;
    d->debugMode = on;
    onDebugModeChanged();
}

bool WebSocketAdapter::debugMode() const
{
    return d->debugMode;
}

bool WebSocketAdapter::isEnabled() const
{
    return d->enabled;
}

WebSocketAdapter::WebSocketAdapterState WebSocketAdapter::adapterState() const
{
    const bool all = d->server && d->process && d->socket;
    const bool any = d->server || d->process || d->socket;
    if (d->enabled)
        return all ? Started : Starting;
    return any ? Stopping : Stopped;
}

qint64 WebSocketAdapter::sendBinaryMessage(const QByteArray &bytes)
{
    if (!d->socket)
        return 0;
    return d->socket->sendBinaryMessage(bytes);
}

void WebSocketAdapter::setTimings(const Timings &timings)
{
    d->timings = timings;
    d->pingTimeoutTimer.setInterval(timings.pingTimeoutMs);
}

void WebSocketAdapter::start()
{
    if (d->process) {
        qCDebug(lcWebSocketAdapter).noquote() << d->program << "process already running";
        return;
    }
    d->enabled = true;
    qCDebug(lcWebSocketAdapter).noquote() << d->program << "initialize websocket server";
    auto *server = new QWebSocketServer(d->program, QWebSocketServer::NonSecureMode, this);
    d->server = server;
    qCDebug(lcWebSocketAdapter).noquote() << d->program << "start listening on websocket";
    if (!server->listen(QHostAddress(QHostAddress::LocalHost), quint16(d->port))) {
        const QString reason = server->errorString();
        qCWarning(lcWebSocketAdapter).noquote() << d->program << "could not listen on websocket:" << reason;
        d->enabled = false;
        d->server = nullptr;
        delete server;
        emit adapterStateChanged();
        emit startFailed(reason);
        return;
    }
    qCInfo(lcWebSocketAdapter).noquote() << d->program << "started websocket on:" << server->serverUrl().toString();
    connect(server, &QWebSocketServer::closed, this,
            [this] { qCInfo(lcWebSocketAdapter).noquote() << d->program << "websocket server closed!"; });
    connect(server, &QObject::destroyed, this, &WebSocketAdapter::adapterStateChanged);
    connect(server, &QWebSocketServer::newConnection, this, &WebSocketAdapter::onNewConnection);

    // 32 random bytes from the system's generator, as hexadecimal text.
    QByteArray raw(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(raw.data()),
                                         reinterpret_cast<quint32 *>(raw.data() + raw.size()));
    d->token = raw.toHex();
    startProcess();
}

void WebSocketAdapter::startProcess()
{
    const QStringList arguments{d->debugMode ? QStringLiteral("4") : QStringLiteral("2"), QStringLiteral("stdout"),
                                d->server->serverUrl().toString()};
    auto *process = new QProcess(this);
    d->process = process;
    process->setReadChannel(QProcess::StandardOutput);
    // Standard output carries the log records; anything on standard error
    // goes to ours instead of piling up unread.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(tokenVariable(), QString::fromLatin1(d->token));
    process->setProcessEnvironment(environment);

    connect(process, &QObject::destroyed, this, &WebSocketAdapter::adapterStateChanged);
    connect(process, &QProcess::started, this, [this] {
        qCDebug(lcWebSocketAdapter).noquote() << d->program << "process started";
        emit adapterStateChanged();
    });
    connect(process, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
        qCDebug(lcWebSocketAdapter).noquote() << d->program << "process state changed to:" << state;
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        qCDebug(lcWebSocketAdapter).noquote()
                << d->program << "process error occured:" << error << "Message: " << process->errorString();
        emit processError();
        if (error == QProcess::FailedToStart) {
            // Nothing runs and nothing will finish: release the process so
            // that a later start() can try again, and close the websocket.
            const QString reason = process->errorString();
            qCWarning(lcWebSocketAdapter).noquote() << d->program << "could not be started:" << reason;
            process->deleteLater();
            d->process = nullptr;
            stop();
            emit startFailed(reason);
        }
    });
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        qCDebug(lcWebSocketAdapter).noquote() << d->program << "process finished with exit code:" << exitCode << status;
        connect(process, &QObject::destroyed, this, [this, exitCode] { emit processFinished(exitCode); });
        process->deleteLater();
    });
    connect(process, &QProcess::readyReadStandardOutput, this, &WebSocketAdapter::onReadyRead);

    qCDebug(lcWebSocketAdapter).noquote() << d->program << "starting with arguments: " << arguments;
    process->start(d->program, arguments, QIODevice::ReadWrite);
}

bool WebSocketAdapter::hasValidToken(const QWebSocket *socket) const
{
    const QByteArray presented = socket->request().rawHeader(tokenHeader());
    return !d->token.isEmpty() && presented.size() == d->token.size()
           && CRYPTO_memcmp(presented.constData(), d->token.constData(), size_t(d->token.size())) == 0;
}

void WebSocketAdapter::onNewConnection()
{
    if (!d->server) {
        qCDebug(lcWebSocketAdapter).noquote()
                << d->program << "newConnection available but server is already stopped, ignoring";
        return;
    }
    while (QWebSocket *next = d->server->nextPendingConnection()) {
        // The server hands its connections over without a parent: the adapter
        // owns each one it takes, so one still open (or waiting for its
        // deleteLater) goes with the adapter.
        next->setParent(this);
        if (!hasValidToken(next)) {
            qCWarning(lcWebSocketAdapter).noquote() << d->program << "rejecting a connection without the adapter token";
            next->close(QWebSocketProtocol::CloseCodePolicyViolated);
            next->deleteLater();
            continue;
        }
        if (d->socket) {
            qCCritical(lcWebSocketAdapter).noquote()
                    << "reject new connection to " + d->program
                               + " websocket as there is already an existing connection";
            const QByteArray message = d->generateShutdownMessage();
            if (!message.isEmpty())
                next->sendBinaryMessage(message);
            next->deleteLater();
            continue;
        }
        d->socket = next;
        emit adapterStateChanged();
        d->keepAliveTimer.stop();
        scheduleKeepAlive();
        connect(next, &QWebSocket::pong, this, &WebSocketAdapter::onPong);
        connect(next, &QWebSocket::binaryMessageReceived, this, &WebSocketAdapter::binaryMessageReceived);
        connect(next, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
            qCDebug(lcWebSocketAdapter).noquote() << d->program << "websocket state changed to:" << state;
        });
        connect(next, &QWebSocket::aboutToClose, this,
                [this] { qCDebug(lcWebSocketAdapter).noquote() << d->program << "websocket aboutToClose"; });
        connect(next, &QWebSocket::disconnected, this, [this, next] {
            qCDebug(lcWebSocketAdapter).noquote() << d->program << "websocket disconnected";
            emit disconnected();
            next->deleteLater();
        });
        connect(next, &QObject::destroyed, this, &WebSocketAdapter::adapterStateChanged);
        emit connected();
    }
}

void WebSocketAdapter::scheduleKeepAlive()
{
    const int interval = util::randomInt(d->timings.keepAliveMinMs, d->timings.keepAliveMaxMs);
    qCDebug(lcWebSocketAdapter).noquote()
            << d->program << " schedule next websocket ping (keepalive) in " << interval << "ms";
    d->keepAliveTimer.setInterval(interval);
    d->keepAliveTimer.start();
}

void WebSocketAdapter::onKeepAlive()
{
    if (!d->enabled)
        return;
    sendPing();
    d->keepAliveTimer.stop();
    scheduleKeepAlive();
}

void WebSocketAdapter::sendPing()
{
    if (!d->pendingPing.isEmpty()) {
        qCDebug(lcWebSocketAdapter).noquote() << d->program << "a ping is already sent";
        return;
    }
    if (!d->socket)
        return;
    d->pendingPing = QUuid::createUuid().toByteArray();
    qCDebug(lcWebSocketAdapter).noquote() << d->program << "send ping with payload" << d->pendingPing;
    d->socket->ping(d->pendingPing);
    d->pingTimeoutTimer.start();
}

void WebSocketAdapter::onPong(quint64 elapsedTime, const QByteArray &payload)
{
    qCDebug(lcWebSocketAdapter).noquote() << "received pong after " << elapsedTime << "ms, payload: " << payload;
    if (!d->pendingPing.isEmpty() && payload == d->pendingPing) {
        d->pingTimeoutTimer.stop();
        d->pendingPing.clear();
        return;
    }
    qCDebug(lcWebSocketAdapter).noquote() << "received unsolicited pong";
}

void WebSocketAdapter::onPingTimeout()
{
    if (!d->enabled)
        return;
    qCWarning(lcWebSocketAdapter).noquote() << d->program << "ping timeout";
    d->pendingPing.clear();
    if (d->process) {
        qCWarning(lcWebSocketAdapter).noquote() << d->program << "restart bridge process";
        d->process->kill();
    }
}

void WebSocketAdapter::stop()
{
    d->enabled = false;
    d->keepAliveTimer.stop();
    if (d->socket) {
        qCDebug(lcWebSocketAdapter).noquote() << d->program << "closing websocket connection";
        const QByteArray message = d->generateShutdownMessage();
        if (!message.isEmpty())
            d->socket->sendBinaryMessage(message);
        d->socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
        d->socket->deleteLater();
    }
    if (d->server) {
        qCDebug(lcWebSocketAdapter).noquote() << d->program << "closing websocket server";
        d->server->close();
        d->server->deleteLater();
    }
    d->token.clear();
    emit adapterStateChanged();
    QTimer::singleShot(d->timings.stopGraceMs, Qt::PreciseTimer, this, [this] {
        if (!d->enabled && d->process && d->process->state() == QProcess::Running) {
            qCCritical(lcWebSocketAdapter).noquote()
                    << d->program
                    << "process still running after its shutdown timeout elapsed, will kill the process now";
            d->process->kill();
        }
    });
}

void WebSocketAdapter::onDebugModeChanged()
{
    switch (adapterState()) {
    case Starting:
        connect(this, &WebSocketAdapter::adapterStateChanged, this, &WebSocketAdapter::onDebugModeChanged,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        break;
    case Started: {
        const QByteArray message = d->generateShutdownMessage();
        if (!message.isEmpty() && d->socket)
            d->socket->sendBinaryMessage(message);
        break;
    }
    case Stopped:
    case Stopping:
        break;
    }
}

void WebSocketAdapter::onReadyRead()
{
    while (d->process && d->process->canReadLine()) {
        const QByteArray line = d->process->readLine();
        const QByteArray trimmed = line.trimmed();
        const auto decoded = QByteArray::fromBase64Encoding(trimmed, QByteArray::AbortOnBase64DecodingErrors);
        vx::proto::adapter::LogMessage record;
        if (!trimmed.isEmpty() && decoded && !decoded.decoded.isEmpty()
            && record.ParseFromArray(decoded.decoded.constData(), int(decoded.decoded.size()))) {
            fileLogRecord(d->name, QString::number(d->process->processId()), record);
        } else {
            qCDebug(lcAdapterRawLog).noquote() << QString::fromUtf8(line).trimmed();
        }
    }
}

void WebSocketAdapter::fileLogRecord(const QString &name, const QString &pid,
                                     const vx::proto::adapter::LogMessage &record)
{
    if (auto *log = service::log::LoggingService::instance())
        log->logAdapterMessage(name, pid, record);
}

} // namespace util
