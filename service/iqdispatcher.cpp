/*
 * Takes one command through the checks before sending, the wait for its answer and the report of
 * the outcome. The pending command is the state these steps share: sendCommand() stores it and
 * gives it the id that the connection service returns, and the answer slots ignore a message with
 * another id. Parsed answers, raw server failures and unreadable messages arrive by separate
 * signals, and each path ends in the base class's onRequestSuccessful() or onRequestFailed().
 */
#include "service/iqdispatcher.h"

#include <QLoggingCategory>

#include "cmd/base/failure.h"
#include "data/account.h"
#include "service/connectionservice.h"

Q_LOGGING_CATEGORY(lcIqDispatcher, "service.IqDispatcher")

namespace service {

namespace {

constexpr int OfflineCode = 9584;

data::Account::ConnectionStateEnum connectionStateOf(const util::ServiceRef<ConnectionService> &connectionService)
{
    // A missing service or account reads as ConnectionInitial, so callers get a state in either
    // case and need no null checks of their own.
    const data::Account *account = connectionService ? connectionService->account() : nullptr;
    return account ? account->connectionState() : data::Account::ConnectionInitial;
}

bool maySend(data::Account::ConnectionStateEnum state)
{
    // Compares by position in the enum, so the order of the states in data::Account matters: a
    // state inserted between these two bounds becomes one in which commands may be sent.
    return state >= data::Account::ConnectionHandShake && state <= data::Account::ConnectionNoEventReplication;
}

} // namespace

IQDispatcher::IQDispatcher(const util::ServiceRef<ConnectionService> &connectionService, QObject *parent)
    : util::AbstractDispatcher([connectionService] { return ConnectionService::isOffline(connectionService.data()); },
                               parent),
      m_connectionService(connectionService)
{}

IQDispatcher::~IQDispatcher() = default;

QString IQDispatcher::describe(const CommandPtr &command)
{
    if (!command)
        return QString();
    const vx::cmd::Command &base = *command;
    return QStringLiteral("iqId: %1 cmd: %2::%3").arg(base.id(), base.commandNamespace(), base.name());
}

QString IQDispatcher::pendingId() const
{
    return m_pendingCommand ? static_cast<const vx::cmd::Command &>(*m_pendingCommand).id() : QString();
}

bool IQDispatcher::isPendingId(const QString &iqId) const
{
    // Without a pending command the id is empty; the first test keeps a message with an empty id
    // from matching then.
    const QString id = pendingId();
    return !id.isEmpty() && id == iqId;
}

void IQDispatcher::send(vx::cmd::Command *command, bool lockUi)
{
    // Wrapped before the check, so that the early return frees the command instead of leaking it.
    CommandPtr owned(command);
    if (isRequestInProgress())
        return;
    sendCommand(owned, lockUi);
}

void IQDispatcher::sendCommand(const CommandPtr &command, bool lockUi)
{
    // A dispatcher whose request has ended (a refused send, the offline
    // tick) waits for its deletion; a command sent now would have no one to
    // report its answer to.
    if (isRequestInProgress() || isFinished() || !command)
        return;
    m_pendingCommand = command;

    const util::ServiceRef<ConnectionService> service = connectionService();
    if (!service || !maySend(connectionStateOf(service))) {
        onSendCommandFailed(command);
        return;
    }

    // These signals are not tied to this request, so each slot compares the id before it acts.
    connect(service.data(), &ConnectionService::serverMessageReceived, this, &IQDispatcher::onHandlePossibleFailure);
    connect(service.data(), &ConnectionService::commandReceived, this, &IQDispatcher::onHandle);
    connect(service.data(), &ConnectionService::unparsableMessageReceived, this, &IQDispatcher::onUnparsableMessage);

    const QString id = service->sendRequest(command, lockUi);
    // An empty id means that the service did not take the command.
    if (id.isEmpty()) {
        onSendCommandFailed(command);
        return;
    }
    m_pendingCommand->setId(id);
    if (lockUi) {
        // The request ends in any way (answer, failure, time-out): the lock
        // taken for it must not outlive it.
        connect(this, &util::AbstractDispatcher::requestDone, service.data(),
                [connection = service.data(), id] { emit connection->requestEnded(id); });
    }
    onRequestInProgress();
}

void IQDispatcher::onSendCommandFailed(const CommandPtr &cmdPtr)
{
    const QString text = QStringLiteral("Failed to send command: %1").arg(describe(cmdPtr));
    qCWarning(lcIqDispatcher).noquote() << text;
    // The three listed states report the text with code 0. The others, and a missing service,
    // report being offline with OfflineCode.
    switch (connectionStateOf(connectionService())) {
    case data::Account::ConnectionSyncing:
    case data::Account::ConnectionFastForward:
    case data::Account::ConnectionLoss:
        onRequestFailed(text, 0);
        break;
    default:
        onRequestFailed(tr("You're offline"), OfflineCode);
        break;
    }
}

void IQDispatcher::onHandle(const CommandPtr &cmd)
{
    if (!cmd || !isRequestInProgress() || !isPendingId(static_cast<const vx::cmd::Command &>(*cmd).id()))
        return;

    // A server failure ends the request as failed even when a listener takes
    // it: the requester learns of the failure either way.
    if (const auto *failure = dynamic_cast<const vx::cmd::base::Failure *>(cmd.data())) {
        m_commandDispatcher.handle(cmd);
        onRequestFailed(failure->message(), failure->code());
        return;
    }

    // A matching id is not enough: without a listener for its class the answer would reach nobody,
    // so it ends the request as failed below.
    if (m_commandDispatcher.canHandle(cmd)) {
        m_commandDispatcher.handle(cmd);
        onRequestSuccessful();
        return;
    }

    const QString text =
            QStringLiteral("Cannot Handle Response for %1, but it's not a base::Failure. Probably no listener added?")
                    .arg(describe(cmd));
    qCWarning(lcIqDispatcher).noquote() << text;
    onRequestFailed(text, 0);
}

void IQDispatcher::onHandlePossibleFailure(const QString &iqId, const vx::proto::message::ServerMessage &msg)
{
    if (!isRequestInProgress() || !isPendingId(iqId))
        return;
    // Other kinds of message leave the request open, for onHandle() or onUnparsableMessage() to
    // end.
    if (msg.msg_case() != vx::proto::message::ServerMessage::kFailure)
        return;
    // Rebuilt as a Failure command under the pending id, so that it passes the id check in
    // onHandle(), runs the listeners and fails the request like a parsed one. The code is not set
    // here and keeps its default.
    auto failure = QSharedPointer<vx::cmd::base::Failure>::create();
    static_cast<vx::cmd::Command &>(*failure).setId(iqId);
    failure->setMessage(QString::fromStdString(msg.failure().message()));
    onHandle(failure);
}

void IQDispatcher::onUnparsableMessage(const QString &iqId)
{
    if (!isRequestInProgress() || !isPendingId(iqId))
        return;
    qCWarning(lcIqDispatcher).noquote() << "Unparsable answer for" << describe(m_pendingCommand);
    onRequestFailed(tr("Could not read the server's answer"), 0);
}

void IQDispatcher::onTimeout()
{
    // Only logs which command ran out of time; the request is not ended here.
    qCWarning(lcIqDispatcher).noquote() << "request timeout:" << this << describe(m_pendingCommand);
}

} // namespace service
