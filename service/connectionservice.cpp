#include "service/connectionservice.h"

#include <QCommandLineOption>
#include <QLoggingCategory>

#include <algorithm>

#include "data/account.h"
#include "data/environment.h"
#include "service/abstractconnectiontransport.h"
#include "service/eventservice.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "service/settingsstore.h"

Q_LOGGING_CATEGORY(lcConnectionService, "service.ConnectionService")

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

ConnectionService::ConnectionService(AbstractConnectionTransport *transport) : m_transport(transport)
{
    if (!transport)
        return;
    // Both connections of serverMessageReceived are direct and made in this
    // order: the push handlers of every service run before any per-request
    // dispatcher sees the same message.
    connect(transport, &AbstractConnectionTransport::serverMessageReceived, &m_listener,
            [this](const QString &, const ServerMessage &msg) { m_listener.handle(msg); });
    connect(transport, &AbstractConnectionTransport::receivedResponse, this, &ConnectionService::receivedResponse);
    connect(transport, &AbstractConnectionTransport::commandReceived, this, &ConnectionService::commandReceived);
    connect(transport, &AbstractConnectionTransport::serverMessageReceived, this,
            &ConnectionService::serverMessageReceived);
    connect(transport, &AbstractConnectionTransport::unparsableMessageReceived, this,
            &ConnectionService::unparsableMessageReceived);
}

ConnectionService::~ConnectionService() = default;

bool ConnectionService::isOffline(const ConnectionService *connectionService)
{
    const data::Account *account = connectionService ? connectionService->account() : nullptr;
    const auto state = account ? account->connectionState() : data::Account::ConnectionInitial;
    return state <= data::Account::ConnectionNoCredentials;
}

AbstractConnectionTransport *ConnectionService::transport() const
{
    return m_transport.data();
}

bool ConnectionService::isConnected() const
{
    return m_transport && m_transport->isConnected();
}

void ConnectionService::holdReading(bool held)
{
    if (m_transport)
        m_transport->holdReading(held);
}

void ConnectionService::initialize()
{
    AbstractService::initialize();
    if (m_transport)
        m_transport->setup();
    m_self = registry()->get<ConnectionService>();

    m_eventService = registry()->get<EventService>();
    m_settingsStore = registry()->get<SettingsStore>();
    connect(m_eventService.data(), &EventService::requestResync, this, &ConnectionService::resynchronize);

    connect(account()->environment(), &data::Environment::isRdpModeChanged, this,
            &ConnectionService::onUpdateRuntimeAppInfo);
    updateLogMessages();
    connect(this, &ConnectionService::commandReceived, &m_commandDispatcher, &util::cmd::CommandDispatcher::handle);
    connect(account()->environment(), &data::Environment::debugModeChanged, this,
            &ConnectionService::updateLogMessages);
}

void ConnectionService::configure()
{
    QCommandLineOption option(
            QStringLiteral("logMessages"),
            QStringLiteral("Log complete Messages. Via Environment: Set VX_LOG_MESSAGES to any value."));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    SettingsStore::commandLineParser().addOption(option);
}

void ConnectionService::stop()
{
    if (!m_transport)
        return;
    logout();
    m_transport->reset();
}

void ConnectionService::reportStalledSession(const QString &reason)
{
    const auto state = account()->currentConnectionState();
    if (state < data::Account::ConnectionHandShake || state > data::Account::ConnectionNoEventReplication)
        return;
    qCWarning(lcConnectionService).noquote() << "The session is stalled:" << reason;
    emit sessionStalled(reason);
}

void ConnectionService::updateLogMessages()
{
    const bool debugMode = account()->environment()->debugMode();
    if (m_settingsStore
        && m_settingsStore->isSet(QStringLiteral("logMessages"), QString(), QStringLiteral("LOG_MESSAGES")))
        m_logMessages = true;
    else
        m_logMessages = debugMode;
}

QString ConnectionService::sendRequest(ClientMessage &msg, bool lockUi)
{
    if (!m_transport)
        return QString();
    const QString id = m_transport->sendRequest(msg);
    if (!id.isEmpty() && lockUi)
        emit sendingRequest(id, msg.msg_case());
    return id;
}

QString ConnectionService::sendRequest(const CommandPtr &command, bool lockUi)
{
    if (!m_transport)
        return QString();
    ClientMessage msg;
    if (!command || !command->toProto(&msg))
        return QString();
    return sendRequest(msg, lockUi);
}

QString ConnectionService::sendRequestUnlogged(ClientMessage &msg)
{
    return m_transport ? m_transport->sendRequestUnlogged(msg) : QString();
}

void ConnectionService::sendCommand(vx::cmd::Command *command, bool lockUi)
{
    CommandPtr owned(command);
    auto *dispatcher = new IQDispatcher(m_self, this);
    dispatcher->sendCommand(owned, lockUi);
}

void ConnectionService::sendEvent(const ClientMessage &msg)
{
    if (m_transport)
        m_transport->sendEvent(msg);
}

void ConnectionService::sendResponse(const vx::cmd::Command &request, vx::cmd::Command *response)
{
    QScopedPointer<vx::cmd::Command> owned(response);
    const auto state = account()->currentConnectionState();
    if (state < data::Account::ConnectionHandShake || state > data::Account::ConnectionNoEventReplication) {
        qCWarning(lcConnectionService).noquote()
                << "Could not send response to " << request.id() << ": currently offline";
        return;
    }
    // An answer that cannot carry the server's id would reach the server
    // under one of our own request ids; refuse it instead.
    const QString &idText = request.id();
    bool ok = !idText.isEmpty()
              && std::all_of(idText.cbegin(), idText.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const quint64 id = ok ? idText.toULongLong(&ok, 10) : 0;
    if (!ok || id == 0) {
        qCWarning(lcConnectionService).noquote()
                << "Could not send response to " << request.id() << ": request id is not a decimal number";
        return;
    }
    owned->setId(request.id());
    qCDebug(lcConnectionService).noquote() << "Send response to iq: " << request.id();
    ClientMessage msg;
    msg.set_id(id);
    if (!owned->toProto(&msg))
        return;
    sendRequest(msg, false);
}

void ConnectionService::logout()
{
    if (m_transport)
        m_transport->logout();
}

void ConnectionService::onUpdateRuntimeAppInfo()
{
    auto *info = m_transport ? m_transport->createRuntimeAppInfo() : nullptr;
    if (!info)
        return;
    ClientMessage msg;
    msg.mutable_setruntimeappinfoevent()->set_allocated_info(info);
    sendEvent(msg);
}

} // namespace service
