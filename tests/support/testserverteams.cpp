// The queue (team) requests of the test server.
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

#include "testserver.h"

namespace vxtest {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

// Stores the queue without telling anyone, unlike setQueueMembers and setQueueCalls, which push at
// once. An existing queue of that name is overwritten.
void TestServer::setQueue(const QString &name, const QString &displayName,
                          const QList<vx::proto::team::QueueMemberState> &members,
                          const QList<vx::proto::team::QueueCallEntry> &calls)
{
    m_teams.enabled = true;
    Queue &queue = m_teams.queues[name];
    queue.displayName = displayName;
    queue.members = members;
    queue.calls = calls;
}

// Changes only the members: display name and calls stay. An unknown name creates a queue with an
// empty display name.
void TestServer::setQueueMembers(const QString &name, const QList<vx::proto::team::QueueMemberState> &members)
{
    m_teams.enabled = true;
    m_teams.queues[name].members = members;
    pushQueue(name, true, false);
}

void TestServer::setQueueCalls(const QString &name, const QList<vx::proto::team::QueueCallEntry> &calls)
{
    m_teams.enabled = true;
    m_teams.queues[name].calls = calls;
    // Only the part that changed is pushed, and only if the queue's calls are subscribed.
    pushQueue(name, false, true);
}

void TestServer::setPauseReasons(const QStringList &reasons)
{
    m_teams.enabled = true;
    // The order matters, as a reason's id is its position in this list, counted from 1.
    m_teams.pauseReasons = reasons;
}

bool TestServer::loadTeams(const QString &path, QString *error)
{
    QJsonObject root;
    if (!readJsonObject(path, &root, error))
        return false;
    QStringList reasons;
    for (const QJsonValue &reason : root.value(QStringLiteral("pauseReasons")).toArray())
        reasons << reason.toString();
    setPauseReasons(reasons);
    // The user's own states live in the session response, apart from the queues' member lists.
    // They are added to those already there.
    auto *own = m_sessionResponse.mutable_user_info()->mutable_queuememberstates();
    for (const QJsonValue &value : root.value(QStringLiteral("ownStates")).toArray()) {
        const QJsonObject state = value.toObject();
        auto *record = own->add_queuememberstates();
        record->set_agent(state.value(QStringLiteral("agent")).toString().toStdString());
        record->set_queue(state.value(QStringLiteral("queue")).toString().toStdString());
        record->set_dynamic(state.value(QStringLiteral("dynamic")).toBool());
        record->set_loggedin(state.value(QStringLiteral("loggedin")).toBool());
        record->set_paused(state.value(QStringLiteral("paused")).toBool());
        record->set_pausereason(state.value(QStringLiteral("pauseReason")).toString().toStdString());
    }
    // Read once, so the waiting times of all loaded calls count back from the same moment.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QJsonValue &value : root.value(QStringLiteral("queues")).toArray()) {
        const QJsonObject queue = value.toObject();
        QList<vx::proto::team::QueueMemberState> members;
        for (const QJsonValue &memberValue : queue.value(QStringLiteral("members")).toArray()) {
            const QJsonObject member = memberValue.toObject();
            vx::proto::team::QueueMemberState state;
            state.set_name(member.value(QStringLiteral("name")).toString().toStdString());
            state.set_dynamic(member.value(QStringLiteral("dynamic")).toBool());
            state.set_loggedin(member.value(QStringLiteral("loggedin")).toBool());
            state.set_paused(member.value(QStringLiteral("paused")).toBool());
            state.set_pause_reason(member.value(QStringLiteral("pauseReason")).toString().toStdString());
            members << state;
        }
        QList<vx::proto::team::QueueCallEntry> calls;
        for (const QJsonValue &callValue : queue.value(QStringLiteral("calls")).toArray()) {
            const QJsonObject call = callValue.toObject();
            vx::proto::team::QueueCallEntry entry;
            // The id is written as a string in the JSON, which keeps large 64-bit values exact;
            // text that is no number gives 0.
            entry.set_phonecall(call.value(QStringLiteral("phonecall")).toString().toLongLong());
            entry.set_display_name(call.value(QStringLiteral("displayName")).toString().toStdString());
            entry.set_number(call.value(QStringLiteral("number")).toString().toStdString());
            // The file gives an age, not a time, so it never goes stale: 30 seconds ago at second
            // 1000 is stored as 970. A missing value means the call arrived just now.
            entry.mutable_since()->set_seconds(now - call.value(QStringLiteral("secondsAgo")).toInteger());
            calls << entry;
        }
        setQueue(queue.value(QStringLiteral("name")).toString(), queue.value(QStringLiteral("displayName")).toString(),
                 members, calls);
    }
    return true;
}

// Pushes the queue's parts that are asked for and subscribed.
void TestServer::pushQueue(const QString &name, bool members, bool calls)
{
    // The first flag is for agents, the second for calls, in the order kSubscribeQueueRequest
    // stores them. A queue nobody subscribed to has both off, so nothing is sent.
    const QList<bool> flags = m_teams.subscriptions.value(name, {false, false});
    const Queue queue = m_teams.queues.value(name);
    if (members && flags.value(0)) {
        // The event carries the full list, not the difference. An empty list is pushed too, which
        // is how a client learns that the last member has gone.
        ServerMessage event;
        auto *states = event.mutable_queuememberstatesevent();
        states->set_name(name.toStdString());
        for (const auto &member : queue.members)
            *states->add_member_states() = member;
        push(event);
    }
    if (calls && flags.value(1)) {
        ServerMessage event;
        auto *list = event.mutable_queuecallentrylistevent();
        list->set_name(name.toStdString());
        for (const auto &call : queue.calls)
            *list->add_call_entries() = call;
        push(event);
    }
}

// True means the message was answered, be it with a failure; false leaves it to the caller with
// nothing sent.
bool TestServer::answerTeams(QWebSocket *socket, const ClientMessage &msg)
{
    ServerMessage reply;
    reply.set_id(msg.id());
    switch (msg.msg_case()) {
    case ClientMessage::kSubscribeQueueRequest: {
        const auto &request = msg.subscribequeuerequest();
        const QString name = QString::fromStdString(request.name());
        // Replaces the queue's earlier flags, so a request with both off ends the subscription.
        // Flags are kept by queue name, not by socket.
        m_teams.subscriptions.insert(name, {request.subscribe_agents(), request.subscribe_calls()});
        reply.mutable_subscribequeueresponse()->set_name(request.name());
        send(socket, reply);
        // The current lists follow the reply, so a subscriber starts with a full picture. An
        // unknown queue is confirmed without them, and its flags take effect once it is filled.
        if (m_teams.queues.contains(name))
            pushQueue(name, true, true);
        return true;
    }
    case ClientMessage::kGetQueuePauseReasonsRequest: {
        auto *answer = reply.mutable_getqueuepausereasonsresponse();
        int id = 1;
        for (const QString &text : std::as_const(m_teams.pauseReasons)) {
            auto *reason = answer->add_pause_reasons();
            reason->set_id(id);
            // Id and code are the same number; the increment comes after the code is set, so the
            // reasons run 1/1, 2/2 and so on.
            reason->set_code(id++);
            reason->set_reason(text.toStdString());
        }
        send(socket, reply);
        return true;
    }
    case ClientMessage::kTransfer: {
        const qint32 id = msg.transfer().phonecall();
        for (auto it = m_teams.queues.begin(); it != m_teams.queues.end(); ++it) {
            for (int row = 0; row < it->calls.size(); ++row) {
                // The queue's id is cut to 32 bits to compare with the transfer's: a waiting call
                // 4294967301 is found as 5.
                if (qint32(it->calls.at(row).phonecall()) != id)
                    continue;
                // The call leaves the queue here but is kept as a copy, since the ringing event
                // below still needs its number and name.
                const vx::proto::team::QueueCallEntry call = it->calls.takeAt(row);
                reply.mutable_success()->set_message("ok");
                send(socket, reply);
                // The order is success, then the queue without the call, then the ringing, so the
                // call is off the waiting list before it rings at the device.
                pushQueue(it.key(), false, true);
                ServerMessage ring;
                auto *event = ring.mutable_channelevent();
                // The picked-up call rings under a new id. With id 7 and pickup device "desk", the
                // event id is "SIP/desk-7" and the chain "chain-7".
                const qint64 newId = m_teams.nextCallId++;
                event->set_phonecallid(quint64(newId));
                event->set_eventtype("ringing");
                event->set_device(m_teams.pickupDevice.toStdString());
                event->set_eventid(QStringLiteral("SIP/%1-%2").arg(m_teams.pickupDevice).arg(newId).toStdString());
                event->set_sourcenumber(call.number());
                event->set_sourcename(call.display_name());
                event->set_targetnumber(msg.transfer().target());
                event->set_chain(QStringLiteral("chain-%1").arg(newId).toStdString());
                push(ring);
                return true;
            }
        }
        reply.mutable_failure()->set_message("no such waiting call");
        send(socket, reply);
        return true;
    }
    case ClientMessage::kAgentLogin:
    case ClientMessage::kAgentLogout:
    case ClientMessage::kAgentPause:
    case ClientMessage::kAgentUnpause: {
        // With keepStates the command is checked against the queues and its result kept. Otherwise
        // what follows just builds a matching state from the request: any agent and queue succeed
        // and nothing is stored.
        if (m_teams.keepStates)
            return answerAgentCommand(socket, msg);
        ServerMessage state;
        auto *member = state.mutable_queuememberstate();
        member->set_dynamic(true);
        switch (msg.msg_case()) {
        case ClientMessage::kAgentLogin:
            member->set_agent(msg.agentlogin().agent());
            member->set_queue(msg.agentlogin().queue());
            member->set_loggedin(true);
            break;
        // The flags are left out on purpose of the state: unset, both loggedin and paused read as
        // false.
        case ClientMessage::kAgentLogout:
            member->set_agent(msg.agentlogout().agent());
            member->set_queue(msg.agentlogout().queue());
            break;
        case ClientMessage::kAgentPause:
            member->set_agent(msg.agentpause().agent());
            member->set_queue(msg.agentpause().queue());
            // No earlier state is looked up, so a pause has to say itself that the agent is logged
            // in.
            member->set_loggedin(true);
            member->set_paused(true);
            member->set_pausereason(msg.agentpause().reason());
            break;
        // Only kAgentUnpause gets here, as the outer cases let just four messages in. Paused stays
        // unset and so reads as false.
        default:
            member->set_agent(msg.agentunpause().agent());
            member->set_queue(msg.agentunpause().queue());
            member->set_loggedin(true);
            break;
        }
        reply.mutable_success()->set_message("ok");
        send(socket, reply);
        // With pushAgentStates off the client gets the success but no state event to go with it.
        if (m_teams.pushAgentStates)
            push(state);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vxtest
