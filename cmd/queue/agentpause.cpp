#include "agentpause.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::queue {

bool AgentPause::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *agentPause = message->mutable_agentpause();
    agentPause->set_agent(m_agent.toStdString());
    agentPause->set_queue(m_queue.toStdString());
    agentPause->set_reason(m_reason.toStdString());
    return true;
}

} // namespace vx::cmd::queue
