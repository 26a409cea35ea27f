// The agents' states kept for the run, as the company's call queues keep
// them: a log-in, log-out, pause or resume of an agent changes that agent's
// state in the queue (named by its display name, the agent by its user
// name). The user's own state goes into the session's user record, so that
// the next session starts with it, and reaches every session of the user as
// a pushed member state (case 119); the queue's member list follows to every
// session subscribed to the queue's agents (case 64). What cannot be done
// fails: an unknown queue or agent, an agent who is no dynamic member, and a
// pause or resume of an agent who is not logged in.
#include <QDateTime>

#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

struct AgentCommand
{
    std::string agent;
    std::string queue;
    std::string reason;
};

AgentCommand agentCommand(const ClientMessage &msg)
{
    switch (msg.msg_case()) {
    case ClientMessage::kAgentLogin:
        return {msg.agentlogin().agent(), msg.agentlogin().queue(), {}};
    case ClientMessage::kAgentLogout:
        return {msg.agentlogout().agent(), msg.agentlogout().queue(), {}};
    case ClientMessage::kAgentPause:
        return {msg.agentpause().agent(), msg.agentpause().queue(), msg.agentpause().reason()};
    default:
        return {msg.agentunpause().agent(), msg.agentunpause().queue(), {}};
    }
}

} // namespace

std::string TestServer::agentResource(const std::string &username) const
{
    if (username == m_sessionResponse.user_info().identity().username())
        return ownUserName().toStdString();
    for (const auto &record : m_contactRecords) {
        if (record.has_usercontact() && record.usercontact().username().value() == username)
            return "users/" + lastSegment(record.name());
    }
    return {};
}

std::optional<vx::proto::team::QueueMemberState> TestServer::queueMember(const QString &queue,
                                                                         const QString &member) const
{
    for (const auto &state : m_teams.queues.value(queue).members) {
        if (QString::fromStdString(state.name()) == member)
            return state;
    }
    return std::nullopt;
}

bool TestServer::answerAgentCommand(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    const auto fail = [&](const char *text) {
        reply.mutable_failure()->set_message(text);
        send(socket, reply);
        return true;
    };
    const AgentCommand command = agentCommand(msg);
    QString queueName;
    for (auto it = m_teams.queues.cbegin(); it != m_teams.queues.cend(); ++it) {
        if (it->displayName.toStdString() == command.queue)
            queueName = it.key();
    }
    if (queueName.isEmpty())
        return fail("no such team");
    const std::string resource = agentResource(command.agent);
    if (resource.empty())
        return fail("no such agent");
    const bool own = QString::fromStdString(resource) == ownUserName();

    // The agent's state: the queue's member list, or for the user the
    // session's own record where the list does not name the user.
    auto *ownStates = m_sessionResponse.mutable_user_info()->mutable_queuememberstates();
    vx::proto::legacy::QueueMemberState *ownState = nullptr;
    for (auto &state : *ownStates->mutable_queuememberstates()) {
        if (own && state.queue() == command.queue)
            ownState = &state;
    }
    QList<vx::proto::team::QueueMemberState> &members = m_teams.queues[queueName].members;
    vx::proto::team::QueueMemberState *member = nullptr;
    for (auto &state : members) {
        if (state.name() == resource)
            member = &state;
    }
    if (!member && !ownState)
        return fail("not a member of this team");
    const bool dynamic = member ? member->dynamic() : ownState->dynamic();
    bool loggedIn = member ? member->loggedin() : ownState->loggedin();
    bool paused = member ? member->paused() : ownState->paused();
    std::string reason = member ? member->pause_reason() : ownState->pausereason();
    if (!dynamic)
        return fail("not a dynamic member of this team");

    switch (msg.msg_case()) {
    case ClientMessage::kAgentLogin:
        loggedIn = true;
        paused = false;
        reason.clear();
        break;
    case ClientMessage::kAgentLogout:
        loggedIn = false;
        paused = false;
        reason.clear();
        break;
    case ClientMessage::kAgentPause:
        if (!loggedIn)
            return fail("not logged in to this team");
        paused = true;
        reason = command.reason;
        break;
    default:
        if (!loggedIn)
            return fail("not logged in to this team");
        paused = false;
        reason.clear();
        break;
    }

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (member) {
        member->set_loggedin(loggedIn);
        member->set_paused(paused);
        member->set_pause_reason(reason);
        member->mutable_update_time()->set_seconds(now / 1000);
    }
    if (own && !ownState) {
        ownState = ownStates->add_queuememberstates();
        ownState->set_agent(command.agent);
        ownState->set_queue(command.queue);
        ownState->set_dynamic(true);
    }
    if (ownState) {
        ownState->set_loggedin(loggedIn);
        ownState->set_paused(paused);
        ownState->set_pausereason(reason);
    }

    reply.mutable_success()->set_message("ok");
    send(socket, reply);
    if (ownState) {
        ServerMessage pushed;
        *pushed.mutable_queuememberstate() = *ownState;
        push(pushed);
    }
    if (member)
        pushQueue(queueName, true, false);
    return true;
}

} // namespace vxtest
