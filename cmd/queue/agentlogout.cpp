#include "agentlogout.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::queue {

bool AgentLogout::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *agentLogout = message->mutable_agentlogout();
    agentLogout->set_agent(m_agent.toStdString());
    agentLogout->set_queue(m_queue.toStdString());
    agentLogout->set_penalty(m_penalty.toStdString());
    return true;
}

} // namespace vx::cmd::queue
