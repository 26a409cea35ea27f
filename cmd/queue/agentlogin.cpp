#include "agentlogin.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::queue {

bool AgentLogin::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *agentLogin = message->mutable_agentlogin();
    agentLogin->set_agent(m_agent.toStdString());
    agentLogin->set_queue(m_queue.toStdString());
    agentLogin->set_penalty(m_penalty.toStdString());
    return true;
}

} // namespace vx::cmd::queue
