#include "agentunpause.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::queue {

bool AgentUnpause::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *agentUnpause = message->mutable_agentunpause();
    agentUnpause->set_agent(m_agent.toStdString());
    agentUnpause->set_queue(m_queue.toStdString());
    agentUnpause->set_reason(m_reason.toStdString());
    return true;
}

} // namespace vx::cmd::queue
