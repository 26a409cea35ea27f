#include "agentlogin.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::queue {

bool AgentLogin::toProto(vx::proto::message::ClientMessage *message) const
{
    fill(message->mutable_agentlogin());
    return true;
}

} // namespace vx::cmd::queue
