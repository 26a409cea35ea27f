#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include "cmd/command.h"
#include "message.pb.h"
#include "proto/metatypes.h"
#include "service/abstractservice.h"
#include "service/servermessagelistener.h"
#include "util/cmd/commanddispatcher.h"
#include "util/serviceref.h"

namespace service {

class AbstractConnectionTransport;
class EventService;
class SettingsStore;

// The one gateway between the services and the server. Does no input or
// output itself: the transport owns the socket, applies its send gate and
// assigns ids; this service forwards to it, relays its signals and routes
// what arrives to the listener, the command dispatcher and the per-request
// dispatchers.
class ConnectionService : public AbstractService
{
    Q_OBJECT
public:
    explicit ConnectionService(AbstractConnectionTransport *transport);
    ~ConnectionService() override;

    QString sendRequest(vx::proto::message::ClientMessage &msg, bool lockUi);
    QString sendRequest(const CommandPtr &command, bool lockUi);
    // The same gate and ids as sendRequest, but no protocol log line: for
    // the log service's own record batches, whose sending must not produce
    // new records. Empty when the transport is not the websocket transport
    // or refused the message.
    QString sendRequestUnlogged(vx::proto::message::ClientMessage &msg);
    // Ownership of the command passes to the call.
    void sendCommand(vx::cmd::Command *command, bool lockUi);
    void sendEvent(const vx::proto::message::ClientMessage &msg);
    // Ownership of the response passes to the call.
    void sendResponse(const vx::cmd::Command &request, vx::cmd::Command *response);

    bool isConnected() const;
    // Holds or releases the reading of the server's link (see
    // AbstractConnectionTransport::holdReading): for a receiver with more
    // waiting than it should hold, released once it has worked it off.
    void holdReading(bool held);
    // Whether a request through connectionService finds the account offline:
    // no service, no account yet, or no further than NoCredentials. The
    // request dispatchers ask it at every tick.
    static bool isOffline(const ConnectionService *connectionService);
    bool logMessages() const { return m_logMessages; }
    AbstractConnectionTransport *transport() const;
    vx::proto::ServerMessageListener &listener() { return m_listener; }
    util::cmd::CommandDispatcher &commandDispatcher() { return m_commandDispatcher; }

public slots:
    void initialize() override;
    void configure() override;
    void stop() override;
    void logout();
    // A request the session cannot go on without got no answer in time:
    // the state machine ends the session and connects anew (the
    // synchronisation then asks again). Ignored while no session runs.
    void reportStalledSession(const QString &reason);
    void onUpdateRuntimeAppInfo();
    void updateLogMessages();

signals:
    void commandReceived(CommandPtr command);
    void serverMessageReceived(const QString &iqId, const vx::proto::message::ServerMessage &msg);
    void sendingRequest(QString id, vx::proto::message::ClientMessage::MsgCase msg);
    void receivedResponse(QString id);
    // A request sent with the lock flag ended without an answer that
    // released it (time-out, failure): the UI lock lets go of the id.
    void requestEnded(QString id);
    void resynchronize();
    void sessionStalled(QString reason);
    // A frame that did not parse; iqId is its envelope id when readable.
    void unparsableMessageReceived(QString iqId);

private:
    QPointer<AbstractConnectionTransport> m_transport;
    vx::proto::ServerMessageListener m_listener;
    util::cmd::CommandDispatcher m_commandDispatcher;
    bool m_logMessages = false;
    util::ServiceRef<ConnectionService> m_self;
    util::ServiceRef<SettingsStore> m_settingsStore;
    util::ServiceRef<EventService> m_eventService;
};

} // namespace service
