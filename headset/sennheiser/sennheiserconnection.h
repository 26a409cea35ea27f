#pragma once

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <map>
#include <memory>

class QWebSocket;

namespace sennheiser {

// A key's value as text or integer, or the default when the key is missing
// (or holds a value of another kind).
QString valueFromJson(const QJsonObject &object, const QString &key, const QString &defaultValue);
int valueFromJson(const QJsonObject &object, const QString &key, int defaultValue);

// The local WebSocket link to the headset vendor's desktop application:
// registration and log-in of the client, the application's button and
// device events, and the requests the client may send.
class SennheiserConnection : public QObject
{
    Q_OBJECT
public:
    explicit SennheiserConnection(QObject *parent = nullptr);
    ~SennheiserConnection() override;

    bool logMessages() const { return m_logMessages; }
    void setLogMessages(bool enabled) { m_logMessages = enabled; }
    bool plainClientName() const { return m_plainClientName; }
    void setPlainClientName(bool plain) { m_plainClientName = plain; }
    bool isSocketConnected() const;

    // Requests without a caller in the client, for the application's call view.
    static QJsonObject callHoldRequest(int callId);
    static QJsonObject heldCallResumedRequest(int callId);
    static QJsonObject callEndedRequest(int callId);
    static QJsonObject muteRequest(bool mute);
    static QJsonObject newCallRequest(int callId, bool outgoing);
    static QJsonObject callRejectedRequest(int callId, bool outgoing);
    static QJsonObject callAcceptedRequest(int callId, bool outgoing);

signals:
    void acceptPressed(int callId);
    void hangupPressed(int callId);
    void holdPressed(int callId);
    void unholdPressed(int callId);
    void mutePressed();
    void unmutePressed();
    void responseReceived(const QJsonObject &response);
    void socketConnected();
    void socketDisconnected();
    void connectionEstablished();
    void connectionTerminated();
    void loggedIn();
    void loggedOut();
    void headsetAttached(const QString &deviceName, const QString &devicePath);
    void headsetDetached(const QString &deviceName);

public slots:
    void doConnect(const QString &address);
    void doDisconnect();
    void doTerminateConnection();
    void doLogin();
    void doLogout();
    void sendMessage(const QJsonObject &jsonMsg);
    void onMessageReceived(const QString &msg);

    void onSocketConnected(const QJsonObject &msg);
    void onAcceptIncommingCall(const QJsonObject &msg);
    void onCallEnded(const QJsonObject &msg);
    void onCallMuted(const QJsonObject &msg);
    void onCallUnmuted(const QJsonObject &msg);
    void onCallHold(const QJsonObject &msg);
    void onCallUnhold(const QJsonObject &msg);
    void onHeadsetConnected(const QJsonObject &msg);
    void onHeadsetDisconnected(const QJsonObject &msg);

private:
    void sendRequest(const QJsonObject &request, void (SennheiserConnection::*onSuccess)());

    std::unique_ptr<QWebSocket> m_socket;
    std::map<QString, std::function<void(const QJsonObject &)>> m_handlers;
    bool m_logMessages = false;
    bool m_plainClientName = false;
};

} // namespace sennheiser
