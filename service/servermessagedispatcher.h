#pragma once

#include <QSharedPointer>
#include <QString>

#include "message.pb.h"
#include "proto/metatypes.h"
#include "service/servermessagelistener.h"
#include "util/abstractdispatcher.h"
#include "util/serviceref.h"

namespace service {

class ConnectionService;

// Carries one protobuf request to the server and turns the reply with its id
// into exactly one outcome. The requester registers reply handlers on
// listener(), connects the outcome signals and calls sendMessage(). The
// dispatcher deletes itself once the request has ended.
class ServerMessageDispatcher : public util::AbstractDispatcher
{
    Q_OBJECT
public:
    ServerMessageDispatcher(const util::ServiceRef<ConnectionService> &connectionService, QObject *parent);
    ~ServerMessageDispatcher() override;

    vx::proto::ServerMessageListener &listener() { return m_listener; }
    const QString &requestId() const { return m_requestId; }

    void sendMessage(vx::proto::message::ClientMessage &msg);

public slots:
    void onHandle(const QString &iqId, const vx::proto::message::ServerMessage &msg);
    void onSendMessageFailed(vx::proto::message::ClientMessage msg);
    void onUnparsableMessage(const QString &iqId);

protected:
    void onTimeout() override;

private:
    util::ServiceRef<ConnectionService> m_connectionService;
    vx::proto::ServerMessageListener m_listener;
    QString m_requestId;
};

} // namespace service
