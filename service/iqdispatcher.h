#pragma once

#include <QSharedPointer>
#include <QString>

#include <functional>

#include "cmd/command.h"
#include "message.pb.h"
#include "proto/metatypes.h"
#include "util/abstractdispatcher.h"
#include "util/cmd/commanddispatcher.h"
#include "util/cmd/commandlistener.h"
#include "util/serviceref.h"

namespace service {

class ConnectionService;

// Sends one legacy command and pairs the answer with it by the envelope id.
// The requester registers a listener for every command class that may answer,
// connects the outcome signals and calls send(). The answer runs the matching
// listeners; a server failure always ends the request as failed, after any
// listener registered for it has run. The dispatcher deletes itself once the
// request has ended, whatever the outcome.
class IQDispatcher : public util::AbstractDispatcher
{
    Q_OBJECT
public:
    IQDispatcher(const util::ServiceRef<ConnectionService> &connectionService, QObject *parent = nullptr);
    ~IQDispatcher() override;

    template<typename T> void addListener(std::function<void(const T &)> handler = {})
    {
        m_commandDispatcher.addListener(new util::cmd::CommandListener<T>(std::move(handler)));
    }

    // Takes ownership of the command; while a request is in progress the
    // command is discarded.
    void send(vx::cmd::Command *command, bool lockUi = false);
    void sendCommand(const CommandPtr &command, bool lockUi = false);

    // "iqId: <id> cmd: <namespace>::<name>"; empty for a null command.
    static QString describe(const CommandPtr &command);
    QString pendingId() const;

public slots:
    void onHandle(const CommandPtr &cmd);
    void onHandlePossibleFailure(const QString &iqId, const vx::proto::message::ServerMessage &msg);
    void onSendCommandFailed(const CommandPtr &cmdPtr);
    void onUnparsableMessage(const QString &iqId);

protected:
    util::ServiceRef<ConnectionService> connectionService() const { return m_connectionService; }
    void onTimeout() override;

private:
    bool isPendingId(const QString &iqId) const;

    util::ServiceRef<ConnectionService> m_connectionService;
    util::cmd::CommandDispatcher m_commandDispatcher;
    CommandPtr m_pendingCommand;
};

} // namespace service
