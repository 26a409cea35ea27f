/*
 * Maps a queue member record, either the protobuf message or the vx::cmd::queue one, onto the
 * dynamic flag, pause reason and agent state, and emits agentStateChanged after each update,
 * changed or not.
 */
#include "data/teampresence.h"

#include "cmd/queue/queuememberstate.h"
#include "team.pb.h"

namespace data {

TeamPresence::TeamPresence(QObject *parent) : QObject(parent) {}

TeamPresence::~TeamPresence() = default;

TeamPresence::AgentState TeamPresence::stateOf(bool loggedin, bool paused)
{
    // Paused wins over the login flag: loggedin false with paused true gives AgentPaused.
    if (paused)
        return AgentPaused;
    return loggedin ? AgentAvailable : AgentOffline;
}

void TeamPresence::updateFromQueueMemberState(const vx::proto::team::QueueMemberState &state)
{
    m_isDynamic = state.dynamic();
    m_pauseReason = QString::fromStdString(state.pause_reason());
    m_agentState = stateOf(state.loggedin(), state.paused());
    emit agentStateChanged();
}

void TeamPresence::updateFromQueueMemberState(const vx::cmd::queue::QueueMemberState &state)
{
    // An empty queue means no membership; the flag and reason keep their last values.
    if (state.queue().isEmpty()) {
        m_agentState = AgentNotMember;
    } else {
        m_isDynamic = state.dynamic();
        m_pauseReason = state.pauseReason();
        if (!state.agent().isEmpty())
            m_agentState = stateOf(state.loggedin(), state.paused());
    }
    emit agentStateChanged();
}

} // namespace data
