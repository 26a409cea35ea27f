/*
 * Reduces both kinds of queue member record to a flag, a reason and an agent state, which apply()
 * compares with the stored ones. agentStateChanged is emitted, and true returned, only on a
 * difference; TeamMembers uses that answer to announce just the changed rows.
 */
#include "data/teams/teampresence.h"

#include "cmd/queue/queuememberstate.h"
#include "team.pb.h"

namespace data {

TeamPresence::TeamPresence(QObject *parent) : QObject(parent) {}

TeamPresence::~TeamPresence() = default;

TeamPresence::AgentState TeamPresence::stateOf(bool loggedin, bool paused)
{
    // Tested first: an agent paused but not logged in is AgentPaused, not AgentOffline.
    if (paused)
        return AgentPaused;
    return loggedin ? AgentAvailable : AgentOffline;
}

bool TeamPresence::updateFromQueueMemberState(const vx::proto::team::QueueMemberState &state)
{
    return apply(state.dynamic(), QString::fromStdString(state.pause_reason()),
                 stateOf(state.loggedin(), state.paused()));
}

bool TeamPresence::updateFromQueueMemberState(const vx::cmd::queue::QueueMemberState &state)
{
    // Passing the stored flag and reason back leaves them as they were.
    if (state.queue().isEmpty())
        return apply(m_isDynamic, m_pauseReason, AgentNotMember);
    // A record without an agent still updates flag and reason but keeps the agent state.
    return apply(state.dynamic(), state.pauseReason(),
                 state.agent().isEmpty() ? m_agentState : stateOf(state.loggedin(), state.paused()));
}

bool TeamPresence::apply(bool isDynamic, const QString &pauseReason, AgentState agentState)
{
    if (isDynamic == m_isDynamic && pauseReason == m_pauseReason && agentState == m_agentState)
        return false;
    m_isDynamic = isDynamic;
    m_pauseReason = pauseReason;
    m_agentState = agentState;
    emit agentStateChanged();
    return true;
}

} // namespace data
