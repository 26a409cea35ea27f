/*
 * Speaks the JSON protocol of the vendor application over a WebSocket. Logging in is a chain
 * driven by signals: open socket, SocketConnected notification, EstablishConnection, SPLoggedIn.
 * Leaving runs SPLoggedOut, then TerminateConnection, then closes the socket. Each of these
 * requests gets a SennheiserDispatcher, whose success fires the signal that starts the next link,
 * so a refused request stops the chain. Incoming notifications go through m_handlers and come out
 * as button and headset signals, while acknowledgements go to the waiting dispatchers.
 */
#include "headset/sennheiser/sennheiserconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUrl>
#include <QWebSocket>

#include "headset/sennheiser/sennheiserdispatcher.h"

Q_LOGGING_CATEGORY(lcSennheiser, "sennheiser.SennheiserConnection")

namespace sennheiser {

namespace {

const QString kEvent = QStringLiteral("Event");
const QString kEventType = QStringLiteral("EventType");
const QString kCallId = QStringLiteral("CallID");

QJsonObject request(const QString &event)
{
    return QJsonObject{{kEvent, event}, {kEventType, QStringLiteral("Request")}};
}

// Holding call 7 gives Event CallHold, EventType Request and CallID 7, with the id as a JSON
// number.
QJsonObject callRequest(const QString &event, int callId)
{
    QJsonObject object = request(event);
    object.insert(kCallId, callId);
    return object;
}

} // namespace

// Numbers are not converted: a key holding 5 instead of a string yields the default.
QString valueFromJson(const QJsonObject &object, const QString &key, const QString &defaultValue)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : defaultValue;
}

// Accepts the number 5 as well as the string "5". A fraction such as 5.5, text that is no integer
// and values of other kinds yield the default, so the callers here pass one they can tell from a
// real value.
int valueFromJson(const QJsonObject &object, const QString &key, int defaultValue)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble())
        return value.toInt(defaultValue);
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().toInt(&ok);
        return ok ? number : defaultValue;
    }
    return defaultValue;
}

SennheiserConnection::SennheiserConnection(QObject *parent)
    : QObject(parent), m_socket(std::make_unique<QWebSocket>(QString(), QWebSocketProtocol::Version13, nullptr))
{
    // Keyed by the Event field of a notification. CallEnded and InCallRejected share a handler, so
    // both reach the client as hangupPressed.
    m_handlers = {
            {QStringLiteral("SocketConnected"), [this](const QJsonObject &m) { onSocketConnected(m); }},
            {QStringLiteral("HeadsetConnected"), [this](const QJsonObject &m) { onHeadsetConnected(m); }},
            {QStringLiteral("HeadsetDisconnected"), [this](const QJsonObject &m) { onHeadsetDisconnected(m); }},
            {QStringLiteral("InCallAccepted"), [this](const QJsonObject &m) { onAcceptIncommingCall(m); }},
            {QStringLiteral("CallEnded"), [this](const QJsonObject &m) { onCallEnded(m); }},
            {QStringLiteral("InCallRejected"), [this](const QJsonObject &m) { onCallEnded(m); }},
            {QStringLiteral("CallHold"), [this](const QJsonObject &m) { onCallHold(m); }},
            {QStringLiteral("HeldCallResumed"), [this](const QJsonObject &m) { onCallUnhold(m); }},
            {QStringLiteral("MuteSoftphone"), [this](const QJsonObject &m) { onCallMuted(m); }},
            {QStringLiteral("UnmuteSoftphone"), [this](const QJsonObject &m) { onCallUnmuted(m); }},
    };

    // The socketConnected signal marks only the open WebSocket; registration waits for the
    // application's SocketConnected notification, handled in onSocketConnected.
    connect(m_socket.get(), &QWebSocket::connected, this, &SennheiserConnection::socketConnected);
    connect(m_socket.get(), &QWebSocket::disconnected, this, &SennheiserConnection::socketDisconnected);
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &SennheiserConnection::onMessageReceived);
    connect(this, &SennheiserConnection::connectionEstablished, this, &SennheiserConnection::doLogin);
    connect(this, &SennheiserConnection::loggedOut, this, &SennheiserConnection::doTerminateConnection);
    connect(this, &SennheiserConnection::connectionTerminated, this, [this] {
        qCDebug(lcSennheiser) << "Closing WebSocket";
        m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    });
}

SennheiserConnection::~SennheiserConnection()
{
    // The socket has no parent: its signals must not reach this half-destroyed object.
    m_socket->disconnect(this);
}

bool SennheiserConnection::isSocketConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void SennheiserConnection::doConnect(const QString &address)
{
    if (isSocketConnected()) {
        qCWarning(lcSennheiser) << "Can't connect because socket is already connected";
        return;
    }
    qCDebug(lcSennheiser).noquote() << "Opening WebSocket to: " + address;
    m_socket->open(QUrl(address));
}

// Starts the orderly exit only: the socket closes after the application has acknowledged both the
// logout and the termination. Without an open socket nothing happens.
void SennheiserConnection::doDisconnect()
{
    if (isSocketConnected())
        doLogout();
}

void SennheiserConnection::doTerminateConnection()
{
    sendRequest(request(QStringLiteral("TerminateConnection")), &SennheiserConnection::connectionTerminated);
}

void SennheiserConnection::doLogin()
{
    sendRequest(request(QStringLiteral("SPLoggedIn")), &SennheiserConnection::loggedIn);
}

void SennheiserConnection::doLogout()
{
    sendRequest(request(QStringLiteral("SPLoggedOut")), &SennheiserConnection::loggedOut);
}

// onSuccess is a signal of this class, connected before anything is sent so that no outcome can be
// missed. The emit reaches sendMessage through the connection made in the dispatcher's
// constructor.
void SennheiserConnection::sendRequest(const QJsonObject &req, void (SennheiserConnection::*onSuccess)())
{
    auto *dispatcher = new SennheiserDispatcher(this, req);
    connect(dispatcher, &SennheiserDispatcher::requestSuccessful, this, onSuccess);
    emit dispatcher->doSendRequest(req);
}

void SennheiserConnection::sendMessage(const QJsonObject &jsonMsg)
{
    // A message for a closed socket is dropped with a warning, not queued.
    if (!isSocketConnected()) {
        qCWarning(lcSennheiser) << "Can't send message because socket is not connected";
        return;
    }
    const QString text = QString::fromUtf8(QJsonDocument(jsonMsg).toJson(QJsonDocument::Compact));
    m_socket->sendTextMessage(text);
    if (m_logMessages)
        qCInfo(lcSennheiser).noquote() << "SENT:" << text;
}

void SennheiserConnection::onMessageReceived(const QString &msg)
{
    if (m_logMessages)
        qCInfo(lcSennheiser).noquote() << "RECEIVED:" << msg;
    // Text that is not a JSON object parses to an empty object; its type is then empty and the
    // message is ignored, as are unknown events and other event types.
    const QJsonObject object = QJsonDocument::fromJson(msg.toUtf8()).object();
    const QString event = valueFromJson(object, kEvent, QString());
    const QString type = valueFromJson(object, kEventType, QString());
    if (type == QLatin1String("Notification")) {
        const auto handler = m_handlers.find(event);
        if (handler != m_handlers.end())
            handler->second(object);
    } else if (type == QLatin1String("Acknowledgement")) {
        // Every waiting dispatcher sees this acknowledgement and compares its Event with that of
        // its own request.
        emit responseReceived(object);
    }
}

void SennheiserConnection::onSocketConnected(const QJsonObject &msg)
{
    // The default -1024 makes a missing or unreadable ReturnCode count as a failure, since only 0
    // means success.
    if (valueFromJson(msg, QStringLiteral("ReturnCode"), -1024) != 0) {
        qCCritical(lcSennheiser) << "Socket failed to connect";
        return;
    }
    QJsonObject establish = request(QStringLiteral("EstablishConnection"));
    // The name is chosen at this moment, so setPlainClientName affects this registration only if
    // called before the notification arrives.
    establish.insert(QStringLiteral("SPName"),
                     m_plainClientName ? QStringLiteral("vesmor Client") : QStringLiteral("Softphone::vesmor Client"));
    // An absolute path does not depend on the working directory of the process that reads it.
    establish.insert(QStringLiteral("SPIconImage"),
                     QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("client16.ico")));
    establish.insert(QStringLiteral("RedialSupport"), QStringLiteral("No"));
    establish.insert(QStringLiteral("OffHookSupport"), QStringLiteral("Yes"));
    establish.insert(QStringLiteral("MuteSupport"), QStringLiteral("Yes"));
    establish.insert(QStringLiteral("AudioDeviceChangesSupport"), QStringLiteral("Yes"));
    establish.insert(QStringLiteral("DNDOption"), QStringLiteral("No"));
    sendRequest(establish, &SennheiserConnection::connectionEstablished);
}

void SennheiserConnection::onAcceptIncommingCall(const QJsonObject &msg)
{
    // -1 stands for a missing or unreadable CallID; without an id the press cannot be assigned to
    // a call and is dropped. The end, hold and unhold handlers follow the same rule.
    const int id = valueFromJson(msg, kCallId, -1);
    if (id != -1)
        emit acceptPressed(id);
}

void SennheiserConnection::onCallEnded(const QJsonObject &msg)
{
    const int id = valueFromJson(msg, kCallId, -1);
    if (id != -1)
        emit hangupPressed(id);
}

// The mute signals carry no call id, so the message content is not looked at.
void SennheiserConnection::onCallMuted(const QJsonObject &)
{
    emit mutePressed();
}

void SennheiserConnection::onCallUnmuted(const QJsonObject &)
{
    emit unmutePressed();
}

void SennheiserConnection::onCallHold(const QJsonObject &msg)
{
    const int id = valueFromJson(msg, kCallId, -1);
    if (id != -1)
        emit holdPressed(id);
}

void SennheiserConnection::onCallUnhold(const QJsonObject &msg)
{
    const int id = valueFromJson(msg, kCallId, -1);
    if (id != -1)
        emit unholdPressed(id);
}

void SennheiserConnection::onHeadsetConnected(const QJsonObject &msg)
{
    // The path is required, while the name may come through empty.
    const QString path = valueFromJson(msg, QStringLiteral("HeadsetPath"), QString());
    if (!path.isEmpty())
        emit headsetAttached(valueFromJson(msg, QStringLiteral("HeadsetName"), QString()), path);
}

// Detaching is reported by name alone, so here the name is the required field.
void SennheiserConnection::onHeadsetDisconnected(const QJsonObject &msg)
{
    const QString name = valueFromJson(msg, QStringLiteral("HeadsetName"), QString());
    if (!name.isEmpty())
        emit headsetDetached(name);
}

// This event and several below are also names of incoming notifications; the EventType keeps them
// apart, Request for what is built here and Notification for what m_handlers receives.
QJsonObject SennheiserConnection::callHoldRequest(int callId)
{
    return callRequest(QStringLiteral("CallHold"), callId);
}

QJsonObject SennheiserConnection::heldCallResumedRequest(int callId)
{
    return callRequest(QStringLiteral("HeldCallResumed"), callId);
}

QJsonObject SennheiserConnection::callEndedRequest(int callId)
{
    return callRequest(QStringLiteral("CallEnded"), callId);
}

// The client asks for MuteHeadset or UnmuteHeadset, while the application's own mute events arrive
// as MuteSoftphone and UnmuteSoftphone.
QJsonObject SennheiserConnection::muteRequest(bool mute)
{
    return request(mute ? QStringLiteral("MuteHeadset") : QStringLiteral("UnmuteHeadset"));
}

QJsonObject SennheiserConnection::newCallRequest(int callId, bool outgoing)
{
    return callRequest(outgoing ? QStringLiteral("OutgoingCall") : QStringLiteral("IncomingCall"), callId);
}

QJsonObject SennheiserConnection::callRejectedRequest(int callId, bool outgoing)
{
    return callRequest(outgoing ? QStringLiteral("OutCallRejected") : QStringLiteral("InCallRejected"), callId);
}

QJsonObject SennheiserConnection::callAcceptedRequest(int callId, bool outgoing)
{
    return callRequest(outgoing ? QStringLiteral("OutCallAccepted") : QStringLiteral("InCallAccepted"), callId);
}

} // namespace sennheiser
