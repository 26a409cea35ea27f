#include "service/servermessagedispatcher.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "proto/envelope.h"
#include "service/connection/protocollog.h"
#include "service/connectionservice.h"

Q_LOGGING_CATEGORY(lcServerMessageDispatcher, "util.ServerMessageDispatcher")

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

ServerMessageDispatcher::ServerMessageDispatcher(const util::ServiceRef<ConnectionService> &connectionService,
                                                 QObject *parent)
    : util::AbstractDispatcher([connectionService] { return ConnectionService::isOffline(connectionService.data()); },
                               parent),
      m_connectionService(connectionService)
{}

ServerMessageDispatcher::~ServerMessageDispatcher() = default;

void ServerMessageDispatcher::sendMessage(ClientMessage &msg)
{
    if (isRequestInProgress()) {
        qCWarning(lcServerMessageDispatcher) << "Request already in progress";
        return;
    }
    const auto state = m_connectionService->account()->currentConnectionState();
    if (state < data::Account::ConnectionHandShake || state > data::Account::ConnectionNoEventReplication) {
        onRequestFailed(tr("You're offline"), 9584);
        return;
    }
    connect(m_connectionService.data(), &ConnectionService::serverMessageReceived, this,
            &ServerMessageDispatcher::onHandle);
    connect(m_connectionService.data(), &ConnectionService::unparsableMessageReceived, this,
            &ServerMessageDispatcher::onUnparsableMessage);
    m_requestId = m_connectionService->sendRequest(msg, false);
    if (!m_requestId.isEmpty())
        onRequestInProgress();
    else
        onSendMessageFailed(msg);
}

void ServerMessageDispatcher::onHandle(const QString &iqId, const ServerMessage &msg)
{
    if (!isRequestInProgress() || m_requestId.isEmpty() || m_requestId != iqId)
        return;
    const auto msgCase = msg.msg_case();
    if (m_listener.canHandle(msgCase)) {
        m_listener.handle(msg);
        if (msgCase != ServerMessage::kFailure)
            onRequestSuccessful();
        else
            onRequestFailed(QString::fromStdString(msg.failure().message()), int(msg.failure().reason()));
        return;
    }
    if (msgCase == ServerMessage::kFailure) {
        const QString text = QString::fromStdString(msg.failure().message());
        qCWarning(lcServerMessageDispatcher).noquote() << "Received an unhandled failure: " + text;
        onRequestFailed(text, -1);
        return;
    }
    const QString text = QStringLiteral("Can't handle protobuf message for iq=%1, ServerMessage=%2")
                                 .arg(iqId, protocollog::serverMessageName(msg));
    qCWarning(lcServerMessageDispatcher).noquote() << text;
    onRequestFailed(text, 0);
}

void ServerMessageDispatcher::onUnparsableMessage(const QString &iqId)
{
    if (!isRequestInProgress() || m_requestId.isEmpty() || m_requestId != iqId)
        return;
    const QString text = tr("Could not read the server's answer");
    qCWarning(lcServerMessageDispatcher).noquote() << "Unparsable reply for request" << iqId;
    onRequestFailed(text, 0);
}

void ServerMessageDispatcher::onSendMessageFailed(ClientMessage msg)
{
    qCWarning(lcServerMessageDispatcher).noquote()
            << QStringLiteral("Failed to send message, ClientMessage: %1").arg(vx::proto::clientMessageName(msg));
}

void ServerMessageDispatcher::onTimeout()
{
    qCWarning(lcServerMessageDispatcher) << "request timeout:" << m_requestId;
}

} // namespace service
