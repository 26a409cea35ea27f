#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include "cmd/command.h"
#include "message.pb.h"
#include "proto/metatypes.h"

namespace data {
class Account;
}
namespace vx::proto::api {
class RuntimeAppInfo;
}
namespace service {

class Registry;

// The carrier between the client and its server. The connection service
// sends every outgoing envelope through it and receives every incoming one
// from its signals. Created once by the composition step as a child of the
// registry, and deleted with it.
class AbstractConnectionTransport : public QObject
{
    Q_OBJECT
public:
    explicit AbstractConnectionTransport(QObject *registry);
    ~AbstractConnectionTransport() override;

    Registry *registry() const;
    // Only while the registry lives.
    data::Account *account() const;

    // Info-level filters of the protocol log.
    bool shouldLogClientMessage(const vx::proto::message::ClientMessage &msg) const;
    bool shouldLogServerMessage(const vx::proto::message::ServerMessage &msg) const;

    // A request without a line in the protocol log, for the log service's
    // own records; empty when it was not sent, as from a carrier without
    // that gate.
    virtual QString sendRequestUnlogged(vx::proto::message::ClientMessage &msg);
    // What the server is told of the running program, owned by the caller;
    // null from a carrier that has nothing to tell.
    virtual vx::proto::api::RuntimeAppInfo *createRuntimeAppInfo();

public slots:
    virtual QString sendRequest(vx::proto::message::ClientMessage &msg) = 0;
    virtual void sendEvent(const vx::proto::message::ClientMessage &msg) = 0;
    virtual void authenticate() = 0;
    virtual void logout() = 0;
    virtual bool isConnected() = 0;
    virtual void setup();
    virtual void reset();
    // While held, nothing more is read off the link and nothing is handed
    // on; the server is held back by the link's own flow control. For a
    // receiver that is given more than it can work off; a new link starts
    // released. Nothing is held by a transport without such a link.
    virtual void holdReading(bool held);

signals:
    // Each frame as it arrives, before it is parsed and handed on.
    void binaryMessageReceived(QByteArray message);
    void receivedResponse(QString id);
    void commandReceived(CommandPtr command);
    void serverMessageReceived(const QString &id, const vx::proto::message::ServerMessage &msg);
    // A frame that did not parse; id is the envelope id when it could be read,
    // otherwise empty. Nothing of such a frame reaches a listener.
    void unparsableMessageReceived(QString id);

private:
    QPointer<QObject> m_registry;
};

} // namespace service
