#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QScopedPointer>
#include <QSslError>

#include "data/connection/transportstates.h"
#include "service/abstractconnectiontransport.h"

namespace vx::proto::api {
class ApiError;
class ApiTokenRefreshEvent;
class RuntimeAppInfo;
} // namespace vx::proto::api

namespace util {
class Clock;
}

namespace service {

struct WebSocketConnectionTransportPrivate;

// The transport over one websocket to the user's server. Signs in through
// the token authentication, opens the socket with the API token it leaves in
// the environment, keeps the link alive with the watchdog and reports every
// end of the link and every refusal by the server as one failed() signal.
// It does not reconnect by itself; the connection state machine decides.
class WebSocketConnectionTransport : public AbstractConnectionTransport
{
    Q_OBJECT
public:
    explicit WebSocketConnectionTransport(QObject *registry);
    ~WebSocketConnectionTransport() override;

    QString sendRequest(vx::proto::message::ClientMessage &msg) override;
    // For the log service's own records: the same gate and ids, no log line.
    QString sendRequestUnlogged(vx::proto::message::ClientMessage &msg) override;
    void sendEvent(const vx::proto::message::ClientMessage &msg) override;
    void authenticate() override;
    void logout() override;
    bool isConnected() override;
    void setup() override;
    void reset() override;
    void holdReading(bool held) override;

    QHostAddress peerAddress() const;

    // How long one way of opening the socket may take before the other way
    // is tried, or the open gives up: 7 s unless a test sets it.
    static void setOpenTimeout(int ms);
    // The clock a token's expiry is read against; the computer's by
    // default. Not owned.
    void setClock(const util::Clock *clock);

    void onMessage(const vx::proto::api::ApiError &msg);
    void onMessage(const vx::proto::api::ApiTokenRefreshEvent &msg);

    // The caller takes ownership.
    vx::proto::api::RuntimeAppInfo *createRuntimeAppInfo() override;

signals:
    void failed(data::transportstates::Failed failure);
    void connected();

public slots:
    void onWebSocketConnected();
    void onWebSocketDisconnected();
    void onWebSocketError(QAbstractSocket::SocketError error);
    void onWebSocketBinaryMessageReceived(QByteArray message);
    void openWebSocket();
    void onAuthFinished();

private:
    enum class Gate {
        Request,
        RequestUnlogged,
        Event
    };
    bool passesGate(const vx::proto::message::ClientMessage &msg, Gate gate);
    QString sendWithId(vx::proto::message::ClientMessage &msg, bool logged);
    void openSocket(const QString &wsUrl, const QString &token, bool useProxy);
    void onOpenTimeout();
    void discardOpenTimeoutTimer();
    void onSslErrors(const QList<QSslError> &errors);
    void onServerMessage(const vx::proto::message::ServerMessage &msg);
    void onUnparsableFrame(const QByteArray &frame);
    void onCallsChanged();
    bool callsActive() const;
    bool logMessages() const;
    void emitFailed(data::transportstates::Failed::Outcome outcome, int retryAfter = 0);

    QScopedPointer<WebSocketConnectionTransportPrivate> d;
};

} // namespace service
